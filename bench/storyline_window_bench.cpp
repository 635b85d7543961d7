// The storyline tools late in a long season: 5,000 cards played with a player's habits (Generate
// every other card, a proposal started every sixth, six storylines at most, the oldest ended for
// a new one), then the cost of a Generate and of one more card, as the rules pay it and as the
// open windows follow it. None may grow with the season.
#include "game/season.h"
#include "support/random_card.h"
#include "timing.h"
#include "toolkit/program.h"
#include "toolkit/qt/native.h"
#include "windows/storyline.h"

#include <QApplication>
#include <QPushButton>

#include <cstdio>
#include <random>
#include <vector>

namespace {

void playSeason(korvax::game::Season& season, int cards, std::mt19937& engine) {
    for (int card = 0; card < cards; ++card) {
        season.showRun(randomCard(engine));
        if (card % 2 == 0) {
            if (const auto proposal = season.propose(); proposal && card % 6 == 0)
                (void)season.start(proposal->storyline, korvax::game::StartedFrom::Proposal);
        }
        if (season.storylines().current().size() > 6) (void)season.end(0);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    korvax::toolkit::Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    constexpr int kCards = 5000;
    korvax::game::Season season(7);
    std::mt19937 engine(2026);
    playSeason(season, kCards, engine);

    std::vector<double> generates;
    for (int i = 0; i < 200; ++i) generates.push_back(millis([&] { (void)season.propose(); }));
    std::printf("Generate after %d cards, the rules\t%.1f\tus\t< 50\n", kCards, 1000 * median(generates));
    std::vector<double> nights;
    for (int i = 0; i < 50; ++i) nights.push_back(millis([&] { season.showRun(randomCard(engine)); }));
    std::printf("one more card after %d cards, the rules\t%.3f\tms\t\n", kCards, median(nights));

    korvax::windows::frmStoryline stories(season);
    stories.opening();
    stories.window().show();
    auto& frame = stories.window().native().frame();
    (void)frame.grab();
    QApplication::processEvents();
    std::vector<double> updates, painted;
    for (int i = 0; i < 50; ++i) {
        updates.push_back(millis([&] { season.showRun(randomCard(engine)); }));
        painted.push_back(millis([&] { (void)frame.grab(); }));
    }
    std::printf("one more card after %d cards, the storyline window's update\t%.3f\tms\t< 1 (with the rules)\n", kCards,
                median(updates));
    std::printf("then the storyline window painted whole\t%.3f\tms\t\n", median(painted));
    auto* generate = frame.findChild<QPushButton*>(QStringLiteral("cmdGenerate"));
    std::vector<double> clicks;
    for (int i = 0; i < 50; ++i) clicks.push_back(millis([&] { generate->click(); }));
    std::printf("Generate clicked in the storyline window after %d cards\t%.3f\tms\t\n", kCards, median(clicks));

    stories.seasonWindow().show();
    std::vector<double> withSeason;
    for (int i = 0; i < 50; ++i) withSeason.push_back(millis([&] { season.showRun(randomCard(engine)); }));
    std::printf("one more card after %d cards, with the season window open too\t%.3f\tms\t\n", kCards,
                median(withSeason));
    return 0;
}

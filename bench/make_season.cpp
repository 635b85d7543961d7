// Makes a season file of N random cards, as a player mashing the lists would book them, with a
// Generate click every other card and a proposal started every sixth; like a promoter, it runs
// six storylines at most, ending the oldest for a new one. For measuring the game with a long
// season (bench/startup.sh, or the game itself started with XDG_DATA_HOME pointing there).
//
//   make_season N FILE
#include "game/season.h"
#include "support/random_card.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[1]) < 0) {
        std::fprintf(stderr, "usage: make_season N FILE\n");
        return 2;
    }
    const int cards = std::atoi(argv[1]);
    std::string news;
    auto season = korvax::game::Season::resume(std::filesystem::path(argv[2]).native(), 7, news);
    if (!season->kept()) {
        std::fprintf(stderr, "make_season: %s\n", news.c_str());
        return 1;
    }
    std::mt19937 engine(2026);
    for (int card = 0; card < cards; ++card) {
        auto show = randomCard(engine);
        const auto rating = [&engine] { return 5.0 + static_cast<double>(engine() % 1000) / 1000.0; };
        show.ratings = {rating(), rating()};
        season->showRun(show);
        if (card % 2 == 0) {
            if (const auto proposal = season->propose(); proposal && card % 6 == 0)
                (void)season->start(proposal->storyline, korvax::game::StartedFrom::Proposal);
        }
        if (season->storylines().current().size() > 6) (void)season->end(0);
    }
    std::printf("make_season: %d cards kept in %s\n", cards, argv[2]);
    return 0;
}

// Renders every window of the game in each of its views to PNG files, so a person can look
// at what a player sees: captions, fonts, clipped texts, the report. Also a test: a window
// that renders blank or clips a caption fails it.
#include "support/card_generator_on_screen.h"
#include "support/dialog_script.h"
#include "support/random_card.h"
#include "toolkit/testing/driver.h"
#include "windows/title.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>

namespace drive = korvax::toolkit::testing;
using korvax::toolkit::Window;
using korvax::windows::Form2;

namespace {

const std::filesystem::path kScreens = KORVAX_SCREENS_DIR;

void save(Window& window, const std::string& name) {
    std::filesystem::create_directories(kScreens);
    ASSERT_TRUE(drive::savePicture(window, (kScreens / (name + ".png")).string()));
    // A blank picture would mean the window drew nothing at all.
    const auto picture = drive::picture(window);
    EXPECT_TRUE(picture.inked({0, 0, picture.width, picture.height}, drive::background(window))) << name;
}

// Every caption on a visible button or label fits inside its control.
void captionsFit(Window& window) {
    for (const auto& name : drive::visibleControls(window))
        EXPECT_TRUE(drive::captionFits(window, name)) << name << " clips its caption";
}

TEST(RenderWindows, CardGenerator) {
    CardGeneratorOnScreen game;
    auto& w = game.show().window();
    ASSERT_TRUE(drive::waitUntilExposed(w));
    captionsFit(w);
    save(w, "card-generator-booking");

    drive::paste(w, "txtshowname", "");
    drive::typeKeys(w, "txtshowname", "Korvax Rampage");
    const int picks[6][3] = {{0, 12, 14}, {3, 7, 32}, {5, 6, 6}, {10, 11, 10}, {1, 2, 16}, {13, 14, 21}};
    for (int i = 0; i < 6; ++i) {
        drive::pick(w, "List1", picks[i][0]);
        drive::pick(w, "List2", picks[i][1]);
        drive::pick(w, "List4", picks[i][2]);
        ASSERT_TRUE(drive::click(w, Form2::setMatchButton(i + 1)));
    }
    captionsFit(w);
    save(w, "card-generator-ready");
    ASSERT_TRUE(drive::click(w, "cmdRunCard"));
    captionsFit(w);
    save(w, "card-generator-report");
}

struct OddName {
    const char* picture;
    std::string name;
};

class RenderOddShowName : public ::testing::TestWithParam<OddName> {};

TEST_P(RenderOddShowName, CardGenerator) {
    const auto& row = GetParam();
    CardGeneratorOnScreen game;
    auto& w = game.show().window();
    ASSERT_TRUE(drive::waitUntilExposed(w));
    drive::paste(w, "txtshowname", row.name);
    // A name past the box's limit is cut, and the box says so in a tip below it.
    if (row.name.size() > static_cast<std::size_t>(korvax::windows::kShowNameLimit)) {
        EXPECT_EQ(drive::shownTip(), korvax::toolkit::textBoxCutNotice(korvax::windows::kShowNameLimit));
    }
    ASSERT_TRUE(drive::click(w, "cmdset6"));  // nothing picked: empty names
    save(w, std::string(row.picture) + "-booking");
    ASSERT_TRUE(drive::click(w, "cmdRunCard"));
    EXPECT_EQ(game.report().size(), 21u);
    save(w, row.picture);
}

INSTANTIATE_TEST_SUITE_P(Names, RenderOddShowName,
                         ::testing::Values(OddName{"card-generator-long-name",
                                                   std::string(997, 'W') + " " + std::string(9002, 'W')},
                                           OddName{"card-generator-emoji-rtl",
                                                   "🔥 ليلة المصارعة Night of Ze\u0301n\u0308ith 🤼"}),
                         [](const auto& row) {
                             std::string name = row.param.picture;
                             std::erase(name, '-');
                             return name;
                         });

// The real warning box a player meets when the results folder is missing.
TEST(RenderWindows, ResultsWarning) {
    korvax::card::RatingSource source;
    TempFolder folder;
    korvax::game::Season season{1};
    Form2 generator({folder.path() / "no-such-folder" / "shows.txt", source}, season);
    generator.opening();
    auto& w = generator.window();
    w.show();
    ASSERT_TRUE(drive::waitUntilExposed(w));
    ASSERT_TRUE(drive::click(w, "cmdset6"));
    bool saved = false;
    drive::onNextRealBox([&] { saved = drive::saveShownBox((kScreens / "results-warning.png").string()); });
    ASSERT_TRUE(drive::click(w, "cmdRunCard"));
    EXPECT_TRUE(saved);
    save(w, "card-generator-after-warning");
}

TEST(RenderWindows, FrontOffice) {
    korvax::card::RatingSource source;
    TempFolder folder;
    DialogScript dialogs;
    const auto title = korvax::windows::startUp({folder.path() / "shows.txt", source});
    auto& t = title->window();
    ASSERT_TRUE(drive::waitUntilExposed(t));
    captionsFit(t);
    save(t, "title");

    ASSERT_TRUE(drive::click(t, "cmdBusiness"));
    auto& business = *title->business().get();
    ASSERT_TRUE(drive::waitUntilExposed(business.window()));
    captionsFit(business.window());
    save(business.window(), "business");

    ASSERT_TRUE(drive::click(business.window(), "cmdMeeting"));
    auto& meeting = business.meeting().get()->window();
    ASSERT_TRUE(drive::click(meeting, "cmdstart"));
    captionsFit(meeting);
    save(meeting, "meeting");

    ASSERT_TRUE(drive::click(business.window(), "cmdStoryline"));
    auto& stories = business.storylines().get()->window();
    drive::pick(stories, "lstWrestler", 3);
    drive::pick(stories, "lstOpponent", 12);
    drive::pick(stories, "lstKind", 0);
    ASSERT_TRUE(drive::click(stories, "cmdStartStory"));
    ASSERT_TRUE(drive::click(stories, "cmdStartStory"));
    captionsFit(stories);
    save(stories, "storylines");
}

}  // namespace

namespace {

using Matches = std::array<std::array<int, 3>, 6>;  // winner, loser and finish rows of six matches

// A game started as the program starts it, keeping its results in a folder of its own.
class RenderGame : public ::testing::Test {
protected:
    void start(std::uint32_t storylineSeed) {
        title = korvax::windows::startUp({folder.path() / "shows.txt", source, storylineSeed});
    }
    Window& titleWindow() { return title->window(); }
    // Books the six matches under that show name, runs the card and goes back to the title.
    void runCard(const Matches& matches, const char* name = "") {
        ASSERT_TRUE(drive::click(titleWindow(), "cmdRun"));
        auto& generator = title->cardGenerator().get()->window();
        drive::paste(generator, "txtshowname", name);
        for (int n = 0; n < 6; ++n) {
            const auto& match = matches[static_cast<std::size_t>(n)];
            drive::pick(generator, "List1", match[0]);
            drive::pick(generator, "List2", match[1]);
            drive::pick(generator, "List4", match[2]);
            ASSERT_TRUE(drive::click(generator, Form2::setMatchButton(n + 1)));
        }
        ASSERT_TRUE(drive::click(generator, "cmdRunCard"));
        ASSERT_TRUE(drive::click(generator, "cmdback"));
    }
    Window& storylines() {
        if (title->business().get() == nullptr || !title->business().get()->window().visible()) {
            EXPECT_TRUE(drive::click(titleWindow(), "cmdBusiness"));
        }
        EXPECT_TRUE(drive::click(title->business().get()->window(), "cmdStoryline"));
        auto& stories = title->business().get()->storylines().get()->window();
        EXPECT_TRUE(drive::waitUntilExposed(stories));
        return stories;
    }

    korvax::card::RatingSource source;
    TempFolder folder;
    DialogScript dialogs;
    std::unique_ptr<korvax::windows::Form1> title;
};

// The storyline tool in use: a proposal on screen, then a storyline with many chapters.
TEST_F(RenderGame, StorylineGenerator) {
    start(3);
    // Nollan Driftmoor (14) and Tavrik Brannoch (0) meet in every match, Ulvar Aldrecht (6)
    // interfering: the longest names the roster has.
    Matches matches{};
    for (std::size_t n = 0; n < 6; ++n) matches[n] = n % 2 == 1 ? std::array{14, 0, 23} : std::array{0, 14, 23};
    runCard(matches);
    auto& stories = storylines();
    ASSERT_TRUE(drive::click(stories, "cmdGenerate"));
    captionsFit(stories);
    save(stories, "storylines-proposal");
    ASSERT_TRUE(drive::click(stories, "cmdStartProposal"));
    // Tavrik Brannoch chases Nollan Driftmoor, who won the main event.
    drive::pick(stories, "lstWrestler", 0);
    drive::pick(stories, "lstOpponent", 14);
    drive::pick(stories, "lstKind", 2);
    ASSERT_TRUE(drive::click(stories, "cmdStartStory"));
    for (int i = 0; i < 3; ++i) runCard(matches);
    captionsFit(stories);
    save(stories, "storylines-chapters");
    // Two storylines, each with when it began and a chapter for each of the three nights since.
    EXPECT_EQ(stories.list("lstStories").count(), 10);
}

}  // namespace

namespace {

// A season of ten named cards with varied finishes: two storylines started from proposals
// after the third card, one ended after the seventh, then thirty Generates. Every proposal's
// text and both lists are kept beside the picture; no proposal comes twice.
TEST_F(RenderGame, StorylinesAfterTenCards) {
    start(8);
    // Roster rows: Tavrik Brannoch 0, Olem Pellard 1, Ulvar Crowdis 2, Vexen 3, Osmer Halvane 4,
    // Dunmar Aldrecht 5, Ulvar Aldrecht 6, Rulf Querrow 7, Edrik Colvane 8, Wrenfold 9, Garro
    // Thundrel 10, Fenn Quistor 11, JRZ 12, Vell Brimsby 13, Nollan Driftmoor 14. Finish rows: the
    // Rivetgun 4, the Aldrecht Lounger 6, the Thundril Bomb 10, the Nightfall 14, table 15,
    // chair 16, interference 17 + roster row, DQ 32.
    const std::pair<const char*, Matches> cards[] = {
        {"Korvax Rampage", {{{3, 12, 16}, {0, 1, 29}, {10, 9, 10}, {13, 14, 15}, {5, 7, 6}, {6, 8, 14}}}},
        {"Night of Champions", {{{12, 3, 32}, {9, 11, 4}, {1, 0, 14}, {7, 8, 17 + 13}, {14, 13, 16}, {3, 5, 14}}}},
        {"Gravemill Brawl", {{{11, 12, 6}, {8, 7, 14}, {0, 1, 4}, {13, 3, 17 + 9}, {9, 10, 32}, {12, 0, 14}}}},
        {"Draymor Week", {{{3, 12, 14}, {5, 6, 6}, {14, 9, 17 + 5}, {9, 10, 4}, {1, 7, 15}, {0, 3, 4}}}},
        {"Korvax Rampage", {{{12, 9, 14}, {7, 13, 14}, {6, 5, 14}, {8, 10, 17 + 9}, {11, 1, 32}, {3, 0, 14}}}},
        {"Iron Harvest", {{{2, 4, 10}, {13, 9, 17 + 14}, {12, 3, 15}, {10, 11, 11}, {2, 3, 4}, {12, 2, 16}}}},
        {"Korvax Rampage", {{{9, 13, 17 + 3}, {4, 2, 32}, {5, 11, 14}, {3, 12, 17 + 2}, {0, 12, 14}, {3, 12, 4}}}},
        {"Night of Champions", {{{13, 9, 16}, {8, 7, 17 + 13}, {1, 14, 6}, {11, 10, 14}, {12, 4, 14}, {3, 6, 15}}}},
        {"Gravemill Brawl", {{{12, 3, 17 + 9}, {2, 0, 14}, {6, 5, 32}, {14, 1, 16}, {2, 12, 4}, {3, 2, 17 + 12}}}},
        {"Korvax Rampage", {{{9, 12, 14}, {3, 13, 16}, {10, 2, 10}, {7, 8, 4}, {11, 3, 14}, {12, 3, 32}}}},
    };
    std::filesystem::create_directories(kScreens);
    std::ofstream told(kScreens / "storylines-season.txt");
    auto& stories = storylines();
    auto generate = [&](const std::string& when) {
        EXPECT_TRUE(drive::click(stories, "cmdGenerate"));
        const std::string text = drive::text(stories, "lblProposal");
        told << when << ": " << text << '\n';
        return text;
    };
    std::set<std::string> proposed;
    for (int i = 0; i < 10; ++i) {
        runCard(cards[i].second, cards[i].first);
        if (i == 2) {
            for (int n = 0; n < 2; ++n) {
                EXPECT_TRUE(proposed.insert(generate("after card 3")).second);
                ASSERT_TRUE(drive::click(stories, "cmdStartProposal"));
            }
        }
        if (i == 6) {
            drive::pick(stories, "lstStories", 0);
            dialogs.yesOrNo = {true};
            ASSERT_TRUE(drive::click(stories, "cmdEndStory"));
        }
    }
    for (int i = 1; i <= 30; ++i) {
        const std::string text = generate("after card 10, Generate " + std::to_string(i));
        EXPECT_TRUE(proposed.insert(text).second) << "proposed again: " << text;
        if (i == 3) {
            ASSERT_TRUE(drive::click(stories, "cmdStartProposal"));
        }
    }
    captionsFit(stories);
    save(stories, "storylines-after-ten-cards");
    told << "\nCurrent storylines:\n";
    for (const auto& row : drive::items(stories, "lstStories")) told << row << '\n';
    told << "\nFinished storylines:\n";
    for (const auto& row : drive::items(stories, "lstFinished")) told << row << '\n';
    EXPECT_EQ(stories.list("lstFinished").count() > 0, true);
}

}  // namespace

namespace {

// The season window after sixty cards: the year's verdict and the new year's weeks, both
// ratings night by night, and every show, newest first.
TEST_F(RenderGame, SeasonAfterSixtyCards) {
    start(5);
    const char* names[] = {"Korvax Rampage", "Night of Champions", "Gravemill Brawl", "Iron Harvest", ""};
    for (int card = 0; card < 60; ++card) {
        Matches matches{};
        for (int n = 0; n < 6; ++n) {
            const int winner = (card * 7 + n * 3) % 15;
            matches[static_cast<std::size_t>(n)] = {winner, (winner + 1 + card % 13) % 15, (card + n) % 16};
        }
        runCard(matches, names[card % 5]);
    }
    auto& stories = storylines();
    ASSERT_TRUE(drive::click(stories, "cmdSeason"));
    auto& season = title->business().get()->storylines().get()->seasonWindow().get()->window();
    ASSERT_TRUE(drive::waitUntilExposed(season));
    EXPECT_EQ(drive::caption(season), "Korvax Season");
    captionsFit(season);
    save(season, "season-after-sixty-cards");
    const auto shows = drive::items(season, "lstShows");
    ASSERT_EQ(shows.size(), 60u);
    EXPECT_TRUE(shows.front().starts_with("Night 60: Korvax 5.")) << shows.front();
    EXPECT_TRUE(shows.back().starts_with("Night 1, Korvax Rampage: Korvax 5.")) << shows.back();
    const auto year = drive::items(season, "lstYear");
    ASSERT_EQ(year.size(), 2u);
    EXPECT_TRUE(year[0].starts_with("Week 8 of 52: Korvax averages 5.")) << year[0];
    EXPECT_TRUE(year[1].starts_with("Year 1: Korvax ")) << year[1];
    EXPECT_TRUE(
        drive::accessibleDescription(season, "chtRatings").starts_with("Ratings over 60 nights: Korvax ahead on "));
    // Both lines are drawn in their own colours inside the chart.
    const auto picture = drive::picture(season);
    const auto chart = drive::place(season, "chtRatings");
    const auto drawn = [&](std::uint32_t rgb) {
        for (int y = chart.top; y < chart.top + chart.height; ++y)
            for (int x = chart.left; x < chart.left + chart.width; ++x)
                if (picture.pixels[static_cast<std::size_t>(y * picture.width + x)] == rgb) return true;
        return false;
    };
    EXPECT_TRUE(drawn(0x0072b2));
    EXPECT_TRUE(drawn(0xd55e00));
}

}  // namespace

namespace {

// A season played with a player's habits, straight into the game's season: each card random, a
// Generate after every other card (every one, given generateEvery 1), a proposal started every
// sixth, six storylines at most, the oldest ended for a new one. The pitches, in order.
std::vector<std::string> playHabits(korvax::game::Season& season, int cards, int generateEvery) {
    std::mt19937 engine(2026);
    std::vector<std::string> pitched;
    for (int card = 0; card < cards; ++card) {
        season.showRun(randomCard(engine));
        if (card % generateEvery != 0) continue;
        const auto proposal = season.propose();
        if (!proposal) continue;
        if (cards <= 100)
            pitched.push_back("after night " + std::to_string(card + 1) + ": " +
                              korvax::storyline::describe(proposal->storyline) + ". " + proposal->pitch);
        if (card % 6 == 0) (void)season.start(proposal->storyline, korvax::game::StartedFrom::Proposal);
        if (season.storylines().current().size() > 6) (void)season.end(0);
    }
    return pitched;
}

// Sixty cards: every pitch, and both lists as the window shows them, kept beside the picture.
TEST_F(RenderGame, StorylinesAfterSixtyCards) {
    start(60);
    const auto pitched = playHabits(title->season(), 60, 1);
    auto& stories = storylines();
    captionsFit(stories);
    save(stories, "storylines-after-sixty-cards");
    std::ofstream told(kScreens / "storylines-sixty-cards.txt");
    for (const auto& pitch : pitched) told << pitch << '\n';
    told << "\nCurrent storylines:\n";
    for (const auto& row : drive::items(stories, "lstStories")) told << row << '\n';
    told << "\nFinished storylines:\n";
    for (const auto& row : drive::items(stories, "lstFinished")) told << row << '\n';
    EXPECT_GT(pitched.size(), 50u);
    EXPECT_EQ(std::set<std::string>(pitched.begin(), pitched.end()).size(), pitched.size());
}

// Five thousand cards: the lists stay readable, newest first and folded.
TEST_F(RenderGame, StorylinesAfterFiveThousandCards) {
    start(5000);
    (void)playHabits(title->season(), 5000, 2);
    auto& stories = storylines();
    // A long list is laid out in batches, between events, as a player would see it come.
    for (int i = 0; i < 200; ++i) drive::settle();
    captionsFit(stories);
    save(stories, "storylines-after-five-thousand-cards");
    EXPECT_GT(stories.list("lstFinished").count(), 1000);
    EXPECT_LE(stories.list("lstStories").count(), 7 * 6);  // at most six storylines' rows, folded
}

}  // namespace

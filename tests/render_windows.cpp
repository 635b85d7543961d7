// Renders every window of the game in each of its views to PNG files, so a person can look
// at what a player sees: captions, fonts, clipped texts, the report. Also a test: a window
// that renders blank or clips a caption fails it.
#include "support/card_generator_on_screen.h"
#include "support/dialog_script.h"
#include "toolkit/testing/driver.h"
#include "windows/title.h"

#include <gtest/gtest.h>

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
    if (row.name.size() > static_cast<std::size_t>(korvax::toolkit::kTextBoxLimit)) {
        EXPECT_EQ(drive::shownTip(), korvax::toolkit::textBoxCutNotice());
    }
    ASSERT_TRUE(drive::click(w, "cmdset6"));  // nothing picked: empty names
    save(w, std::string(row.picture) + "-booking");
    ASSERT_TRUE(drive::click(w, "cmdRunCard"));
    EXPECT_EQ(game.report().size(), 21u);
    save(w, row.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RenderOddShowName,
    ::testing::Values(OddName{"card-generator-long-name", std::string(997, 'W') + " " + std::string(9002, 'W')},
                      OddName{"card-generator-emoji-rtl", "🔥 ليلة المصارعة Night of Ze\u0301n\u0308ith 🤼"}),
    [](const auto& row) {
        std::string name = row.param.picture;
        std::erase(name, '-');
        return name;
    });

// The real warning box a player meets when the results folder is missing.
TEST(RenderWindows, ResultsWarning) {
    korvax::card::RatingSource source;
    TempFolder folder;
    korvax::card::ShowsRun shows;
    Form2 generator({folder.path() / "no-such-folder" / "shows.txt", source}, shows);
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

// The storyline tool in use: a proposal on screen, then a storyline with many chapters.
TEST(RenderWindows, StorylineGenerator) {
    korvax::card::RatingSource source;
    TempFolder folder;
    DialogScript dialogs;
    const auto title = korvax::windows::startUp({folder.path() / "shows.txt", source, 3});
    auto& t = title->window();
    ASSERT_TRUE(drive::click(t, "cmdRun"));
    auto& generator = title->cardGenerator().get()->window();
    // Nollan Driftmoor (14) and Tavrik Brannoch (0) meet in every match, Ulvar Aldrecht (6)
    // interfering: the longest names the roster has.
    auto runCard = [&] {
        for (int n = 1; n <= 6; ++n) {
            drive::pick(generator, "List1", n % 2 == 0 ? 14 : 0);
            drive::pick(generator, "List2", n % 2 == 0 ? 0 : 14);
            drive::pick(generator, "List4", 23);
            ASSERT_TRUE(drive::click(generator, Form2::setMatchButton(n)));
        }
        ASSERT_TRUE(drive::click(generator, "cmdRunCard"));
        ASSERT_TRUE(drive::click(generator, "cmdback"));
        ASSERT_TRUE(drive::click(t, "cmdRun"));
    };
    runCard();
    ASSERT_TRUE(drive::click(t, "cmdBusiness"));
    ASSERT_TRUE(drive::click(title->business().get()->window(), "cmdStoryline"));
    auto& stories = title->business().get()->storylines().get()->window();
    ASSERT_TRUE(drive::waitUntilExposed(stories));
    ASSERT_TRUE(drive::click(stories, "cmdGenerate"));
    captionsFit(stories);
    save(stories, "storylines-proposal");
    ASSERT_TRUE(drive::click(stories, "cmdStartProposal"));
    drive::pick(stories, "lstWrestler", 14);
    drive::pick(stories, "lstOpponent", 0);
    drive::pick(stories, "lstKind", 2);
    ASSERT_TRUE(drive::click(stories, "cmdStartStory"));
    for (int i = 0; i < 3; ++i) runCard();
    captionsFit(stories);
    save(stories, "storylines-chapters");
    EXPECT_GT(stories.list("lstStories").count(), 12);
}

}  // namespace

/*
 * Plays the game's windows end to end through the toolkit's testing driver. Each test starts the
 * game with its own temporary folder for the shows file, a rating source and a scripted dialog
 * answerer, then clicks, picks, types and presses keys as a player would. It checks captions,
 * texts, focus, printed reports and the file's bytes. The fixture's helpers reach windows lazily
 * from the title window: business() builds the business window only if its slot is empty, and
 * storylines() goes through it, so every helper needs start() to have run first.
 * StorylineGenerator adds runCard, which books and runs a card and keeps its report, and
 * SeasonWindow opens the season window from the storyline tools.
 */
#include "support/dialog_script.h"
#include "temp_folder.h"
#include "toolkit/testing/driver.h"
#include "windows/title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

namespace drive = korvax::toolkit::testing;
using namespace korvax::windows;
using korvax::toolkit::PixelRect;
using Lines = std::vector<std::string>;

class FrontOffice : public ::testing::Test {
protected:
    // Each test's shows file lies in a folder of its own, so no test sees the ratings another test
    // wrote.
    TempFolder folder;
    korvax::card::RatingSource source;
    DialogScript dialogs;
    // The title window as startUp returns it; every other window is reached through its slots.
    std::unique_ptr<Form1> title;

    // The name answer is queued before startUp because the name box comes up during start-up,
    // before the title window is shown. An ASSERT here ends only this helper, not the test that
    // called it.
    void start(const std::string& name = {}) {
        dialogs.answers.push_back(name);
        title = startUp({folder.path() / "shows.txt", source});
        ASSERT_TRUE(drive::waitUntilExposed(title->window()));
    }
    korvax::toolkit::Window& titleWindow() { return title->window(); }

    // Clicks Business only while the slot is empty. Once the window is built it is returned as it
    // is, even when hidden, so this helper does not show a hidden business window again.
    frmbusiness& business() {
        if (title->business().get() == nullptr) drive::click(titleWindow(), "cmdBusiness");
        return *title->business().get();
    }
    // Clicks the storyline button on every call, so each call brings the storyline window into
    // view, and it builds the business window first if that is still needed.
    korvax::toolkit::Window& storylines() {
        drive::click(business().window(), "cmdStoryline");
        return business().storylines().get()->window();
    }
    // Goes through storylines(), so each read also clicks the storyline button.
    std::string storyStatus() { return drive::text(storylines(), "lblStoryStatus"); }
};

TEST_F(FrontOffice, StartUpGreetsAndAsksBeforeTheTitleWindowShows) {
    std::vector<Lines> shownDuringBox;
    // onBox runs while each box is up; one empty snapshot per box shows that neither box came
    // after a window was shown.
    dialogs.onBox = [&] { shownDuringBox.push_back(drive::shownWindows()); };
    start("Zed");
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    const auto& greeting = dialogs.boxes[0];
    EXPECT_EQ(greeting.kind, DialogScript::Box::Message);
    EXPECT_EQ(greeting.prompt, "Korvax Zuzizidu by Hollowquill");
    EXPECT_EQ(greeting.title, "Welcome to Korvax Zuzizidu!");
    EXPECT_EQ(greeting.icon, korvax::toolkit::BoxIcon::None);
    const auto& name = dialogs.boxes[1];
    EXPECT_EQ(name.kind, DialogScript::Box::Input);
    EXPECT_EQ(name.prompt, "What is your name?");
    EXPECT_EQ(name.title, "Sign on the dotted line for Korvax!");
    EXPECT_EQ(shownDuringBox, (std::vector<Lines>{{}, {}}));
    EXPECT_TRUE(titleWindow().visible());
}

// Runs the same check once for each name answer given to INSTANTIATE_TEST_SUITE_P below.
class NameAnswer : public FrontOffice, public ::testing::WithParamInterface<const char*> {};

TEST_P(NameAnswer, LeadsToTheSameTitleWindow) {
    start(GetParam());
    EXPECT_EQ(drive::shownWindows(), Lines{"Form1"});
    EXPECT_EQ(drive::caption(titleWindow()), "Korvax Zuzizidu");
    ASSERT_TRUE(drive::waitUntilActive(titleWindow()));
    EXPECT_EQ(drive::focused(), "Form1/cmdRun");
    // The name is kept nowhere on screen.
    for (auto* control : {"Label1", "cmdRun", "cmdBusiness"}) {
        // An empty answer gives nothing to search for: find("") returns 0, which would fail the
        // check, so the loop stops at once.
        if (*GetParam() == '\0') break;
        EXPECT_EQ(drive::text(titleWindow(), control).find(GetParam()), std::string::npos);
        EXPECT_EQ(drive::accessibleName(titleWindow(), control).find(GetParam()), std::string::npos);
    }
    // Only windows that were asked for exist.
    EXPECT_EQ(title->cardGenerator().get(), nullptr);
    EXPECT_EQ(title->business().get(), nullptr);
}

// One empty answer and one name with a letter outside ASCII, to check that the name is shown
// nowhere in either case.
INSTANTIATE_TEST_SUITE_P(CancelEmptyOrAName, NameAnswer, ::testing::Values("", "Zed Ωmega"));

TEST_F(FrontOffice, TitleWindowLooksAsDesigned) {
    start();
    auto& w = titleWindow();
    EXPECT_EQ(drive::text(w, "Label1"), "Korvax Zuzizidu");
    // The label's font colour, size and style are read through the driver, not from its caption.
    const auto look = drive::labelLook(w, "Label1");
    EXPECT_EQ(look.colour.red, 255);
    EXPECT_EQ(look.colour.green, 0);
    EXPECT_EQ(look.colour.blue, 0);
    EXPECT_EQ(look.points, 24);
    EXPECT_TRUE(look.regular);
    EXPECT_EQ(drive::tooltip(w, "cmdRun"), "Run a new card");
    EXPECT_EQ(drive::tooltip(w, "cmdBusiness"), "Open the Business menu");
    // The label's caption must fit within the label.
    EXPECT_TRUE(drive::captionFits(w, "Label1"));
}

// The client area lies at its given place on the screen, the menu bar above it, and the
// controls at their given places within it: 1980, 2610 twips is 132, 174 pixels.
TEST_F(FrontOffice, TitleControlsSitAtTheirPlacesOnTheScreen) {
    start();
    auto& w = titleWindow();
    EXPECT_EQ(drive::clientArea(w), (PixelRect{132, 174, 439, 400}));
    // The three controls share their left edge, and both buttons have the same size.
    EXPECT_EQ(drive::place(w, "Label1"), (PixelRect{112, 16, 233, 49}));
    EXPECT_EQ(drive::place(w, "cmdRun"), (PixelRect{112, 88, 209, 73}));
    EXPECT_EQ(drive::place(w, "cmdBusiness"), (PixelRect{112, 248, 209, 73}));
}

TEST_F(FrontOffice, EveryWindowCarriesTheGamesIcon) {
    start();
    ASSERT_TRUE(drive::click(titleWindow(), "cmdRun"));
    ASSERT_TRUE(drive::click(titleWindow(), "cmdBusiness"));
    ASSERT_TRUE(drive::click(business().window(), "cmdMeeting"));
    ASSERT_TRUE(drive::click(business().window(), "cmdStoryline"));
    // The expected names are in byte order, capitals before lower case, which is not the order in
    // which the windows were opened.
    EXPECT_EQ(drive::shownWindows(), (Lines{"Form1", "Form2", "frmMeeting", "frmStoryline", "frmbusiness"}));
    for (auto* window : {&titleWindow(), &title->cardGenerator().get()->window(), &business().window(),
                         &business().meeting().get()->window(), &business().storylines().get()->window()})
        EXPECT_TRUE(drive::hasIcon(*window)) << drive::caption(*window);
}

TEST_F(FrontOffice, RunNewCardTwiceKeepsTheBookedCard) {
    start();
    ASSERT_TRUE(drive::click(titleWindow(), "cmdRun"));
    auto* generator = title->cardGenerator().get();
    ASSERT_NE(generator, nullptr);
    auto& w = generator->window();
    EXPECT_TRUE(w.visible());
    // Only the winner list is picked, so match 6 is booked with a winner and with an empty loser
    // and finish.
    drive::pick(w, "List1", 3);
    ASSERT_TRUE(drive::click(w, "cmdset6"));
    ASSERT_TRUE(drive::click(w, "cmdRunCard"));
    ASSERT_TRUE(drive::click(w, "cmdback"));
    EXPECT_FALSE(w.visible());
    EXPECT_TRUE(titleWindow().visible());

    ASSERT_TRUE(drive::click(titleWindow(), "cmdRun"));
    // Run only shows the generator again: it is the same object, with the booking it held when it
    // was hidden.
    EXPECT_EQ(title->cardGenerator().get(), generator);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(generator->matchCard().slot(6).winner, "Vexen");
    ASSERT_TRUE(drive::click(titleWindow(), "cmdRun"));  // already shown: stays as it is
    // The winner list still holds all 15 roster rows after the second Run.
    EXPECT_EQ(w.list("List1").count(), 15);
    ASSERT_TRUE(drive::click(w, "cmdRunCard"));
    // Run again from the kept booking, match 6's line still names the winner picked on the first
    // visit, with the loser and the finish still empty.
    EXPECT_EQ(w.printedLines().at(16), "Vexen def .");
}

TEST_F(FrontOffice, ExitSaysFarewellAndClosesEveryWindow) {
    start();
    ASSERT_TRUE(drive::click(titleWindow(), "cmdRun"));
    ASSERT_TRUE(drive::click(titleWindow(), "cmdBusiness"));
    ASSERT_TRUE(drive::click(business().window(), "cmdMeeting"));
    ASSERT_TRUE(drive::click(title->cardGenerator().get()->window(), "cmdset6"));
    EXPECT_EQ(drive::shownWindows().size(), 4u);
    // The two start-up boxes are cleared, so only boxes that come up after this point are counted.
    dialogs.boxes.clear();
    Lines shownDuringFarewell;
    dialogs.onBox = [&] { shownDuringFarewell = drive::shownWindows(); };

    // runUntilEnd returns the status the game ended with once Exit has been chosen.
    const int status = drive::runUntilEnd([this] { drive::chooseMenuItem(titleWindow(), "Exit"); });

    EXPECT_EQ(status, 0);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, farewellText());
    EXPECT_EQ(dialogs.boxes[0].title, "");
    EXPECT_TRUE(farewellText().starts_with("Thank you for playing Korvax Zuzizidu, visit "));
    EXPECT_TRUE(farewellText().ends_with(" for future updates!"));
    // The farewell comes up while all four windows are still shown; they close only after it.
    EXPECT_EQ(shownDuringFarewell.size(), 4u);
    EXPECT_TRUE(drive::shownWindows().empty());
}

// Under the sanitizer build, LeakSanitizer checks this whole session for leaks at exit.
TEST_F(FrontOffice, AFullSessionEndsCleanly) {
    start("Zed");
    ASSERT_TRUE(drive::click(titleWindow(), "cmdRun"));
    auto& generator = *title->cardGenerator().get();
    auto& w = generator.window();
    for (int card = 0; card < 10; ++card) {
        for (int n = 1; n <= 6; ++n) {
            // Picks wrap round the 15 roster rows and the 33 finish rows; for card 9 and match 6
            // they are rows 0, 9 and (9 + 30) % 33 = 6.
            drive::pick(w, "List1", (card + n) % 15);
            drive::pick(w, "List2", (card * n) % 15);
            drive::pick(w, "List4", (card + 5 * n) % 33);
            // setMatchButton gives the button that books match n, from "cmdset" for match 1 to
            // "cmdset6" for match 6.
            ASSERT_TRUE(drive::click(w, Form2::setMatchButton(n)));
        }
        ASSERT_TRUE(drive::click(w, "cmdRunCard"));
        // Every report has 21 lines, whatever was picked.
        EXPECT_EQ(w.printedLines().size(), 21u);
        ASSERT_TRUE(drive::click(w, "cmdback"));
        // Run shows the generator again, with the previous card's bookings, for the next card.
        ASSERT_TRUE(drive::click(titleWindow(), "cmdRun"));
    }
    // The season follows every card from the first, though no storyline window was opened.
    EXPECT_EQ(title->business().get(), nullptr);
    // One show is kept for each card run, ten in all.
    EXPECT_EQ(title->season().shows().size(), 10u);
    EXPECT_EQ(title->season().history().nights(), 10u);
    ASSERT_TRUE(drive::click(titleWindow(), "cmdBusiness"));
    ASSERT_TRUE(drive::click(business().window(), "cmdMeeting"));
    // Holding the meeting is one of the steps of the full session.
    ASSERT_TRUE(drive::click(business().meeting().get()->window(), "cmdstart"));
    auto& stories = storylines();
    drive::pick(stories, "lstWrestler", 0);
    drive::pick(stories, "lstOpponent", 1);
    drive::pick(stories, "lstKind", 2);
    ASSERT_TRUE(drive::click(stories, "cmdStartStory"));
    // Title, card generator, business, meeting and storyline windows are all shown at once.
    EXPECT_EQ(drive::shownWindows().size(), 5u);
    EXPECT_EQ(drive::runUntilEnd([this] { drive::chooseMenuItem(titleWindow(), "Exit"); }), 0);
    EXPECT_TRUE(drive::shownWindows().empty());
    // The game and its windows are destroyed here, inside the test body.
    title.reset();
}

TEST_F(FrontOffice, ClosingTheTitleWindowEndsTheGameWithoutFarewell) {
    start();
    ASSERT_TRUE(drive::click(titleWindow(), "cmdBusiness"));
    // Start-up's boxes are cleared, so an empty list proves that closing brings up no box.
    dialogs.boxes.clear();
    // Closing the title window through its frame ends the game, unlike Exit, with no farewell box.
    const int status = drive::runUntilEnd([this] { drive::closeThroughFrame(titleWindow()); });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(drive::shownWindows().empty());
}

TEST_F(FrontOffice, TheBusinessWindowIsOneWindow) {
    start();
    // Clicking Business again while the window is shown builds no second business window.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(drive::click(titleWindow(), "cmdBusiness"));
    EXPECT_EQ(drive::shownWindows(), (Lines{"Form1", "frmbusiness"}));
    auto& office = business().window();
    EXPECT_EQ(drive::caption(office), "Korvax Business");
    const auto area = drive::clientArea(office);
    EXPECT_EQ(area.width, 541);
    EXPECT_EQ(area.height, 406);
    EXPECT_EQ(drive::tooltip(office, "cmdStoryline"), "Open the storyline tools");
    // Closing through the frame only hides the window: the slot keeps it, so the next click shows
    // the same object again.
    drive::closeThroughFrame(office);
    EXPECT_FALSE(office.visible());
    ASSERT_TRUE(drive::click(titleWindow(), "cmdBusiness"));
    EXPECT_EQ(&business().window(), &office);
    EXPECT_TRUE(office.visible());
}

TEST_F(FrontOffice, TheMeetingIsEightLinesHoweverOftenItIsHeld) {
    start();
    ASSERT_TRUE(drive::click(business().window(), "cmdMeeting"));
    auto& meeting = business().meeting().get()->window();
    EXPECT_EQ(drive::caption(meeting), "Meeting");
    EXPECT_TRUE(meeting.printedLines().empty());
    // The expected lines are copied from the game's own script table.
    const Lines script(kMeetingScript.begin(), kMeetingScript.end());
    ASSERT_TRUE(drive::click(meeting, "cmdstart"));
    ASSERT_TRUE(drive::click(meeting, "cmdstart"));
    // Two clicks give one copy of the eight lines, not two.
    EXPECT_EQ(meeting.printedLines(), script);
    EXPECT_EQ(script.at(7),
              "We need to catch up to the Draymor in the ratings, you have one year to ensure that this happens");
    EXPECT_EQ(drive::tooltip(meeting, "cmdEndMeeting"), "end the meeting and go back to the opening screen]");

    // Ending the meeting hides only the meeting window; the business and title windows stay shown.
    ASSERT_TRUE(drive::click(meeting, "cmdEndMeeting"));
    EXPECT_FALSE(meeting.visible());
    EXPECT_TRUE(business().window().visible());
    EXPECT_TRUE(titleWindow().visible());
    ASSERT_TRUE(drive::click(business().window(), "cmdMeeting"));
    // Calling the meeting again shows the same window, not a new one.
    EXPECT_EQ(&business().meeting().get()->window(), &meeting);
    EXPECT_TRUE(meeting.visible());
}

TEST_F(FrontOffice, StorylinesStartAndEnd) {
    start();
    auto& w = storylines();
    EXPECT_EQ(w.list("lstWrestler").count(), 15);
    // The kinds come in this order, so kind row 0 is Feud, row 1 Alliance and row 2 Title pursuit.
    EXPECT_EQ(drive::items(w, "lstKind"), (Lines{"Feud", "Alliance", "Title pursuit"}));
    EXPECT_EQ(drive::caption(w), "Storyline Generator");

    // Roster rows 3 and 12 with kind 0 give the feud seen below.
    drive::pick(w, "lstWrestler", 3);
    drive::pick(w, "lstOpponent", 12);
    drive::pick(w, "lstKind", 0);
    ASSERT_TRUE(drive::click(w, "cmdStartStory"));
    // Its line, then when and why it began.
    EXPECT_EQ(drive::items(w, "lstStories"),
              (Lines{"Feud: Vexen vs JRZ (no match yet)", "    Since the season began."}));
    // A successful start is reported in the status label.
    EXPECT_EQ(storyStatus(), "Storyline started: Feud: Vexen vs JRZ.");

    drive::pick(w, "lstWrestler", 5);
    drive::pick(w, "lstOpponent", 6);
    drive::pick(w, "lstKind", 1);
    ASSERT_TRUE(drive::click(w, "cmdStartStory"));
    // Newest first.
    EXPECT_EQ(drive::items(w, "lstStories"),
              (Lines{"Alliance: Dunmar Aldrecht and Ulvar Aldrecht (no assist yet)", "    Since the season began.",
                     "Feud: Vexen vs JRZ (no match yet)", "    Since the season began."}));

    // Ending asks first: No keeps it.
    drive::pick(w, "lstStories", 2);
    // No Yes has been queued yet, so the question is answered No and the storyline stays.
    ASSERT_TRUE(drive::click(w, "cmdEndStory"));
    ASSERT_EQ(dialogs.boxes.back().kind, DialogScript::Box::Question);
    EXPECT_EQ(dialogs.boxes.back().prompt,
              "End the storyline \"Feud: Vexen vs JRZ\"? It moves, with its chapters, to the finished storylines.");
    EXPECT_EQ(w.list("lstStories").count(), 4);
    // A Yes is queued; the pick on row 2 is still there for the second click.
    dialogs.yesOrNo = {true};
    ASSERT_TRUE(drive::click(w, "cmdEndStory"));
    EXPECT_EQ(drive::items(w, "lstStories"),
              (Lines{"Alliance: Dunmar Aldrecht and Ulvar Aldrecht (no assist yet)", "    Since the season began."}));
    // "Night 0": no card had been run when the feud ended.
    EXPECT_EQ(drive::items(w, "lstFinished"),
              (Lines{"Feud: Vexen vs JRZ (no match yet; ended after night 0)", "    Since the season began."}));
    // The pair is free again once its storyline has ended; a title pursuit needs a man on top.
    drive::pick(w, "lstWrestler", 12);
    drive::pick(w, "lstOpponent", 3);
    drive::pick(w, "lstKind", 2);
    ASSERT_TRUE(drive::click(w, "cmdStartStory"));
    // No card has been run yet, so no main event has a winner and the title pursuit is refused.
    EXPECT_EQ(storyStatus(), "No one has won a main event yet: run a card with a main event first.");
    drive::pick(w, "lstKind", 1);
    ASSERT_TRUE(drive::click(w, "cmdStartStory"));
    // The names appear in the order they were picked, wrestler first.
    EXPECT_EQ(drive::items(w, "lstStories").at(0), "Alliance: JRZ and Vexen (no assist yet)");
}

// Row values of -1 leave that list unpicked; name becomes the suffix of the test's name.
struct Refusal {
    const char* name;
    int wrestler, opponent, kind;
    const char* reason;
};

class StorylineRefusal : public FrontOffice, public ::testing::WithParamInterface<Refusal> {};

// The window passes the player's picks to the storyline rules and shows their refusal.
TEST_P(StorylineRefusal, IsShownAndNothingStarts) {
    const Refusal& row = GetParam();
    start();
    auto& w = storylines();
    // Rows 7 and 8 get a feud first, so the PairTaken rows have a storyline to collide with.
    drive::pick(w, "lstWrestler", 7);
    drive::pick(w, "lstOpponent", 8);
    drive::pick(w, "lstKind", 0);
    ASSERT_TRUE(drive::click(w, "cmdStartStory"));
    // Picking -1 clears the selection, so each row starts with nothing picked.
    for (auto* list : {"lstWrestler", "lstOpponent", "lstKind"}) drive::pick(w, list, -1);

    if (row.wrestler >= 0) drive::pick(w, "lstWrestler", row.wrestler);
    if (row.opponent >= 0) drive::pick(w, "lstOpponent", row.opponent);
    if (row.kind >= 0) drive::pick(w, "lstKind", row.kind);
    ASSERT_TRUE(drive::click(w, "cmdStartStory"));
    EXPECT_EQ(storyStatus(), row.reason);
    // After a refusal only the setup feud remains in the list.
    EXPECT_EQ(drive::items(w, "lstStories"),
              (Lines{"Feud: Rulf Querrow vs Edrik Colvane (no match yet)", "    Since the season began."}));
}

// The pair-taken rows use the kinds Alliance and Title pursuit, so a pair that has a storyline is
// refused whatever the new kind; in reversed order the message names the pair as picked.
INSTANTIATE_TEST_SUITE_P(
    Picks, StorylineRefusal,
    ::testing::Values(Refusal{"NoWrestler", -1, 12, 0, "Pick a wrestler, an opponent and a storyline."},
                      Refusal{"NoOpponent", 3, -1, 0, "Pick a wrestler, an opponent and a storyline."},
                      Refusal{"NoKind", 3, 12, -1, "Pick a wrestler, an opponent and a storyline."},
                      Refusal{"SameWrestler", 3, 3, 0, "Vexen cannot have a storyline with himself."},
                      Refusal{"PairTaken", 7, 8, 1, "Rulf Querrow and Edrik Colvane already have a storyline."},
                      Refusal{"PairTakenReversed", 8, 7, 2,
                              "Edrik Colvane and Rulf Querrow already have a storyline."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FrontOffice, EndingWithNothingPickedSaysSo) {
    start();
    auto& w = storylines();
    // With nothing picked, End asks nothing and only says so in the status label.
    ASSERT_TRUE(drive::click(w, "cmdEndStory"));
    EXPECT_EQ(storyStatus(), "Pick a storyline to end.");
    EXPECT_EQ(w.list("lstStories").count(), 0);
}

// ---- The storyline generator, played as a promoter would.

class StorylineGenerator : public FrontOffice {
protected:
    // Books the matches (winner, loser, finish rows) from match 1 on, match 6 empty unless
    // given, and runs the card.
    void runCard(const std::vector<std::array<int, 3>>& matches) {
        // Run is clicked only when the generator is missing or hidden.
        if (title->cardGenerator().get() == nullptr || !title->cardGenerator().get()->window().visible()) {
            ASSERT_TRUE(drive::click(titleWindow(), "cmdRun"));
        }
        auto& w = title->cardGenerator().get()->window();
        // Entry n is booked with the button for match n + 1.
        for (std::size_t n = 0; n < matches.size(); ++n) {
            drive::pick(w, "List1", matches[n][0]);
            drive::pick(w, "List2", matches[n][1]);
            drive::pick(w, "List4", matches[n][2]);
            ASSERT_TRUE(drive::click(w, Form2::setMatchButton(static_cast<int>(n) + 1)));
        }
        // Only match 6 is cleared. Matches between the last one given and 5 keep their bookings
        // from earlier cards: after {{9, 3, 14}, {12, 3, 19}}, a call with {{3, 9, 14}} still runs
        // the first card's match 2.
        if (matches.size() < 6) {
            for (auto* list : {"List1", "List2", "List4"}) drive::pick(w, list, -1);
            ASSERT_TRUE(drive::click(w, "cmdset6"));
        }
        ASSERT_TRUE(drive::click(w, "cmdRunCard"));
        // The report is copied before Back, because Back clears it.
        lastReport = w.printedLines();
        ASSERT_TRUE(drive::click(w, "cmdback"));
    }

    // The last card's printed report, kept after Back has cleared the window.
    Lines lastReport;
};

// Rows: Vexen 3, JRZ 12, Ulvar Crowdis 2, Wrenfold 9; finishes: the Nightfall 14,
// interference from Ulvar Crowdis 19, by DQ 32.
TEST_F(StorylineGenerator, ProposesFromTheShowsStartsAndFollowsAStorylineShowByShow) {
    start();
    runCard({{9, 3, 14}, {12, 3, 19}});  // JRZ def Vexen with Ulvar Crowdis's help
    // Only match 1 changes; match 2 is still the interference match from the first card.
    runCard({{3, 9, 14}});
    auto& w = storylines();
    // The button that starts a proposal stays hidden until something has been proposed.
    EXPECT_FALSE(w.button("cmdStartProposal").visible());

    ASSERT_TRUE(drive::click(w, "cmdGenerate"));
    // The booked card stays booked: the second card repeats the first's interference.
    EXPECT_EQ(
        drive::text(w, "lblProposal"),
        "Feud: Vexen vs Ulvar Crowdis. Night 2: Ulvar Crowdis cost Vexen his match against JRZ. Vexen wants him in "
        "the ring. They have never met on your cards. Before that, on night 1, Ulvar Crowdis cost Vexen his match "
        "against JRZ.");
    ASSERT_TRUE(drive::click(w, "cmdGenerate"));  // another one
    EXPECT_TRUE(drive::text(w, "lblProposal").starts_with("Alliance: JRZ and Ulvar Crowdis. "))
        << drive::text(w, "lblProposal");
    // Starting the proposal records the night it came from, not the night it started.
    ASSERT_TRUE(drive::click(w, "cmdStartProposal"));
    const std::string since = "    Since night 2: Ulvar Crowdis came out to help JRZ beat Vexen.";
    EXPECT_EQ(drive::items(w, "lstStories"), (Lines{"Alliance: JRZ and Ulvar Crowdis (no assist yet)", since}));
    // Once started, the proposal is spent: its text is cleared and its button hidden.
    EXPECT_EQ(drive::text(w, "lblProposal"), "");
    EXPECT_FALSE(w.button("cmdStartProposal").visible());

    // A refusal is said until the player does something else: here, runs a card.
    ASSERT_TRUE(drive::click(w, "cmdEndStory"));
    EXPECT_EQ(storyStatus(), "Pick a storyline to end.");

    // A proposal on screen belongs to the nights before it: a new card clears it.
    ASSERT_TRUE(drive::click(w, "cmdGenerate"));
    // A fresh proposal shows the start button again, just before the next card clears it.
    EXPECT_TRUE(w.button("cmdStartProposal").visible());

    // A card with the pair adds a chapter, seen at once in the open storyline window; nights
    // count every card run this game.
    runCard({{12, 2, 32}, {5, 6, 0}});
    EXPECT_EQ(storyStatus(), "");
    EXPECT_EQ(drive::text(w, "lblProposal"), "");
    EXPECT_FALSE(w.button("cmdStartProposal").visible());
    // A disqualification between partners breaks their alliance.
    const std::string broken =
        "Alliance: JRZ and Ulvar Crowdis (broken on night 3: Ulvar Crowdis was disqualified "
        "against JRZ";
    // The alliance's line now says it was broken, and the night 3 match is added as a chapter.
    EXPECT_EQ(drive::items(w, "lstStories"),
              (Lines{broken + ")", since, "    Night 3: Betrayal: JRZ def Ulvar Crowdis by DQ"}));
    // After the break, the pair's next match is still added to the storyline as a chapter.
    runCard({{2, 12, 14}});
    EXPECT_EQ(drive::items(w, "lstStories"),
              (Lines{broken + ")", since, "    Night 3: Betrayal: JRZ def Ulvar Crowdis by DQ",
                     "    Night 4: Ulvar Crowdis def JRZ by the Nightfall"}));

    // A chapter's row stands for its storyline: ending it ends the storyline.
    drive::pick(w, "lstStories", 2);
    dialogs.yesOrNo = {true};
    ASSERT_TRUE(drive::click(w, "cmdEndStory"));
    EXPECT_TRUE(drive::items(w, "lstStories").empty());
    EXPECT_EQ(storyStatus(), "");
    // The ended storyline keeps its chapters and records the last night run.
    EXPECT_EQ(drive::items(w, "lstFinished"),
              (Lines{broken + "; ended after night 4)", since, "    Night 3: Betrayal: JRZ def Ulvar Crowdis by DQ",
                     "    Night 4: Ulvar Crowdis def JRZ by the Nightfall"}));
}

// A proposal stays until it is spent: a storyline started by hand for another pair leaves it
// on screen, ready to start; one for its own pair spends it.
TEST_F(StorylineGenerator, AProposalOutlivesAStartForAnotherPair) {
    start();
    runCard({{9, 3, 14}, {12, 3, 19}});  // JRZ def Vexen with Ulvar Crowdis's help
    auto& w = storylines();
    ASSERT_TRUE(drive::click(w, "cmdGenerate"));
    const std::string proposal = drive::text(w, "lblProposal");
    ASSERT_TRUE(proposal.starts_with("Feud: Vexen vs Ulvar Crowdis. ")) << proposal;

    // Returns the click's result, so each start can be checked with ASSERT_TRUE.
    const auto byHand = [&](int wrestler, int opponent, int kind) {
        drive::pick(w, "lstWrestler", wrestler);
        drive::pick(w, "lstOpponent", opponent);
        drive::pick(w, "lstKind", kind);
        return drive::click(w, "cmdStartStory");
    };
    ASSERT_TRUE(byHand(0, 1, 0));  // Feud: Tavrik Brannoch vs Olem Pellard
    // A start for another pair leaves the proposal on screen, with its button still shown.
    EXPECT_EQ(storyStatus(), "Storyline started: Feud: Tavrik Brannoch vs Olem Pellard.");
    EXPECT_EQ(drive::text(w, "lblProposal"), proposal);
    EXPECT_TRUE(w.button("cmdStartProposal").visible());

    // The proposal was a feud and this is an alliance, yet it is spent: the pair decides, not the
    // kind.
    ASSERT_TRUE(byHand(2, 3, 1));  // Alliance: Ulvar Crowdis and Vexen, the proposed pair
    EXPECT_EQ(drive::text(w, "lblProposal"), "");
    EXPECT_FALSE(w.button("cmdStartProposal").visible());
    // "Since night 1": one card had been run when both storylines began.
    EXPECT_EQ(drive::items(w, "lstStories"),
              (Lines{"Alliance: Ulvar Crowdis and Vexen (no assist yet)", "    Since night 1.",
                     "Feud: Tavrik Brannoch vs Olem Pellard (no match yet)", "    Since night 1."}));
}

// The storyline tool draws nothing from the ratings' generator: the same cards give the same
// ratings on screen and in the file, whether the promoter used it or not.
TEST_F(StorylineGenerator, LeavesTheRatingsAsTheyWouldBe) {
    // Each play has its own rating source, folder and dialog script, so the two plays start from
    // the same state.
    auto play = [this](bool useStorylines) {
        korvax::card::RatingSource fresh;
        TempFolder own;
        DialogScript answers;
        answers.answers.push_back("");
        auto game = startUp({own.path() / "shows.txt", fresh, 5});
        // The swap lets the fixture's helpers drive this game; the swap after the loop restores
        // the fixture's title window, and game, which now holds this game, is destroyed on return.
        std::swap(title, game);
        Lines seen;
        for (int round = 0; round < 3; ++round) {
            if (useStorylines) {
                auto& w = storylines();
                // Four Generate clicks, then a start: if proposing drew from the ratings'
                // generator, the ratings would differ from those of the play without storylines.
                for (int i = 0; i < 4; ++i) drive::click(w, "cmdGenerate");
                drive::click(w, "cmdStartProposal");
            }
            lastReport.clear();
            // Round r books rows r and r + 1 with an interference finish, and a DQ between rows 3
            // and 12.
            runCard({{round, round + 1, 19}, {3, 12, 32}});
            // A short report returns an empty result, which fails the size check below instead of
            // reading outside the report.
            if (lastReport.size() != 21) return Lines{};
            // The report's last two lines are the two ratings lines; with the file's bytes that
            // makes three entries per round, nine over three rounds.
            seen.insert(seen.end(), lastReport.end() - 2, lastReport.end());
            seen.push_back(readBytes(own.path() / "shows.txt"));
        }
        std::swap(title, game);
        return seen;
    };
    const Lines without = play(false);
    const Lines with = play(true);
    ASSERT_EQ(without.size(), 9u);
    EXPECT_EQ(with, without);
    EXPECT_EQ(without[0], "Korvax  5.81472367048264 ");
}

// Played from the keyboard: Run Card puts the focus into the results, where neither Space nor
// Enter does anything (nor runs the card a second time); Tab reaches the way back. Back at the
// title window the focus is there too. The meeting's lines take the focus in the same way.
TEST_F(FrontOffice, KeysInTheResultsAndTheMeetingDoNothing) {
    start();
    ASSERT_TRUE(drive::waitUntilActive(titleWindow()));
    EXPECT_EQ(drive::focused(), "Form1/cmdRun");
    // Space presses the focused Run button and opens the card generator.
    drive::pressKey(drive::Key::Space);
    auto& w = title->cardGenerator().get()->window();
    ASSERT_TRUE(drive::waitUntilActive(w));
    EXPECT_EQ(drive::focused(), "Form2/List1");
    // Each button is given the focus and pressed with Space: match 6 is booked empty, then the
    // card is run.
    for (const char* button : {"cmdset6", "cmdRunCard"}) {
        drive::focus(w, button);
        drive::pressKey(drive::Key::Space);
    }
    ASSERT_EQ(w.printedLines().size(), 21u);
    const std::vector<std::string> report = w.printedLines();
    const std::string written = readBytes(folder.path() / "shows.txt");
    // Running the card moves the focus into the printed results.
    EXPECT_EQ(drive::focused(), "Form2/printedLines");
    drive::pressKey(drive::Key::Enter);
    drive::pressKey(drive::Key::Space);
    EXPECT_EQ(w.printedLines(), report);
    // The keys neither changed the report nor wrote to the file again.
    EXPECT_EQ(readBytes(folder.path() / "shows.txt"), written);
    drive::pressTab();
    EXPECT_EQ(drive::focused(), "Form2/cmdback");
    // Enter does not press the focused Back button; the Space that follows does.
    drive::pressKey(drive::Key::Enter);
    drive::pressKey(drive::Key::Space);  // Back to title screen
    EXPECT_FALSE(w.visible());
    ASSERT_TRUE(drive::waitUntilActive(titleWindow()));
    EXPECT_EQ(drive::focused(), "Form1/cmdRun");
    // Enter on the focused Run button leaves the generator hidden, so no second card is run.
    drive::pressKey(drive::Key::Enter);
    EXPECT_FALSE(w.visible());
    // One run only: the file still holds the first run's ratings.
    EXPECT_EQ(readBytes(folder.path() / "shows.txt"), written);
    // Each line of the file holds a quoted name, a comma and the rating, and ends in CR LF.
    EXPECT_EQ(written, "\"Korvax\",5.81472367048264\r\n\"Draymor\",5.13547694683075\r\n");

    ASSERT_TRUE(drive::click(business().window(), "cmdMeeting"));
    auto& meeting = business().meeting().get()->window();
    ASSERT_TRUE(drive::waitUntilActive(meeting));
    drive::pressKey(drive::Key::Space);  // Start Meeting
    // Starting the meeting moves the focus into its printed lines, where Space and Enter add
    // nothing.
    EXPECT_EQ(drive::focused(), "frmMeeting/printedLines");
    const auto lines = meeting.printedLines();
    drive::pressKey(drive::Key::Space);
    drive::pressKey(drive::Key::Enter);
    EXPECT_EQ(meeting.printedLines(), lines);
    drive::pressTab();
    EXPECT_EQ(drive::focused(), "frmMeeting/cmdEndMeeting");
}

// What a screen reader reads, through the platform's accessibility: the show-name box by its
// label, the report with both ratings, the meeting, a proposal and a refusal.
TEST_F(FrontOffice, AScreenReaderReadsEveryTextTheGamePrints) {
    start();
    ASSERT_TRUE(drive::click(titleWindow(), "cmdRun"));
    auto& generator = title->cardGenerator().get()->window();
    EXPECT_EQ(drive::accessibleName(generator, "txtshowname"), "Show Name");
    // Nothing is spoken before a card has been run.
    EXPECT_EQ(drive::spokenLines(generator), "");
    drive::paste(generator, "txtshowname", "Korvax Rampage");
    ASSERT_TRUE(drive::click(generator, "cmdset6"));
    ASSERT_TRUE(drive::click(generator, "cmdRunCard"));
    std::string report;
    // The report's lines are joined with newlines to match how spokenLines reads them.
    for (const auto& line : generator.printedLines()) report += (report.empty() ? "" : "\n") + line;
    EXPECT_EQ(drive::spokenLines(generator), report);  // every line fits on one row
    // No match was picked, so match 1 reads " def ." and "by " after the show name.
    EXPECT_TRUE(report.starts_with("Korvax Rampage\n def .\nby \n\n"));
    EXPECT_TRUE(report.ends_with("Show ratings;\nKorvax  5.81472367048264 \nDraymor  5.13547694683075 ")) << report;
    ASSERT_TRUE(drive::click(generator, "cmdback"));
    EXPECT_EQ(drive::spokenLines(generator), "");  // cleared with the report

    ASSERT_TRUE(drive::click(business().window(), "cmdMeeting"));
    auto& meeting = business().meeting().get()->window();
    ASSERT_TRUE(drive::click(meeting, "cmdstart"));
    // Read as shown: a line too long for the window goes on to another row, at a space.
    std::string script;
    for (auto line : kMeetingScript) script += (script.empty() ? "" : "\n") + std::string(line);
    std::string spoken = drive::spokenLines(meeting);
    // Newlines become spaces on both sides, so a line wrapped at a space compares equal to the
    // unwrapped script.
    std::replace(spoken.begin(), spoken.end(), '\n', ' ');
    std::replace(script.begin(), script.end(), '\n', ' ');
    EXPECT_EQ(spoken, script);

    auto& stories = storylines();
    ASSERT_TRUE(drive::click(stories, "cmdEndStory"));
    EXPECT_EQ(drive::accessibleName(stories, "lblStoryStatus"), "Pick a storyline to end.");
    ASSERT_TRUE(drive::click(stories, "cmdGenerate"));
    // Generate clears the earlier refusal from the status label.
    EXPECT_EQ(drive::accessibleName(stories, "lblStoryStatus"), "");
    EXPECT_EQ(drive::accessibleName(stories, "lblProposal"), drive::text(stories, "lblProposal"));
    EXPECT_TRUE(drive::accessibleName(stories, "lblProposal").starts_with("Feud: ") ||
                drive::accessibleName(stories, "lblProposal").starts_with("Alliance: "));
}

// Every fixed text the player reads, written out here letter by letter, against what the
// windows show: a slip in a table of the game's own shows as a difference.
TEST_F(FrontOffice, EveryFixedTextReadsAsWrittenHere) {
    start();
    ASSERT_TRUE(drive::click(titleWindow(), "cmdRun"));
    auto& generator = title->cardGenerator().get()->window();
    auto& office = business().window();
    ASSERT_TRUE(drive::click(office, "cmdMeeting"));
    auto& meeting = business().meeting().get()->window();
    auto& stories = storylines();

    // An empty tooltip means the control has none.
    const struct {
        korvax::toolkit::Window* window;
        const char* control;
        const char* caption;
        const char* tooltip;
    } controls[] = {
        {&titleWindow(), "Label1", "Korvax Zuzizidu", ""},
        {&titleWindow(), "cmdRun", "Run new Card", "Run a new card"},
        {&titleWindow(), "cmdBusiness", "Korvax Business", "Open the Business menu"},
        {&generator, "txtshowname", "Text1", "Set the name of the show"},
        {&generator, "lblshowname", "Show Name", ""},
        {&generator, "cmdset", "Set Match 1", "Set the match as match 1."},
        {&generator, "cmdset2", "Set Match 2", "Set the match as match 2."},
        {&generator, "cmdset3", "Set Match 3", "Set the match as match 3."},
        {&generator, "cmdset4", "Set Match 4", "Set the match as match 4."},
        {&generator, "cmdset5", "Set Match 5", "Set the match as match 5."},
        {&generator, "cmdset6", "Set Match 6", "Set the match as match 6."},
        {&generator, "cmdRunCard", "Run Card", "Run the card"},
        {&generator, "cmdback", "Back to title screen", "go back to the opening screen."},
        {&office, "cmdMeeting", "Call a meeting", "Call a meeting"},
        {&office, "cmdStoryline", "Storyline Generator", "Open the storyline tools"},
        {&meeting, "cmdstart", "Start Meeting", "Start meeting."},
        {&meeting, "cmdEndMeeting", "End Meeting", "end the meeting and go back to the opening screen]"},
        {&stories, "lblWrestler", "Wrestler", ""},
        {&stories, "lblOpponent", "Opponent", ""},
        {&stories, "lblKind", "Storyline", ""},
        {&stories, "cmdStartStory", "Start storyline", "Start a storyline between the two wrestlers"},
        {&stories, "cmdGenerate", "Generate", "Propose a storyline from the shows run this season"},
        {&stories, "cmdStartProposal", "Start this storyline", "Start the proposed storyline"},
        {&stories, "lblCurrent", "Current storylines", ""},
        {&stories, "cmdEndStory", "End storyline", "End the selected storyline"},
        {&stories, "lblFinished", "Finished storylines", ""},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(drive::text(*c.window, c.control), c.caption) << c.control;
        EXPECT_EQ(drive::tooltip(*c.window, c.control), c.tooltip) << c.control;
    }
    const std::pair<korvax::toolkit::Window*, const char*> captions[] = {{&titleWindow(), "Korvax Zuzizidu"},
                                                                         {&generator, "Korvax Card Generator"},
                                                                         {&office, "Korvax Business"},
                                                                         {&meeting, "Meeting"},
                                                                         {&stories, "Storyline Generator"}};
    for (const auto& [window, caption] : captions) EXPECT_EQ(drive::caption(*window), caption);

    // The fixed roster in list order; row 3 is Vexen and row 12 JRZ, the rows the other tests
    // pick.
    const Lines roster{"Tavrik Brannoch", "Olem Pellard",   "Ulvar Crowdis", "Vexen",         "Osmer Halvane",
                       "Dunmar Aldrecht", "Ulvar Aldrecht", "Rulf Querrow",  "Edrik Colvane", "Wrenfold",
                       "Garro Thundrel",  "Fenn Quistor",   "JRZ",           "Vell Brimsby",  "Nollan Driftmoor"};
    EXPECT_EQ(drive::items(generator, "List1"), roster);
    EXPECT_EQ(drive::items(generator, "List2"), roster);
    // The 15 moves and two other finishes; with 15 interference rows and "by DQ" the list has 33
    // rows.
    Lines finishes{"the Legdrop of Ruin",   "a Hairpin Powerbomb",
                   "the Wayfarer Edge",     "a Hornet Deathlock",
                   "the Rivetgun",          "a Top Rope Bulldog",
                   "the Aldrecht Lounger",  "a One Punch Knockout",
                   "a Figurefour Leg Lock", "a Shooting Star Press",
                   "the Thundril Bomb",     "a Fenn Bockbuster",
                   "a Garnet Cutter",       "the use of knuckle dusters",
                   "the Nightfall",         "by putting his opponent through a table",
                   "by use of a chair"};
    for (const auto& name : roster) finishes.push_back("interference from " + name);
    finishes.push_back("by DQ");
    EXPECT_EQ(drive::items(generator, "List4"), finishes);
    EXPECT_EQ(drive::items(stories, "lstKind"), (Lines{"Feud", "Alliance", "Title pursuit"}));

    ASSERT_TRUE(drive::click(meeting, "cmdstart"));
    EXPECT_EQ(
        meeting.printedLines(),
        (Lines{"Assistant Booker", "We need some new angles.", "", "Gravemill",
               "We have some new Wrestlers in the Gravemill", "", "Wendal Grisholm",
               "We need to catch up to the Draymor in the ratings, you have one year to ensure that this happens"}));

    // 300 characters go past the box's limit of 250, so a tip comes up saying the rest was
    // dropped.
    drive::paste(generator, "txtshowname", std::string(300, 'x'));
    EXPECT_EQ(drive::shownTip(), "This box takes at most 250 characters; the rest was left out.");
    EXPECT_EQ(farewellText(),
              "Thank you for playing Korvax Zuzizidu, visit https://hollowquill.example for future updates!");
}

// A game window is built and opened the first time it is shown, then only shown and hidden.
TEST_F(FrontOffice, AWindowIsBuiltAndOpenedOnceThenShownAsItWas) {
    // Counts its constructions in made and prints a line whenever opening() is called.
    struct Counted {
        explicit Counted(int& made) { ++made; }
        void opening() { meeting.window().printLine("opened"); }
        korvax::toolkit::Window& window() { return meeting.window(); }
        frmMeeting meeting;
    };
    int made = 0;
    // The slot builds its window through this factory, and only when it is first shown.
    WindowSlot<Counted> slot([&] { return std::make_unique<Counted>(made); });
    EXPECT_EQ(slot.get(), nullptr);
    auto& first = slot.show();
    EXPECT_TRUE(first.window().visible());
    // Hidden, not destroyed: showing it again returns the same object.
    first.window().hide();
    EXPECT_EQ(&slot.show(), &first);
    EXPECT_EQ(made, 1);
    // opening() ran once, on the first show only.
    EXPECT_EQ(first.window().printedLines(), Lines{"opened"});
}

// ---- The season window, from the storyline tools.

class SeasonWindow : public StorylineGenerator {
protected:
    korvax::toolkit::Window& season() {
        // The season window is opened from the storyline tools' season button.
        drive::click(storylines(), "cmdSeason");
        return business().storylines().get()->seasonWindow().get()->window();
    }
};

// It follows every card as it is run, newest first, with the year and the chart's words, and
// is played by keyboard: Tab goes round its controls, each named for a screen reader.
TEST_F(SeasonWindow, FollowsEveryCardNewestFirstAndIsPlayedByKeyboard) {
    start();
    auto& w = season();
    EXPECT_EQ(drive::caption(w), "Korvax Season");
    EXPECT_EQ(drive::items(w, "lstShows"), Lines{});
    EXPECT_EQ(drive::items(w, "lstYear"), Lines{"Week 0 of 52: no show run yet this year"});
    EXPECT_EQ(drive::accessibleDescription(w, "chtRatings"), "No show has been run this season.");
    // One booked match and match 6 left empty, so this card has no main event.
    runCard({{3, 12, 14}});  // Vexen def JRZ in match 1; no main event
    // Match 6 is the main event: rows 12 and 3 by DQ, so JRZ wins it.
    runCard({{3, 12, 14}, {3, 12, 14}, {3, 12, 14}, {3, 12, 14}, {3, 12, 14}, {12, 3, 32}});
    const auto shows = drive::items(w, "lstShows");
    ASSERT_EQ(shows.size(), 2u);
    // The newest show, night 2, heads the list.
    EXPECT_TRUE(shows[0].starts_with("Night 2: Korvax 5.")) << shows[0];
    EXPECT_TRUE(shows[0].ends_with("; main event won by JRZ")) << shows[0];
    EXPECT_TRUE(shows[1].ends_with("; no main event")) << shows[1];
    EXPECT_TRUE(drive::items(w, "lstYear").at(0).starts_with("Week 2 of 52: Korvax averages 5."));
    EXPECT_TRUE(drive::accessibleDescription(w, "chtRatings").starts_with("Ratings over 2 nights: Korvax ahead on "));

    w.show();
    ASSERT_TRUE(drive::waitUntilActive(w));
    // The window opens with the focus on the year list.
    EXPECT_EQ(drive::focused(), "frmSeason/lstYear");
    Lines order;
    // Four Tabs pass the other three controls and come back to the year list.
    for (int i = 0; i < 4; ++i) {
        drive::pressTab();
        order.push_back(drive::focused());
    }
    EXPECT_EQ(order,
              (Lines{"frmSeason/chtRatings", "frmSeason/lstShows", "frmSeason/cmdNewSeason", "frmSeason/lstYear"}));
    for (const auto& [control, name] : {std::pair{"lstYear", "The year"},
                                        {"chtRatings", "Ratings, night by night"},
                                        {"lstShows", "Shows"},
                                        {"cmdNewSeason", "New season…"}})
        EXPECT_EQ(drive::accessibleName(w, control), name);
}

// A new season asks first: No changes nothing; Yes empties the season, in this window and in
// the storyline tools, and says so.
TEST_F(SeasonWindow, ANewSeasonAsksFirstThenBeginsEmpty) {
    start();
    runCard({{3, 12, 14}});
    auto& stories = storylines();
    drive::pick(stories, "lstWrestler", 3);
    drive::pick(stories, "lstOpponent", 12);
    drive::pick(stories, "lstKind", 0);
    ASSERT_TRUE(drive::click(stories, "cmdStartStory"));
    auto& w = season();

    // No is queued, so the season is kept.
    dialogs.yesOrNo = {false};
    ASSERT_TRUE(drive::click(w, "cmdNewSeason"));
    ASSERT_EQ(dialogs.boxes.back().kind, DialogScript::Box::Question);
    EXPECT_EQ(
        dialogs.boxes.back().prompt,
        "Begin a new season? This season's 1 show and its storylines are kept in a file of their own, and the new "
        "season begins with none.");
    EXPECT_EQ(drive::items(w, "lstShows").size(), 1u);
    // The feud started above is still current, shown on its two rows.
    EXPECT_EQ(stories.list("lstStories").count(), 2);  // its line, and since when

    // Yes is queued, so this time the season is archived and emptied.
    dialogs.yesOrNo = {true};
    ASSERT_TRUE(drive::click(w, "cmdNewSeason"));
    EXPECT_EQ(drive::items(w, "lstShows"), Lines{});
    EXPECT_EQ(drive::text(w, "lblSeasonStatus"), "A new season begins.");
    EXPECT_EQ(stories.list("lstStories").count(), 0);
    // The season held by the title window is emptied too, not only the lists.
    EXPECT_EQ(title->season().shows().size(), 0u);
}

// ---- The storyline lists in a long season.

// With 3,000 finished storylines the lists stay readable: newest first, a long storyline folded
// to its newest chapters until its earlier ones are picked, a filter, a pick that outlives a new
// card, and End acting on the picked storyline.
TEST_F(StorylineGenerator, ListsStayReadableWithThreeThousandFinishedStorylines) {
    start();
    auto& season = title->season();
    using korvax::storyline::StorylineKind;
    using korvax::storyline::Wrestler;
    for (std::size_t i = 0; i < 3000; ++i) {
        // b = (a + d) % 15 with d = 1 + (i / 15) % 14 from 1 to 14, so b never equals a. For i =
        // 224: a = 14, d = 1, b = 0.
        const std::size_t a = i % 15, b = (a + 1 + i / 15 % 14) % 15;
        // start returns an empty string on success and the refusal otherwise.
        ASSERT_EQ(season.start({StorylineKind::Feud, Wrestler::at(a), Wrestler::at(b)}), "");
        // The new storyline is the only current one, so position 0 ends it.
        ASSERT_EQ(season.end(0), "");
    }
    // Of the 3000, rows 3 and 12 occur with d = 9 and d = 6; both d - 1 values, 8 and 5, come up
    // 14 times in 200 rounds of 15, so 28 earlier storylines make this the 29th.
    ASSERT_EQ(season.start({StorylineKind::Feud, Wrestler::at(3), Wrestler::at(12)}), "");  // Vexen vs JRZ
    for (int night = 0; night < 5; ++night) runCard({{3, 12, 14}});  // Vexen def JRZ by the Nightfall
    auto& w = storylines();
    // 3000 finished storylines, each on two rows.
    EXPECT_EQ(w.list("lstFinished").count(), 6000);  // each its line, and since when
    // Hot after three nights, the feud was decided on the fourth.
    const Lines folded{
        "Feud: Vexen vs JRZ (decided: Vexen won it, 4–0)",       "    Since the season began (their 29th storyline).",
        "    2 earlier nights: pick this row to show them",      "    Night 3: Vexen def JRZ by the Nightfall",
        "    Night 4: Vexen won the deciding match against JRZ", "    Night 5: Vexen def JRZ by the Nightfall"};
    // Of the five nights, the newest three are shown and the two before them fold into a single
    // row.
    EXPECT_EQ(drive::items(w, "lstStories"), folded);

    // The filter keeps the storylines whose line holds its text, in both lists.
    drive::paste(w, "txtFilter", "wrenfold vs");
    const auto finished = drive::items(w, "lstFinished");
    // The filter ignores case: "wrenfold vs" matches the 200 feuds with row 9 first, since i % 15
    // = 9 for 200 values of i; that gives 400 rows.
    EXPECT_EQ(finished.size(), 400u);
    for (std::size_t row = 0; row < finished.size(); row += 2)
        EXPECT_TRUE(finished[row].starts_with("Feud: Wrenfold vs "));
    // The current feud's line does not contain the filter text, so no current storyline is shown.
    EXPECT_EQ(w.list("lstStories").count(), 0);
    drive::paste(w, "txtFilter", "");

    // Picking the earlier nights' row shows them; the pick stays on its storyline after a card.
    drive::pick(w, "lstStories", 2);
    EXPECT_EQ(w.list("lstStories").count(), 7);
    drive::pick(w, "lstStories", 0);
    EXPECT_EQ(drive::text(w, "lblPicked"), folded[0]);
    // This card adds a chapter to the picked feud; the pick stays on the storyline's line.
    runCard({{12, 3, 14}});
    EXPECT_EQ(w.list("lstStories").count(), 8);
    EXPECT_EQ(w.list("lstStories").selectedRow(), 0);

    // End acts on the picked storyline, once the player says so; it heads the finished list.
    drive::pick(w, "lstStories", 4);
    dialogs.yesOrNo = {true};
    ASSERT_TRUE(drive::click(w, "cmdEndStory"));
    EXPECT_EQ(w.list("lstStories").count(), 0);
    EXPECT_EQ(w.list("lstFinished").count(), 6006);  // its line, since when, its earlier nights' row, three chapters
    EXPECT_EQ(drive::items(w, "lstFinished").front(),
              "Feud: Vexen vs JRZ (decided: Vexen won it, 4–0; ended after night 6)");
}

/*
 * Drives the card generator window through the test toolkit and checks what a player sees and
 * gets: the filled lists and their picks, where controls sit, which controls each state shows, the
 * growing preview, the focus order, and the report and results file a run produces. A booking
 * always goes the same way: pick rows in the winner, loser and finish lists, then click a
 * set-match button. Ratings come from a sequence that carries on across runs, so the exact rating
 * strings a test expects depend on how many runs came before it in that test.
 */
#include "support/card_generator_on_screen.h"
#include "toolkit/testing/driver.h"

#include <gtest/gtest.h>

#include <optional>

namespace drive = korvax::toolkit::testing;
using korvax::card::MatchSlot;
using korvax::windows::Form2;
using Lines = std::vector<std::string>;

class CardGenerator : public ::testing::Test {
protected:
    CardGeneratorOnScreen game;

    // shown() makes the window visible before returning it, so tests start with it; w() returns
    // the same window without showing it again.
    korvax::toolkit::Window& shown() { return game.show().window(); }
    korvax::toolkit::Window& w() { return game.window(); }
    const Form2& form() { return game.existing(); }

    // Arguments are row indices into the lists, not names. An ASSERT failure here returns only
    // from this helper, and the calling test carries on.
    void book(int match, int winner, int loser, int finish) {
        drive::pick(w(), "List1", winner);
        drive::pick(w(), "List2", loser);
        drive::pick(w(), "List4", finish);
        ASSERT_TRUE(drive::click(w(), Form2::setMatchButton(match)));
    }
    // Null when the list has no selected row (-1); otherwise the text of the selected row, as in
    // "Osmer Halvane" for row 4 of List2.
    std::optional<std::string> picked(const char* list) {
        const auto row = w().list(list).selectedRow();
        return row < 0 ? std::nullopt : std::optional(drive::items(w(), list)[static_cast<std::size_t>(row)]);
    }
};

TEST_F(CardGenerator, OpensWithFilledListsAndNothingPicked) {
    auto& window = shown();
    ASSERT_TRUE(drive::waitUntilActive(window));
    EXPECT_EQ(drive::caption(window), "Korvax Card Generator");
    EXPECT_EQ(window.list("List1").count(), 15);
    EXPECT_EQ(window.list("List2").count(), 15);
    EXPECT_EQ(window.list("List4").count(), 33);
    EXPECT_EQ(window.list("List3").count(), 0);
    EXPECT_EQ(drive::items(window, "List1").front(), "Tavrik Brannoch");
    EXPECT_EQ(drive::items(window, "List4").back(), "by DQ");
    for (auto* name : {"List1", "List2", "List3", "List4"}) EXPECT_EQ(window.list(name).selectedRow(), -1) << name;
    EXPECT_EQ(drive::focused(), "Form2/List1");
    // The box shows "Text1", yet a run with the box untouched prints an empty show name: the card
    // takes its name only from edits.
    EXPECT_EQ(drive::text(window, "txtshowname"), "Text1");
}

TEST_F(CardGenerator, ControlsSitWhereTheLayoutPutsThem) {
    auto& window = shown();
    EXPECT_EQ(drive::clientArea(window), (korvax::toolkit::PixelRect{22, 20, 672, 547}));
    EXPECT_EQ(drive::place(window, "cmdset"), (korvax::toolkit::PixelRect{16, 304, 145, 33}));
    EXPECT_EQ(drive::place(window, "List3"), (korvax::toolkit::PixelRect{336, 8, 193, 264}));
    EXPECT_EQ(drive::place(window, "cmdback"), (korvax::toolkit::PixelRect{552, 144, 113, 33}));
    EXPECT_EQ(drive::tooltip(window, "txtshowname"), "Set the name of the show");
    EXPECT_EQ(drive::tooltip(window, "cmdset4"), "Set the match as match 4.");
    EXPECT_EQ(drive::accessibleName(window, "cmdset4"), "Set Match 4");
    EXPECT_EQ(drive::accessibleName(window, "List1"), "Winner");
    EXPECT_EQ(drive::accessibleName(window, "List3"), "Card preview");
    // Growing the client area leaves cmdset where it was: controls keep fixed places and are not
    // laid out again.
    drive::resizeClientArea(window, 900, 700);
    EXPECT_EQ(drive::place(window, "cmdset"), (korvax::toolkit::PixelRect{16, 304, 145, 33}));
}

// Setting matches 1 to 5 changes nothing on screen; only match 6 adds cmdRunCard. A run swaps
// everything for the back button and the printed report, back hides the window, and showing it
// again returns to the ready state.
TEST_F(CardGenerator, EachStateShowsItsControls) {
    const Lines booking{"List1",   "List2",   "List3",   "List4",   "cmdset",      "cmdset2",
                        "cmdset3", "cmdset4", "cmdset5", "cmdset6", "lblshowname", "txtshowname"};
    const Lines ready{"List1",   "List2",   "List3",   "List4",   "cmdRunCard",  "cmdset",     "cmdset2",
                      "cmdset3", "cmdset4", "cmdset5", "cmdset6", "lblshowname", "txtshowname"};
    auto& window = shown();
    EXPECT_EQ(drive::visibleControls(window), booking);
    for (auto* button : {"cmdset", "cmdset2", "cmdset3", "cmdset4", "cmdset5"}) {
        ASSERT_TRUE(drive::click(window, button));
        EXPECT_EQ(drive::visibleControls(window), booking);
    }
    ASSERT_TRUE(drive::click(window, "cmdset6"));
    EXPECT_EQ(drive::visibleControls(window), ready);
    ASSERT_TRUE(drive::click(window, "cmdset6"));
    EXPECT_EQ(drive::visibleControls(window), ready);
    ASSERT_TRUE(drive::click(window, "cmdRunCard"));
    EXPECT_EQ(drive::visibleControls(window), (Lines{"cmdback", std::string(korvax::toolkit::kPrintedLines)}));
    ASSERT_TRUE(drive::click(window, "cmdback"));
    EXPECT_FALSE(window.visible());
    shown();
    EXPECT_EQ(drive::visibleControls(window), ready);
}

TEST_F(CardGenerator, RunCardAppearsWithMatchSixAlone) {
    auto& window = shown();
    // Before match 6 is set, cmdRunCard is hidden, so the click fails.
    EXPECT_FALSE(drive::click(window, "cmdRunCard"));
    ASSERT_TRUE(drive::click(window, "cmdset6"));
    ASSERT_TRUE(drive::click(window, "cmdRunCard"));
    EXPECT_EQ(game.report().size(), 21u);
}

// With nothing picked, the preview still gains its three rows, and the slot holds empty winner,
// loser and finish, equal to a default MatchSlot.
TEST_F(CardGenerator, SetMatchWithNothingPickedStoresEmptyTexts) {
    ASSERT_TRUE(drive::click(shown(), "cmdset3"));
    EXPECT_EQ(drive::items(w(), "List3"), (Lines{"", "Vs", ""}));
    EXPECT_EQ(form().matchCard().slot(3), MatchSlot{});
}

TEST_F(CardGenerator, TheSameButtonTwiceKeepsTheSecondBookingButListsBoth) {
    shown();
    book(2, 0, 1, 0);
    // Row 32 is the last of the 33 finishes, "by DQ". The preview keeps both bookings (six rows),
    // but the card holds only the second.
    book(2, 3, 12, 32);
    EXPECT_EQ(drive::items(w(), "List3"), (Lines{"Tavrik Brannoch", "Vs", "Olem Pellard", "Vexen", "Vs", "JRZ"}));
    EXPECT_EQ(form().matchCard().slot(2), (MatchSlot{"Vexen", "JRZ", "by DQ"}));
    // Picks stay as they were after a booking.
    EXPECT_EQ(picked("List1"), "Vexen");
}

// Nothing stops a wrestler from being booked against himself.
TEST_F(CardGenerator, TheSameWrestlerMayWinAndLose) {
    shown();
    book(1, 12, 12, 14);
    EXPECT_EQ(drive::items(w(), "List3"), (Lines{"JRZ", "Vs", "JRZ"}));
    EXPECT_EQ(form().matchCard().slot(1), (MatchSlot{"JRZ", "JRZ", "the Nightfall"}));
}

// Giving List1 the focus leaves its selected row at -1, so the booking takes an empty winner.
TEST_F(CardGenerator, AFocusedListIsNotAPickJustBecauseItHasTheFocus) {
    auto& window = shown();
    ASSERT_TRUE(drive::waitUntilActive(window));
    drive::focus(window, "List1");
    drive::pressTab();
    drive::focus(window, "List1");
    ASSERT_TRUE(drive::click(window, "cmdset"));
    EXPECT_EQ(form().matchCard().slot(1).winner, "");
}

// Each click adds three preview rows (3, 6, 9, 12). A run leaves them in place; back clears them.
TEST_F(CardGenerator, ThePreviewGrowsUntilBack) {
    auto& window = shown();
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(drive::click(window, "cmdset6"));
        EXPECT_EQ(window.list("List3").count(), 3 * i);
    }
    ASSERT_TRUE(drive::click(window, "cmdRunCard"));
    EXPECT_EQ(window.list("List3").count(), 12);
    ASSERT_TRUE(drive::click(window, "cmdback"));
    EXPECT_EQ(window.list("List3").count(), 0);
}

TEST_F(CardGenerator, AnUntouchedShowNameBoxGivesAnEmptyFirstLine) {
    auto& window = shown();
    ASSERT_TRUE(drive::click(window, "cmdset6"));
    ASSERT_TRUE(drive::click(window, "cmdRunCard"));
    ASSERT_EQ(game.report().size(), 21u);
    EXPECT_EQ(game.report().front(), "");
}

// Typing, pasting over the text and backspace each reach the card at once. Backspace drops one
// whole non-ASCII character, not one byte.
TEST_F(CardGenerator, EveryEditOfTheShowNameIsTaken) {
    auto& window = shown();
    drive::paste(window, "txtshowname", "");
    drive::typeKeys(window, "txtshowname", "Rampage ");
    EXPECT_EQ(form().matchCard().showName(), "Rampage ");
    drive::paste(window, "txtshowname", "Rampage ✨ עברית");
    EXPECT_EQ(form().matchCard().showName(), "Rampage ✨ עברית");
    drive::pressBackspace(window, "txtshowname");
    EXPECT_EQ(form().matchCard().showName(), "Rampage ✨ עברי");
    ASSERT_TRUE(drive::click(window, "cmdset6"));
    ASSERT_TRUE(drive::click(window, "cmdRunCard"));
    EXPECT_EQ(game.report().front(), "Rampage ✨ עברי");
}

// The same window object comes back, with its list contents and its pick in List2 kept.
TEST_F(CardGenerator, ASecondShowingKeepsTheListsAsTheyWere) {
    auto& window = shown();
    drive::pick(window, "List2", 4);
    ASSERT_TRUE(drive::click(window, "cmdset6"));
    ASSERT_TRUE(drive::click(window, "cmdRunCard"));
    ASSERT_TRUE(drive::click(window, "cmdback"));
    EXPECT_EQ(&shown(), &window);
    EXPECT_EQ(window.list("List1").count(), 15);
    EXPECT_EQ(window.list("List2").count(), 15);
    EXPECT_EQ(window.list("List4").count(), 33);
    EXPECT_EQ(picked("List2"), "Osmer Halvane");
}

// The report has 21 lines: the show name, then three lines per match (the "def" line, the finish
// line, a blank), with match 6 at 16 and 17 and no blank after it. Then "Show ratings;" and the
// two ratings at 19 and 20.
TEST_F(CardGenerator, TheBookedCardRunsAgainAfterBackWithTheNextRatings) {
    auto& window = shown();
    book(1, 3, 12, 0);
    book(6, 9, 10, 17);
    ASSERT_TRUE(drive::click(window, "cmdRunCard"));
    const Lines first = game.report();
    ASSERT_EQ(first.size(), 21u);
    EXPECT_EQ(first[1], "Vexen def JRZ.");
    EXPECT_EQ(first[2], "by the Legdrop of Ruin");
    EXPECT_EQ(first[16], "Wrenfold def Garro Thundrel.");
    EXPECT_EQ(first[17], "by interference from Tavrik Brannoch");
    EXPECT_EQ(first[19], "Korvax  5.81472367048264 ");
    EXPECT_EQ(first[20], "Draymor  5.13547694683075 ");
    ASSERT_TRUE(drive::click(window, "cmdback"));
    EXPECT_TRUE(game.report().empty());

    shown();
    EXPECT_EQ(window.list("List3").count(), 0);
    ASSERT_TRUE(drive::click(window, "cmdRunCard"));
    const Lines second = game.report();
    ASSERT_EQ(second.size(), 21u);
    EXPECT_EQ(Lines(second.begin(), second.begin() + 19), Lines(first.begin(), first.begin() + 19));
    EXPECT_EQ(second[19], "Korvax  5.90579187870026 ");
    EXPECT_EQ(second[20], "Draymor  5.83500856161118 ");
    ASSERT_TRUE(drive::click(window, "cmdback"));
    shown();
    // The preview was emptied by back, so one new booking leaves just its three rows.
    ASSERT_TRUE(drive::click(window, "cmdset4"));
    EXPECT_EQ(window.list("List3").count(), 3);
}

TEST_F(CardGenerator, ARunWritesTheResultsFileItWasGiven) {
    auto& window = shown();
    ASSERT_TRUE(drive::click(window, "cmdset6"));
    ASSERT_TRUE(drive::click(window, "cmdRunCard"));
    // One line per rating, each a quoted name, a comma and the rating, ended by CRLF; no dialog
    // appears.
    EXPECT_EQ(readBytes(game.resultsFile), "\"Korvax\",5.81472367048264\r\n\"Draymor\",5.13547694683075\r\n");
    EXPECT_TRUE(game.dialogs.boxes.empty());
}

// The fixture built with false has no results folder. The callback records the report size at the
// moment the warning shows, proving the report was printed before the warning appeared and that it
// stays after it, with no folder created.
TEST(CardGeneratorWithoutResultsFolder, AMissingResultsFolderIsAWarningAndTheReportStays) {
    CardGeneratorOnScreen game(false);
    auto& window = game.show().window();
    std::size_t reportWhileWarning = 0;
    game.dialogs.onBox = [&] { reportWhileWarning = game.report().size(); };
    ASSERT_TRUE(drive::click(window, "cmdset6"));
    ASSERT_TRUE(drive::click(window, "cmdRunCard"));
    ASSERT_EQ(game.dialogs.boxes.size(), 1u);
    const auto& box = game.dialogs.boxes.front();
    EXPECT_EQ(box.icon, korvax::toolkit::BoxIcon::Warning);
    EXPECT_NE(box.prompt.find(korvax::card::pathText(game.resultsFile)), std::string::npos) << box.prompt;
    EXPECT_NE(box.prompt.find("does not exist"), std::string::npos) << box.prompt;
    EXPECT_EQ(reportWhileWarning, 21u);
    EXPECT_EQ(game.report().size(), 21u);
    EXPECT_EQ(drive::visibleControls(window), (Lines{"cmdback", std::string(korvax::toolkit::kPrintedLines)}));
    EXPECT_FALSE(std::filesystem::exists(game.resultsFile.parent_path()));
}

TEST_F(CardGenerator, TheReportSurvivesAResizeAndARepaint) {
    auto& window = shown();
    ASSERT_TRUE(drive::click(window, "cmdset6"));
    ASSERT_TRUE(drive::click(window, "cmdRunCard"));
    drive::focus(window, "cmdback");  // the caret in the results blinks
    // Shrinking and restoring the client area must repaint the same picture.
    const drive::Picture before = drive::picture(window);
    drive::resizeClientArea(window, 300, 200);
    drive::resizeClientArea(window, 672, 547);
    drive::settle();
    EXPECT_EQ(game.report().size(), 21u);
    EXPECT_TRUE(drive::picture(window) == before);
    // Something of the report is really drawn: the top-left corner holds text pixels.
    EXPECT_TRUE(before.inked({0, 0, 200, 120}, drive::background(window)));
}

// Tab order follows no screen position: cmdset comes after cmdset6, List4 after cmdRunCard, and
// twelve presses wrap back to List1.
TEST_F(CardGenerator, FocusMovesInTheGivenOrder) {
    auto& window = shown();
    ASSERT_TRUE(drive::waitUntilActive(window));
    ASSERT_TRUE(drive::click(window, "cmdset6"));  // shows cmdRunCard, which then takes its place
    drive::focus(window, "List1");
    Lines order{drive::focused()};
    for (int i = 0; i < 12; ++i) {
        drive::pressTab();
        order.push_back(drive::focused());
    }
    EXPECT_EQ(order, (Lines{"Form2/List1", "Form2/List2", "Form2/cmdset2", "Form2/cmdset3", "Form2/cmdset4",
                            "Form2/cmdset5", "Form2/cmdset6", "Form2/cmdset", "Form2/List3", "Form2/cmdRunCard",
                            "Form2/List4", "Form2/txtshowname", "Form2/List1"}));
}

// Closing through the frame only hides the window: the same window comes back, with its preview
// and booked slot kept.
TEST_F(CardGenerator, ClosingThroughTheFrameHidesAndKeepsTheCard) {
    auto& window = shown();
    book(3, 1, 2, 3);
    drive::closeThroughFrame(window);
    EXPECT_FALSE(window.visible());
    EXPECT_EQ(&shown(), &window);
    EXPECT_EQ(window.list("List3").count(), 3);
    EXPECT_EQ(form().matchCard().slot(3).winner, "Olem Pellard");
}

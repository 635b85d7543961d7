// The toolkit's contract, tested through the backend's driver on small windows of its own.
// The same cases run on every backend; they are the ones where backends tend to differ.
#include "support/dialog_script.h"
#include "toolkit/handlers.h"
#include "toolkit/program.h"
#include "toolkit/testing/driver.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace drive = korvax::toolkit::testing;
using namespace korvax::toolkit;
using Lines = std::vector<std::string>;

namespace {

constexpr int kNameLimit = 250;
constexpr ControlSpec kControls[] = {
    {.name = "cmdGo", .kind = ControlKind::Button, .caption = "Go", .tooltip = "Go on", .place = {120, 120, 1500, 450}},
    {.name = "cmdHidden",
     .kind = ControlKind::Button,
     .caption = "Hidden",
     .place = {1800, 120, 1500, 450},
     .visible = false},
    {.name = "txtName",
     .kind = ControlKind::TextBox,
     .caption = "Text1",
     .place = {120, 720, 3000, 375},
     .maxLength = kNameLimit},
    {.name = "lblSaid", .kind = ControlKind::Label, .place = {120, 1200, 3000, 375}},
    {.name = "lstItems", .kind = ControlKind::List, .place = {120, 1680, 3000, 1500}, .accessibleName = "Items"},
};
constexpr std::string_view kTabOrder[] = {"lstItems", "txtName", "cmdGo"};
constexpr WindowSpec kPlain{"frmPlain", "Plain window", {1500, 1500, 4500, 3600}, kControls, kTabOrder};
constexpr WindowSpec kOther{.name = "frmOther",
                            .caption = "Other window",
                            .clientArea = {3000, 3000, 4500, 3600},
                            .controls = kControls,
                            .tabOrder = kTabOrder};

constexpr MenuItemSpec kItems[] = {{"Quit", "Quit"}};
constexpr MenuSpec kMenus[] = {{"Game", "Game", kItems}};
constexpr WindowSpec kWithMenu{"frmMenu", "With a menu", {1500, 1500, 4500, 3600}, kControls,
                               kTabOrder, kMenus,        FrameClose::EndProgram};

TEST(Contract, TheClientAreaLiesWhereItsTwipsSayWithOrWithoutAMenu) {
    for (const auto* spec : {&kPlain, &kWithMenu}) {
        Window window(*spec);
        window.show();
        ASSERT_TRUE(drive::waitUntilExposed(window));
        EXPECT_EQ(drive::clientArea(window), (PixelRect{100, 100, 300, 240})) << spec->name;
        EXPECT_EQ(drive::place(window, "txtName"), (PixelRect{8, 48, 200, 25})) << spec->name;
        EXPECT_EQ(drive::caption(window), spec->caption);
    }
}

TEST(Contract, ANameTheTableLacksFailsLoudly) {
    Window window(kPlain);
    EXPECT_THROW(window.button("cmdNowhere"), std::logic_error);
    EXPECT_THROW(window.list("cmdGo"), std::logic_error);  // a button is no list
    EXPECT_THROW(window.menuItem("Quit"), std::logic_error);
    constexpr std::string_view badOrder[] = {"cmdGo", "cmdNowhere"};
    EXPECT_THROW(Window({"frmBad", "Bad", {0, 0, 1500, 1500}, kControls, badOrder}), std::logic_error);
    constexpr ControlSpec namesNothing[] = {
        {.name = "lblName",
         .kind = ControlKind::Label,
         .caption = "Name",
         .place = {0, 0, 900, 300},
         .names = "txtNowhere"},
    };
    EXPECT_THROW(Window({"frmBad", "Bad", {0, 0, 1500, 1500}, namesNothing, {}}), std::logic_error);
    constexpr ControlSpec noLimit[] = {{.name = "txtName", .kind = ControlKind::TextBox, .place = {0, 0, 900, 300}}};
    EXPECT_THROW(Window({"frmBad", "Bad", {0, 0, 1500, 1500}, noLimit, {}}), std::logic_error);
}

TEST(Contract, ButtonsClickOnceAndHiddenOnesTakeNoClick) {
    Window window(kPlain);
    window.show();
    int clicks = 0;
    window.button("cmdGo").onClick([&] { ++clicks; });
    window.button("cmdHidden").onClick([&] { clicks += 100; });
    EXPECT_TRUE(drive::click(window, "cmdGo"));
    EXPECT_FALSE(drive::click(window, "cmdHidden"));
    EXPECT_EQ(clicks, 1);
    window.button("cmdHidden").setVisible(true);
    window.button("cmdGo").setVisible(false);
    EXPECT_TRUE(window.button("cmdHidden").visible());
    EXPECT_FALSE(drive::click(window, "cmdGo"));
    EXPECT_TRUE(drive::click(window, "cmdHidden"));
    EXPECT_EQ(clicks, 101);
    EXPECT_EQ(drive::visibleControls(window), (Lines{"cmdHidden", "lblSaid", "lstItems", "txtName"}));
}

// A control hidden while it has the focus hands it to the next visible one in tab order
// (lstItems, txtName, cmdGo, going round), or to the window when none is left; a hidden
// button takes no key.
TEST(Contract, HidingTheFocusedControlHandsTheFocusOn) {
    Window window(kPlain);
    window.show();
    ASSERT_TRUE(drive::waitUntilActive(window));
    int clicks = 0;
    window.button("cmdGo").onClick([&] { ++clicks; });
    drive::focus(window, "cmdGo");
    drive::pressKey(drive::Key::Space);
    EXPECT_EQ(clicks, 1);
    window.button("cmdGo").setVisible(false);
    EXPECT_EQ(drive::focused(), "frmPlain/lstItems");
    drive::pressKey(drive::Key::Space);
    drive::pressKey(drive::Key::Enter);
    EXPECT_EQ(clicks, 1);
    window.textBox("txtName").setVisible(false);  // without the focus: it stays where it is
    EXPECT_EQ(drive::focused(), "frmPlain/lstItems");
    window.list("lstItems").setVisible(false);
    EXPECT_EQ(drive::focused(), "frmPlain/");
    window.button("cmdGo").setVisible(true);
    drive::pressTab();
    EXPECT_EQ(drive::focused(), "frmPlain/cmdGo");
}

// Tab follows the table's tab order, not the order the controls were made in, round and back,
// past a hidden control.
TEST(Contract, TabFollowsTheTabOrderRoundAndBackPastHiddenControls) {
    Window window(kPlain);
    window.show();
    ASSERT_TRUE(drive::waitUntilActive(window));
    EXPECT_EQ(drive::focused(), "frmPlain/lstItems");
    Lines visited;
    for (int press = 0; press < 3; ++press) {
        drive::pressTab();
        visited.push_back(drive::focused());
    }
    EXPECT_EQ(visited, (Lines{"frmPlain/txtName", "frmPlain/cmdGo", "frmPlain/lstItems"}));
    drive::pressTab(true);
    EXPECT_EQ(drive::focused(), "frmPlain/cmdGo");
    window.textBox("txtName").setVisible(false);
    drive::pressTab(true);
    EXPECT_EQ(drive::focused(), "frmPlain/lstItems");
}

// A window that hides with the focus leaves it to the window used before it, on the control
// that had it there.
TEST(Contract, AHiddenWindowLeavesTheFocusToTheWindowUsedBefore) {
    Window first(kPlain);
    Window second(kOther);
    first.show();
    ASSERT_TRUE(drive::waitUntilActive(first));
    drive::focus(first, "txtName");
    second.show();
    ASSERT_TRUE(drive::waitUntilActive(second));
    EXPECT_EQ(drive::focused(), "frmOther/lstItems");
    second.hide();
    ASSERT_TRUE(drive::waitUntilActive(first));
    EXPECT_EQ(drive::focused(), "frmPlain/txtName");
    second.show();
    ASSERT_TRUE(drive::waitUntilActive(second));
    first.hide();  // not the active one: the focus stays
    EXPECT_EQ(drive::focused(), "frmOther/lstItems");
}

// The player has gone to another program: a game window hidden meanwhile (a timer, a box
// answered) leaves the other program in front and does not pull the game over it.
TEST(Contract, AWindowHiddenWhileAnotherProgramHasTheFocusLeavesItThere) {
    Window first(kPlain);
    Window second(kOther);
    first.show();
    second.show();
    ASSERT_TRUE(drive::waitUntilActive(second));
    ASSERT_TRUE(drive::activateOtherProgram());
    second.hide();
    EXPECT_TRUE(drive::otherProgramActive());
    EXPECT_EQ(drive::focused(), "");
    first.hide();
    EXPECT_TRUE(drive::otherProgramActive());
    drive::closeOtherProgram();
}

// What a label shows is text, never markup: a player's show name with tags in it reads as typed.
TEST(Contract, LabelsShowTheirTextAsPlainText) {
    constexpr ControlSpec kLabels[] = {
        {.name = "lblPlain", .kind = ControlKind::Label, .place = {120, 120, 3000, 300}},
        {.name = "lblWraps", .kind = ControlKind::Label, .place = {120, 600, 3000, 600}, .wraps = true},
        {.name = "lblNews",
         .kind = ControlKind::Label,
         .place = {120, 1440, 3000, 600},
         .accessibleName = "News",
         .wraps = true,
         .announces = true},
    };
    Window window({"frmLabels", "Labels", {1500, 1500, 4500, 3600}, kLabels, {}});
    window.show();
    ASSERT_TRUE(drive::waitUntilExposed(window));
    // As markup these show nothing at all; as text, every character.
    const std::string markup = "<b></b><i></i>";
    for (const auto* name : {"lblPlain", "lblWraps", "lblNews"}) {
        window.label(name).setText(markup);
        drive::settle();
        EXPECT_EQ(drive::text(window, name), markup) << name;
        const auto place = drive::place(window, name);
        EXPECT_TRUE(drive::picture(window).inked(place, drive::background(window))) << name << " shows nothing";
    }
    EXPECT_EQ(drive::accessibleName(window, "lblPlain"), markup);
}

// With nothing picked a list has no current row: the first Down picks the first row. A pick
// made by key is kept when the focus comes back, and the next Down goes on from it.
TEST(Contract, TheFirstDownInAListWithNoPickPicksTheFirstRow) {
    Window window(kPlain);
    auto list = window.list("lstItems");
    list.appendAll(std::array{"Vexen", "JRZ", "Wrenfold"});
    window.show();
    ASSERT_TRUE(drive::waitUntilActive(window));
    EXPECT_EQ(drive::focused(), "frmPlain/lstItems");
    drive::pressKey(drive::Key::Down);
    EXPECT_EQ(list.text(), "Vexen");
    drive::pressTab();
    drive::focus(window, "lstItems");
    EXPECT_EQ(list.text(), "Vexen");
    drive::pressKey(drive::Key::Down);
    EXPECT_EQ(list.text(), "JRZ");
}

// Printed lines stand where the tab order names them while they are shown, take the focus
// when asked, and do nothing with Space or Enter.
TEST(Contract, PrintedLinesTakeTheFocusAndItsKeysDoNothing) {
    constexpr std::string_view order[] = {"cmdGo", kPrintedLines, "txtName"};
    const WindowSpec spec{.name = "frmPrinted",
                          .caption = "Printed",
                          .clientArea = {1500, 1500, 4500, 3600},
                          .controls = kControls,
                          .tabOrder = order};
    Window window(spec);
    int clicks = 0;
    window.button("cmdGo").onClick([&] { ++clicks; });
    window.show();
    ASSERT_TRUE(drive::waitUntilActive(window));
    window.focusPrintedLines();  // nothing printed: nothing to focus
    EXPECT_EQ(drive::focused(), "frmPrinted/cmdGo");
    drive::pressTab();
    EXPECT_EQ(drive::focused(), "frmPrinted/txtName");
    for (const char* line : {"Korvax Rampage", "Vexen def JRZ.", "by DQ"}) window.printLine(line);
    window.focusPrintedLines();
    EXPECT_EQ(drive::focused(), "frmPrinted/printedLines");
    for (auto key : {drive::Key::Space, drive::Key::Enter, drive::Key::Down}) drive::pressKey(key);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(drive::spokenLines(window), "Korvax Rampage\nVexen def JRZ.\nby DQ");
    drive::pressTab();
    EXPECT_EQ(drive::focused(), "frmPrinted/txtName");
    drive::focus(window, "cmdGo");
    drive::pressTab();
    EXPECT_EQ(drive::focused(), "frmPrinted/printedLines");
    window.clearPrintedLines();  // hidden with the focus: it hands the focus on
    EXPECT_EQ(drive::focused(), "frmPrinted/txtName");
    EXPECT_EQ(drive::spokenLines(window), "");
}

TEST(Contract, ListsKeepTheirOrderAndTellTheirPick) {
    Window window(kPlain);
    window.show();
    ASSERT_TRUE(drive::waitUntilActive(window));
    auto list = window.list("lstItems");
    for (const char* item : {"Vexen", "JRZ", "Wrenfold", "Vexen"}) list.append(item);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.selectedRow(), -1);
    // The list has the focus (it opens the tab order) but nothing is picked.
    EXPECT_EQ(drive::focused(), "frmPlain/lstItems");
    drive::pressTab();
    drive::focus(window, "lstItems");
    EXPECT_EQ(list.text(), "");

    drive::pick(window, "lstItems", 1);
    EXPECT_EQ(list.text(), "JRZ");
    EXPECT_EQ(list.selectedRow(), 1);
    list.removeRow(1);  // a middle row
    EXPECT_EQ(drive::items(window, "lstItems"), (Lines{"Vexen", "Wrenfold", "Vexen"}));
    EXPECT_EQ(list.text(), "");
    drive::pick(window, "lstItems", 2);
    drive::pick(window, "lstItems", -1);
    EXPECT_EQ(list.selectedRow(), -1);
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

// The player's picks are told; the program's own selection is shown but not told, and holds
// once the list is filled again.
TEST(Contract, APickIsToldAndTheProgramsSelectionIsNot) {
    Window window(kPlain);
    window.show();
    ASSERT_TRUE(drive::waitUntilActive(window));
    auto list = window.list("lstItems");
    for (const char* item : {"Vexen", "JRZ", "Wrenfold"}) list.append(item);
    int told = 0;
    list.onPick([&] { ++told; });
    drive::pick(window, "lstItems", 1);
    EXPECT_EQ(told, 1);
    list.clear();
    for (const char* item : {"Vexen", "JRZ", "Wrenfold"}) list.append(item);
    list.select(2);
    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_EQ(list.text(), "Wrenfold");
    list.select(-1);
    EXPECT_EQ(list.selectedRow(), -1);
    list.select(7);  // no such row: nothing picked
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_EQ(told, 1);
    drive::pick(window, "lstItems", 0);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(list.text(), "Vexen");
    // Rows set all at once replace the list, nothing picked, untold.
    list.setRows({"Wrenfold", "JRZ", "Vexen"});
    EXPECT_EQ(drive::items(window, "lstItems"), (Lines{"Wrenfold", "JRZ", "Vexen"}));
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_EQ(told, 2);
    drive::pick(window, "lstItems", 2);
    EXPECT_EQ(told, 3);
    // A row put in above the pick moves it down with its item, untold.
    list.insert(0, "Osmer Halvane");
    EXPECT_EQ(drive::items(window, "lstItems"), (Lines{"Osmer Halvane", "Wrenfold", "JRZ", "Vexen"}));
    EXPECT_EQ(list.selectedRow(), 3);
    EXPECT_EQ(list.text(), "Vexen");
    EXPECT_EQ(told, 3);
}

struct Pasted {
    const char* name;
    std::u16string pasted;
    std::string kept;  // UTF-8
};

std::u16string repeat16(const std::u16string& unit, int times) {
    std::u16string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

class TextBoxPaste : public ::testing::TestWithParam<Pasted> {};

// The text box takes what is pasted up to its limit, reports every change with its whole text,
// and never keeps half a character.
TEST_P(TextBoxPaste, IsTakenAndReported) {
    const auto& row = GetParam();
    Window window(kPlain);
    window.show();
    std::vector<std::string> changes;
    window.textBox("txtName").onChange([&](const std::string& text) { changes.push_back(text); });
    drive::paste(window, "txtName", row.pasted);
    EXPECT_EQ(window.textBox("txtName").text(), row.kept);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), row.kept);
    EXPECT_EQ(drive::shownTip(),
              row.pasted.size() <= static_cast<std::size_t>(kNameLimit) ? "" : textBoxCutNotice(kNameLimit));
}

const std::string kEmoji = "\xF0\x9F\xA4\xBC";  // 🤼, two UTF-16 code units

INSTANTIATE_TEST_SUITE_P(
    Texts, TextBoxPaste,
    ::testing::Values(Pasted{"HundredThousandCharacters", std::u16string(100000, u'W'), std::string(kNameLimit, 'W')},
                      Pasted{"EmojiPastTheLimit", repeat16(u"\U0001F93C", 1000),
                             [] {
                                 std::string kept;
                                 for (int i = 0; i < kNameLimit / 2; ++i) kept += kEmoji;
                                 return kept;
                             }()},
                      Pasted{"RightToLeft", u"ليلة المصارعة הלילה הגדול", "ليلة المصارعة הלילה הגדול"},
                      // UTF-8 cannot hold a lone surrogate: the game sees U+FFFD in its place.
                      Pasted{"LoneSurrogates", std::u16string(1, char16_t(0xD800)) + u"lone" + char16_t(0xDC00),
                             "\xEF\xBF\xBDlone\xEF\xBF\xBD"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Contract, TheTextBoxReportsEditsButNotItsInitialText) {
    Window window(kPlain);
    window.show();
    std::vector<std::string> changes;
    window.textBox("txtName").onChange([&](const std::string& text) { changes.push_back(text); });
    EXPECT_EQ(window.textBox("txtName").text(), "Text1");
    drive::typeKeys(window, "txtName", "ab");
    drive::pressBackspace(window, "txtName");
    EXPECT_EQ(changes, (Lines{"Text1a", "Text1ab", "Text1a"}));
}

TEST(Contract, PrintedLinesKeepTheirLinesAndWrapALongOne) {
    Window window(kPlain);
    window.show();
    ASSERT_TRUE(drive::waitUntilExposed(window));
    window.button("cmdGo").setVisible(false);
    window.printLine("Show ratings;");
    window.printLine("");
    const std::string wide(400, 'W');  // far wider than the window
    window.printLine(wide);
    EXPECT_EQ(window.printedLines(), (Lines{"Show ratings;", "", wide}));
    const auto picture = drive::picture(window);
    const auto ink = drive::background(window);
    // The wide line goes on below its first row rather than off the window's edge.
    EXPECT_TRUE(picture.inked({0, 28, 6, 12}, ink));
    EXPECT_TRUE(picture.inked({0, 40, 6, 12}, ink));
    window.clearPrintedLines();
    EXPECT_TRUE(window.printedLines().empty());
}

TEST(Contract, ClosingThroughTheFrameHidesOrEndsAsDeclared) {
    Window plain(kPlain);
    plain.show();
    plain.list("lstItems").append("kept");
    drive::closeThroughFrame(plain);
    EXPECT_FALSE(plain.visible());
    plain.show();
    EXPECT_EQ(drive::items(plain, "lstItems"), Lines{"kept"});

    Window ending(kWithMenu);
    ending.show();
    EXPECT_EQ(drive::runUntilEnd([&] { drive::closeThroughFrame(ending); }), 0);
    EXPECT_FALSE(ending.visible());
    EXPECT_FALSE(plain.visible());  // ending the program closes every window
}

TEST(Contract, MenuItemsDeliverTheirClick) {
    Window window(kWithMenu);
    window.show();
    int chosen = 0;
    window.menuItem("Quit").onClick([&] { ++chosen; });
    drive::chooseMenuItem(window, "Quit");
    EXPECT_EQ(chosen, 1);
}

// A handler that throws must not take the program down: the player is told, and the next
// click is handled as usual.
TEST(Contract, AThrowingHandlerIsToldAndTheProgramGoesOn) {
    DialogScript dialogs;
    Window window(kPlain);
    window.show();
    int clicks = 0;
    window.button("cmdGo").onClick([&] {
        ++clicks;
        if (clicks == 1) throw std::runtime_error("the card model refused");
        if (clicks == 2) throw 42;
    });
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(drive::click(window, "cmdGo"));
    EXPECT_EQ(clicks, 3);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].icon, BoxIcon::Warning);
    EXPECT_NE(dialogs.boxes[0].prompt.find("the card model refused"), std::string::npos) << dialogs.boxes[0].prompt;
    EXPECT_NE(dialogs.boxes[1].prompt.find("unknown error"), std::string::npos) << dialogs.boxes[1].prompt;
}

TEST(Contract, BoxesWithoutATitleCarryTheProgramsTitle) {
    DialogScript dialogs;
    messageBox("Hello");
    EXPECT_EQ(applicationTitle(), "Korvax Zuzizidu");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "");  // the answerer sees what the game passed
}

}  // namespace

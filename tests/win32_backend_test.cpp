// What only the Win32 backend does, tested on its real windows and boxes: common controls 6
// are switched on by the program itself once the greeting is answered, so the greeting box
// does not wait for comctl32 to load, and everything after it has them; the notice of a cut
// paste is a balloon of the window's own.
#include "toolkit/dialogs.h"
#include "toolkit/testing/driver.h"
#include "toolkit/win32/native.h"
#include "toolkit/window.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

namespace drive = korvax::toolkit::testing;
using namespace korvax::toolkit;

namespace {

constexpr ControlSpec kControls[] = {{.name = "cmdGo", .kind = ControlKind::Button, .caption = "Go",
.tooltip = "Go on", .place = {120, 120, 1500, 450}}};
constexpr const char* kTabOrder[] = {"cmdGo"};
constexpr WindowSpec kSpec{"frmTips", "Tips", {1500, 1500, 4500, 3600}, kControls, kTabOrder};

constexpr ControlSpec kBoxes[] = {
    {.name = "txtName", .kind = ControlKind::TextBox, .place = {120, 120, 3000, 375}},
    {.name = "txtOther", .kind = ControlKind::TextBox, .place = {120, 720, 3000, 375}},
};
constexpr const char* kBoxOrder[] = {"txtName", "txtOther"};
constexpr WindowSpec kBoxSpec{"frmBoxes", "Boxes", {1500, 1500, 4500, 3600}, kBoxes, kBoxOrder};

// Only a button of common controls 6 answers the question of its ideal size.
bool isCommonControls6(HWND button) {
    SIZE ideal{};
    return button != nullptr && SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) != FALSE;
}

// The first button of the box of ours that is up now.
HWND buttonOfShownBox() {
    HWND box = GetActiveWindow();
    return box != nullptr ? FindWindowExW(box, nullptr, L"Button", nullptr) : nullptr;
}

TEST(Win32Backend, CommonControlsSixComeAfterTheGreetingForTheNameBoxAndEveryWindow) {
    ASSERT_EQ(GetModuleHandleW(L"comctl32.dll"), nullptr) << "comctl32 was loaded before anything was shown";

    bool greetingLoadedThem = true;
    bool greetingButtonIs6 = true;
    drive::onNextRealBox([&] {
        greetingLoadedThem = GetModuleHandleW(L"comctl32.dll") != nullptr;
        greetingButtonIs6 = isCommonControls6(buttonOfShownBox());
    });
    messageBox("Korvax Zuzizidu by Hollowquill", "Welcome to Korvax Zuzizidu!");
    EXPECT_FALSE(greetingLoadedThem);
    EXPECT_FALSE(greetingButtonIs6);

    bool nameBoxButtonIs6 = false;
    drive::onNextRealBox([&] { nameBoxButtonIs6 = isCommonControls6(buttonOfShownBox()); });
    EXPECT_EQ(inputBox("What is your name?", "Sign on the dotted line for Korvax!"), "");
    EXPECT_TRUE(nameBoxButtonIs6);

    Window window(kSpec);
    window.show();
    EXPECT_TRUE(isCommonControls6(FindWindowExW(window.native().hwnd, nullptr, L"Button", nullptr)));
    EXPECT_EQ(drive::tooltip(window, "cmdGo"), "Go on");

    // A box after the windows have come is drawn with them too.
    bool farewellButtonIs6 = false;
    drive::onNextRealBox([&] { farewellButtonIs6 = isCommonControls6(buttonOfShownBox()); });
    messageBox("Thanks for playing!", "Korvax Zuzizidu");
    EXPECT_TRUE(farewellButtonIs6);
}

// The notice is on screen under the box, and goes when the player edits the text, leaves the
// box or the window goes.
TEST(Win32Backend, TheNoticeOfACutPasteStaysUntilThePlayerMovesOn) {
    const std::string notice = korvax::toolkit::textBoxCutNotice();
    Window window(kBoxSpec);
    window.show();
    ASSERT_TRUE(drive::waitUntilExposed(window));

    drive::paste(window, "txtName", std::string(600, 'x'));
    EXPECT_EQ(drive::shownTip(), notice);
    RECT balloon{}, box{};
    GetWindowRect(window.native().cutNotice(), &balloon);
    GetWindowRect(FindWindowExW(window.native().hwnd, nullptr, L"Edit", nullptr), &box);
    EXPECT_GE(balloon.top, box.bottom - 1) << "the notice covers the box";
    drive::pressBackspace(window, "txtName");
    EXPECT_EQ(drive::shownTip(), "");

    // A key typed at the limit is refused with the notice, and the next edit takes it away.
    drive::typeKeys(window, "txtName", "ab");
    EXPECT_EQ(drive::shownTip(), notice);
    drive::settle();
    drive::pressBackspace(window, "txtName");
    EXPECT_EQ(drive::shownTip(), "");

    drive::paste(window, "txtName", std::string(600, 'y'));
    EXPECT_EQ(drive::shownTip(), notice);
    drive::focus(window, "txtOther");
    EXPECT_EQ(drive::shownTip(), "");

    drive::paste(window, "txtName", std::string(600, 'z'));
    EXPECT_EQ(drive::shownTip(), notice);
    window.hide();
    EXPECT_EQ(drive::shownTip(), "");
}

}  // namespace

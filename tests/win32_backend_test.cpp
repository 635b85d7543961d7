// What only the Win32 backend does, tested on its real windows and boxes: common controls 6
// are switched on by the program itself once the greeting is answered, so the greeting box
// does not wait for comctl32 to load, and everything after it has them.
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

constexpr ControlSpec kControls[] = {{"cmdGo", ControlKind::Button, "Go", "Go on", {120, 120, 1500, 450}}};
constexpr const char* kTabOrder[] = {"cmdGo"};
constexpr WindowSpec kSpec{"frmTips", "Tips", {1500, 1500, 4500, 3600}, kControls, kTabOrder};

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

}  // namespace

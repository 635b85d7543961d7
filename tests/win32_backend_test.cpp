// What only the Win32 backend does, tested on its real windows and boxes: common controls 6,
// through the application manifest, from the greeting box on; the notice of a cut paste is a
// balloon of the window's own; what Active Accessibility reads; the program's resources.
#include "support/dialog_script.h"
#include "temp_folder.h"
#include "toolkit/dialogs.h"
#include "toolkit/testing/driver.h"
#include "toolkit/win32/native.h"
#include "toolkit/window.h"
#include "windows/title.h"

#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace drive = korvax::toolkit::testing;
using namespace korvax::toolkit;

namespace {

constexpr ControlSpec kControls[] = {{.name = "cmdGo",
                                      .kind = ControlKind::Button,
                                      .caption = "Go",
                                      .tooltip = "Go on",
                                      .place = {120, 120, 1500, 450}}};
constexpr std::string_view kTabOrder[] = {"cmdGo"};
constexpr WindowSpec kSpec{.name = "frmTips",
                           .caption = "Tips",
                           .clientArea = {1500, 1500, 4500, 3600},
                           .controls = kControls,
                           .tabOrder = kTabOrder};

constexpr int kBoxLimit = 250;
constexpr ControlSpec kBoxes[] = {
    {.name = "txtName", .kind = ControlKind::TextBox, .place = {120, 120, 3000, 375}, .maxLength = kBoxLimit},
    {.name = "txtOther", .kind = ControlKind::TextBox, .place = {120, 720, 3000, 375}, .maxLength = kBoxLimit},
};
constexpr std::string_view kBoxOrder[] = {"txtName", "txtOther"};
constexpr WindowSpec kBoxSpec{.name = "frmBoxes",
                              .caption = "Boxes",
                              .clientArea = {1500, 1500, 4500, 3600},
                              .controls = kBoxes,
                              .tabOrder = kBoxOrder};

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

TEST(Win32Backend, CommonControlsSixFromTheGreetingOnForEveryBoxAndWindow) {
    ASSERT_EQ(GetModuleHandleW(L"comctl32.dll"), nullptr) << "comctl32 was imported, not loaded when needed";

    bool greetingButtonIs6 = false;
    drive::onNextRealBox([&] { greetingButtonIs6 = isCommonControls6(buttonOfShownBox()); });
    messageBox("Korvax Zuzizidu by Hollowquill", "Welcome to Korvax Zuzizidu!");
    EXPECT_TRUE(greetingButtonIs6);

    bool nameBoxButtonIs6 = false;
    drive::onNextRealBox([&] { nameBoxButtonIs6 = isCommonControls6(buttonOfShownBox()); });
    EXPECT_EQ(inputBox("What is your name?", "Sign on the dotted line for Korvax!", kBoxLimit), "");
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
    const std::string notice = korvax::toolkit::textBoxCutNotice(kBoxLimit);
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

// ---- What a screen reader reads through Active Accessibility (oleacc), as Wine answers it.

std::string said(BSTR text) {
    std::string utf = text != nullptr ? korvax::toolkit::toUtf8(std::wstring_view(text, SysStringLen(text))) : "";
    SysFreeString(text);
    return utf;
}

// One line an object, its children indented below it: [role] "name" value.
void describe(IAccessible* object, VARIANT child, int depth, std::string& out) {
    BSTR name = nullptr, value = nullptr;
    VARIANT role{};
    object->get_accName(child, &name);
    object->get_accValue(child, &value);
    object->get_accRole(child, &role);
    wchar_t roleText[64] = L"";
    if (role.vt == VT_I4) GetRoleTextW(static_cast<DWORD>(role.lVal), roleText, 64);
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + "[" + korvax::toolkit::toUtf8(roleText) + "] \"" +
           said(name) + "\"";
    if (const std::string shown = said(value); !shown.empty()) out += " value: \"" + shown + "\"";
    out += "\n";
    if (child.lVal != CHILDID_SELF) return;
    long count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0) return;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long got = 0;
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &got))) return;
    for (long i = 0; i < got; ++i) {
        VARIANT& each = children[static_cast<std::size_t>(i)];
        if (each.vt == VT_DISPATCH && each.pdispVal != nullptr) {
            IAccessible* inner = nullptr;
            if (SUCCEEDED(each.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&inner)))) {
                VARIANT self{};
                self.vt = VT_I4;
                self.lVal = CHILDID_SELF;
                // Only what is on screen, as a screen reader walks it. A child window's object
                // stands for the window; what it shows is the window's client object.
                HWND shown = nullptr;
                if (SUCCEEDED(WindowFromAccessibleObject(inner, &shown)) && shown != nullptr) {
                    IAccessible* client = nullptr;
                    if (IsWindowVisible(shown) && SUCCEEDED(AccessibleObjectFromWindow(
                                                      shown, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                      reinterpret_cast<void**>(&client)))) {
                        describe(client, self, depth + 1, out);
                        client->Release();
                    }
                } else {
                    describe(inner, self, depth + 1, out);
                }
                inner->Release();
            }
        } else if (each.vt == VT_I4 && depth < 3) {
            describe(object, each, depth + 1, out);
        }
        VariantClear(&each);
    }
}

std::string tree(korvax::toolkit::Window& window) {
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window.native().hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&client))))
        return {};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    std::string out = drive::caption(window) + "\n";
    describe(client, self, 1, out);
    client->Release();
    return out;
}

// The windows after a card is run, a meeting held and a proposal made, as Active
// Accessibility shows them: the printed lines and the show-name box's name are in the tree.
TEST(Win32Accessibility, EveryWindowAfterACardIsRun) {
    korvax::card::RatingSource source;
    TempFolder folder;
    DialogScript dialogs;
    const auto title = korvax::windows::startUp({folder.path() / "shows.txt", source, 2});
    ASSERT_TRUE(drive::click(title->window(), "cmdRun"));
    auto& generator = title->cardGenerator().get()->window();
    const std::string booking = tree(generator);
    EXPECT_NE(booking.find("[text] \"Show Name\" value: \"Text1\""), std::string::npos) << booking;
    ASSERT_TRUE(drive::click(generator, "cmdset6"));
    ASSERT_TRUE(drive::click(generator, "cmdRunCard"));
    const std::string report = tree(generator);
    EXPECT_NE(report.find("Korvax  5.81472367048264 \r\nDraymor  5.13547694683075 \""), std::string::npos) << report;
    ASSERT_TRUE(drive::click(title->window(), "cmdBusiness"));
    auto& business = title->business().get()->window();
    ASSERT_TRUE(drive::click(business, "cmdMeeting"));
    auto& meeting = title->business().get()->meeting().get()->window();
    ASSERT_TRUE(drive::click(meeting, "cmdstart"));
    ASSERT_TRUE(drive::click(business, "cmdStoryline"));
    auto& stories = title->business().get()->storylines().get()->window();
    ASSERT_TRUE(drive::click(stories, "cmdGenerate"));
    const std::string told = tree(meeting) + tree(stories);
    EXPECT_NE(told.find("Assistant Booker\r\nWe need some new angles."), std::string::npos) << told;
    EXPECT_NE(told.find(". From the roster: "), std::string::npos) << told;  // the proposal: no card gave one

    std::filesystem::create_directories(KORVAX_SCREENS_DIR);
    std::ofstream(std::filesystem::path(KORVAX_SCREENS_DIR) / "accessibility-wine.txt")
        << booking << report << tree(meeting) << tree(business) << tree(stories) << tree(title->window());
}

// What a screen reader hears of focus and changes: the window events the game raises, kept as
// they come (an out-of-context hook, called from the message loop the driver runs).
struct HeardEvent {
    DWORD event;
    HWND hwnd;
    LONG object;
};
std::vector<HeardEvent>& heard() {
    static std::vector<HeardEvent> events;
    return events;
}
void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG, DWORD, DWORD) {
    heard().push_back({event, hwnd, object});
}
bool raised(DWORD event, HWND hwnd) {
    return std::any_of(heard().begin(), heard().end(), [&](const HeardEvent& e) {
        return e.event == event && e.hwnd == hwnd && e.object == OBJID_CLIENT;
    });
}

// After Run Card and after Start Meeting the focus is on the printed lines, a text object whose
// value holds every line, as Narrator and NVDA read it: the object the last focus event names.
TEST(Win32Accessibility, TheFocusGoesToTheResultsAndTheMeetingAsText) {
    korvax::card::RatingSource source;
    TempFolder folder;
    DialogScript dialogs;
    const auto title = korvax::windows::startUp({folder.path() / "shows.txt", source, 2});
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, hear, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    ASSERT_TRUE(drive::click(title->window(), "cmdRun"));
    auto& generator = title->cardGenerator().get()->window();
    ASSERT_TRUE(drive::waitUntilActive(generator));
    ASSERT_TRUE(drive::click(title->window(), "cmdBusiness"));
    auto& business = title->business().get()->window();
    ASSERT_TRUE(drive::click(business, "cmdMeeting"));
    auto& meeting = title->business().get()->meeting().get()->window();

    struct Case {
        Window* window;
        std::function<void()> act;
        const char* name;
        std::size_t lines;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {&generator,
         [&] {
             ASSERT_TRUE(drive::click(generator, "cmdset6"));
             ASSERT_TRUE(drive::click(generator, "cmdRunCard"));
         },
         "Show results", 21, "", "Draymor  5.13547694683075 "},  // a show with no name yet
        {&meeting, [&] { ASSERT_TRUE(drive::click(meeting, "cmdstart")); }, "Meeting notes", 8, "Assistant Booker",
         "We need to catch up to the Draymor in the ratings, you have one year to ensure that this happens"},
    };
    for (const auto& [window, act, name, lines, first, last] : cases) {
        window->show();
        ASSERT_TRUE(drive::waitUntilActive(*window));
        heard().clear();
        act();
        drive::settle();
        HWND printed = window->native().printedLines();
        EXPECT_EQ(GetFocus(), printed) << name;
        EXPECT_TRUE(raised(EVENT_OBJECT_FOCUS, printed)) << name;
        EXPECT_TRUE(raised(EVENT_OBJECT_VALUECHANGE, printed)) << name;
        const auto focus = std::find_if(heard().rbegin(), heard().rend(),
                                        [](const HeardEvent& e) { return e.event == EVENT_OBJECT_FOCUS; });
        ASSERT_NE(focus, heard().rend()) << name;
        IAccessible* object = nullptr;
        VARIANT child{};
        ASSERT_TRUE(SUCCEEDED(
            AccessibleObjectFromEvent(focus->hwnd, static_cast<DWORD>(focus->object), CHILDID_SELF, &object, &child)));
        BSTR spokenName = nullptr, value = nullptr;
        VARIANT role{}, state{};
        object->get_accName(child, &spokenName);
        object->get_accValue(child, &value);
        object->get_accRole(child, &role);
        object->get_accState(child, &state);
        object->Release();
        EXPECT_EQ(said(spokenName), name);
        EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT) << name;
        EXPECT_TRUE((state.lVal & STATE_SYSTEM_READONLY) != 0) << name;
        std::vector<std::string> rows;
        std::string text = said(value);
        for (std::size_t at = 0;;) {
            const std::size_t end = text.find("\r\n", at);
            rows.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 2;
        }
        ASSERT_EQ(rows.size(), lines) << text;
        EXPECT_EQ(rows.front(), first);
        EXPECT_EQ(rows.back(), last);
    }
    // A new text of the storyline tool's status is a live region's change.
    ASSERT_TRUE(drive::click(business, "cmdStoryline"));
    auto& stories = title->business().get()->storylines().get()->window();
    heard().clear();
    ASSERT_TRUE(drive::click(stories, "cmdEndStory"));
    drive::settle();
    HWND status = nullptr;
    for (const auto& entry : stories.core().controls.entries())
        if (entry.name == "lblStoryStatus") status = entry.control->hwnd;
    EXPECT_TRUE(raised(0x8019 /* EVENT_OBJECT_LIVEREGIONCHANGED */, status));
    UnhookWinEvent(hook);
}

}  // namespace

namespace {

// ---- The program's resources as Explorer reads them.

std::string versionValue(const std::vector<char>& info, const wchar_t* name) {
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) return {};
    return korvax::toolkit::toUtf8(std::wstring_view(static_cast<const wchar_t*>(value), length - 1));
}

TEST(Win32Resources, VersionInformationNamesTheGameItsMakerAndVersion) {
    wchar_t self[MAX_PATH] = L"";
    ASSERT_NE(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    std::vector<char> info(GetFileVersionInfoSizeW(self, nullptr));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(self, 0, static_cast<DWORD>(info.size()), info.data()));
    const std::pair<const wchar_t*, std::string> expected[] = {
        {L"ProductName", "Korvax Zuzizidu"},
        {L"FileDescription", "Korvax Zuzizidu"},  // Task Manager's name for the program
        {L"CompanyName", "Hollowquill"},
        {L"FileVersion", KORVAX_VERSION},
        {L"ProductVersion", KORVAX_VERSION},
        {L"OriginalFilename", "korvax-zuzizidu.exe"},
        {L"LegalCopyright", "Copyright 2026 the Korvax Zuzizidu developers; MIT licence"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(versionValue(info, name), value) << korvax::toolkit::toUtf8(name);
}

// The icon holds every size Windows shows it at, the largest compressed as PNG.
TEST(Win32Resources, TheIconHasEverySizeWindowsAsksFor) {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    const auto* group = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
    const int count = group[4] | (group[5] << 8);
    std::vector<int> sizes;
    for (int i = 0; i < count; ++i) {
        const BYTE* entry = group + 6 + i * 14;  // width, height, colours, reserved, planes, bits, bytes, id
        sizes.push_back(entry[0] == 0 ? 256 : entry[0]);
        if (entry[0] != 0) continue;
        const WORD id = static_cast<WORD>(entry[12] | (entry[13] << 8));
        HRSRC image = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3));  // RT_ICON
        ASSERT_NE(image, nullptr);
        const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, image)));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes) + 1, 3), "PNG");
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

}  // namespace

namespace {

// ---- Dots per inch.

constexpr FontSpec kBig{"MS Sans Serif", 24};
constexpr ControlSpec kPlaced[] = {
    {.name = "Label1",
     .kind = ControlKind::Label,
     .caption = "Korvax Zuzizidu",
     .place = {1680, 240, 3495, 735},
     .font = &kBig},
    {.name = "cmdRun", .kind = ControlKind::Button, .caption = "Run new Card", .place = {1680, 1320, 3135, 1095}},
    {.name = "List1", .kind = ControlKind::List, .place = {240, 5160, 2175, 2400}},
    {.name = "txtName", .kind = ControlKind::TextBox, .place = {2640, 3720, 2175, 375}, .maxLength = kBoxLimit},
};
constexpr std::string_view kPlacedOrder[] = {"cmdRun", "List1", "txtName"};
constexpr MenuItemSpec kExit[] = {{"Exit", "Exit"}};
constexpr MenuSpec kFile[] = {{"File", "File", kExit}};
constexpr WindowSpec kPlacedSpec{.name = "frmPlaced",
                                 .caption = "Placed",
                                 .clientArea = {1980, 2610, 6585, 6000},
                                 .controls = kPlaced,
                                 .tabOrder = kPlacedOrder,
                                 .menus = kFile};

int at(int twips, int dpi) { return MulDiv(twips, dpi, 1440); }

void expectAtTwips(Window& window, int dpi) {
    const PixelRect client = drive::clientArea(window);
    EXPECT_EQ(client.width, at(kPlacedSpec.clientArea.width, dpi)) << dpi;
    EXPECT_EQ(client.height, at(kPlacedSpec.clientArea.height, dpi)) << dpi;
    for (const auto& row : kPlaced)
        EXPECT_EQ(drive::place(window, row.name), (PixelRect{at(row.place.left, dpi), at(row.place.top, dpi),
                                                             at(row.place.width, dpi), at(row.place.height, dpi)}))
            << row.name << " at " << dpi << " dpi";
    EXPECT_EQ(drive::labelLook(window, "Label1").points, 24) << dpi;
}

// A window moved to a monitor of 120, 144 or 192 dpi (and back to 96), as Windows moves it
// under per-monitor awareness: it takes the rectangle suggested, every control goes back to its
// twips there, the client area keeps its size in twips, and fonts keep their points.
TEST(Win32Dpi, EveryControlGoesBackToItsTwipsOnAnotherMonitor) {
    Window window(kPlacedSpec);
    window.show();
    HWND hwnd = window.native().hwnd;
    expectAtTwips(window, window.native().dpi());
    for (int dpi : {120, 144, 192, 96}) {
        RECT frame{};
        GetWindowRect(hwnd, &frame);
        // What Windows suggests: the window where it was, its frame around the new client size.
        RECT suggested{0, 0, at(kPlacedSpec.clientArea.width, dpi), at(kPlacedSpec.clientArea.height, dpi)};
        AdjustWindowRectEx(&suggested, WS_OVERLAPPEDWINDOW, TRUE, WS_EX_CONTROLPARENT);
        OffsetRect(&suggested, frame.left - suggested.left, frame.top - suggested.top);
        SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        RECT moved{};
        GetWindowRect(hwnd, &moved);
        EXPECT_EQ(moved.left, suggested.left) << dpi;
        EXPECT_EQ(moved.top, suggested.top) << dpi;
        expectAtTwips(window, dpi);
    }
}

}  // namespace

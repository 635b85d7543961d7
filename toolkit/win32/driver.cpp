// The test driver over Win32: the messages a click, a pick or a key press sends, delivered to
// the real controls, and pictures taken from the screen.
#include "toolkit/testing/driver.h"
#include "toolkit/program.h"
#include "toolkit/win32/accessibility_library.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/png.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace korvax::toolkit::testing {

using backend::NativeControl;
using backend::NativeWindow;

namespace {

// Declared ahead because draw and pressKey use it before its definition below.
void settleAll();

using backend::listRow;
using backend::windowText;

NativeControl& control(Window& window, std::string_view name) { return window.core().controls.anyControl(name); }

// Every window of the program, whatever its order.
std::vector<NativeWindow*> allWindows() {
    std::vector<NativeWindow*> windows;
    // The native side of each window is reached through the toolkit's list of windows.
    for (auto* core : korvax::toolkit::detail::windowsByUse()) windows.push_back(&core->window.native());
    return windows;
}
HWND hwndOf(Window& window, std::string_view name) { return control(window, name).hwnd; }

// The text a tooltip control holds for one of its tools; empty for a tool it does not have.
std::string tipText(HWND tooltips, TTTOOLINFOW tool) {
    // The buffer bounds a tip at 1023 characters. With no tooltip control it stays empty and the
    // answer is the empty string.
    wchar_t text[1024] = {};
    tool.lpszText = text;
    if (tooltips != nullptr) SendMessageW(tooltips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return toUtf8(text);
}

HFONT fontOf(HWND hwnd) { return reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)); }

void notifyParent(HWND control, WORD code) {
    // Builds the WM_COMMAND a control sends: its ID and notification code in wParam, its handle in
    // lParam.
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

// Draws a window (a frame's client area, or a whole box) into a picture, as the screen shows
// it: brought to the front and painted first. (PrintWindow would not need the screen, but
// Wine's leaves the child controls out.)
Picture draw(HWND hwnd, bool clientOnly) {
    // The window is brought to the top without activation, since the pixels come from the screen
    // and anything over it would be copied too.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Frame and children are invalidated and painted at once, then pending messages are run so
    // nothing is left half drawn.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    settleAll();
    RECT area{};
    // The client rectangle's two corners are mapped to the screen. A whole box's window rectangle
    // is already in screen coordinates.
    if (clientOnly) {
        GetClientRect(hwnd, &area);
        MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&area), 2);
    } else {
        GetWindowRect(hwnd, &area);
    }
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes a top-down DIB, so row 0 of the bits is the top row, as Picture
    // wants.
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // Makes sure the BitBlt has written the DIB before its bits are read through the pointer.
    GdiFlush();
    Picture picture{width, height, {}};
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    picture.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The top byte, unused in a BI_RGB DIB, is cleared so pictures compare by colour only, e.g.
    // 0xFFF0F0F0 becomes 0x00F0F0F0.
    for (auto& pixel : picture.pixels) pixel &= 0xffffffu;
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return picture;
}

// A message or input box of ours on screen: a visible dialog of this thread.
HWND shownBox() {
    HWND found = nullptr;
    // Walks this thread's top-level windows and stops at the first visible one of the dialog class
    // #32770, which message boxes and DialogBoxIndirectParamW both use.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM result) -> BOOL {
            wchar_t type[16] = {};
            GetClassNameW(hwnd, type, 16);
            if (IsWindowVisible(hwnd) && lstrcmpW(type, L"#32770") == 0) {
                *reinterpret_cast<HWND*>(result) = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Holds the action runUntilEnd gives its first timer, since a timer callback carries no user data.
std::function<void()>& pendingAction() {
    static std::function<void()> action;
    return action;
}

}  // namespace

bool click(Window& window, std::string_view name) {
    // Only a button can be clicked. An unknown name, another kind, or a hidden or disabled button
    // gives false and sends nothing.
    const auto* found = window.core().controls.findControl(name);
    if (found == nullptr || found->kind != ControlKind::Button) return false;
    HWND button = found->control->hwnd;
    if (!IsWindowVisible(button) || !IsWindowEnabled(button)) return false;
    SendMessageW(button, BM_CLICK, 0, 0);
    return true;
}

void pick(Window& window, std::string_view name, int row) {
    HWND list = hwndOf(window, name);
    SetFocus(list);
    SendMessageW(list, LB_SETCURSEL, row >= 0 ? static_cast<WPARAM>(row) : static_cast<WPARAM>(-1), 0);
    // LB_SETCURSEL raises no LBN_SELCHANGE, so the owner is told here as a click would tell it. A
    // negative row is sent as -1, which unselects.
    notifyParent(list, LBN_SELCHANGE);
}

void paste(Window& window, std::string_view name, std::u16string_view text) {
    HWND box = hwndOf(window, name);
    SetFocus(box);
    // Copied one code unit at a time; on Windows both types are UTF-16 units, so lone surrogates
    // pass through unchanged.
    const std::wstring utf16(text.begin(), text.end());
    SendMessageW(box, EM_SETSEL, 0, -1);
    // The whole text is selected by 0 to -1, then replaced. TRUE lets the edit record an undo.
    SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(utf16.c_str()));
}

void typeKeys(Window& window, std::string_view name, std::string_view text) {
    HWND box = hwndOf(window, name);
    SetFocus(box);
    const int end = GetWindowTextLengthW(box);
    // Both selection ends are the text's length, e.g. 5 for "hello", so the keys append.
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
    // The cast to unsigned char keeps a Latin-1 byte such as 0xE9 at 0xE9 instead of making it
    // negative.
    for (char c : text) SendMessageW(box, WM_CHAR, static_cast<unsigned char>(c), 0);
}

void pressBackspace(Window& window, std::string_view name) {
    HWND box = hwndOf(window, name);
    SetFocus(box);
    // A VK_BACK character is what the backspace key delivers to an edit.
    SendMessageW(box, WM_CHAR, VK_BACK, 0);
}

void chooseMenuItem(Window& window, std::string_view name) {
    const int id = window.core().controls.control(name, ControlKind::MenuItem).id;
    // A menu choice reaches the frame as WM_COMMAND with the item's ID, code 0 and no control
    // handle.
    SendMessageW(window.native().hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// SC_CLOSE takes the close box's path through the frame's own handling.
void closeThroughFrame(Window& window) { SendMessageW(window.native().hwnd, WM_SYSCOMMAND, SC_CLOSE, 0); }

std::string text(Window& window, std::string_view name) { return toUtf8(windowText(hwndOf(window, name))); }

std::vector<std::string> items(Window& window, std::string_view name) {
    HWND list = hwndOf(window, name);
    std::vector<std::string> texts;
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    // Reads rows 0 to count minus one. An LB_ERR count of -1 reads none.
    for (LRESULT i = 0; i < count; ++i) texts.push_back(toUtf8(listRow(list, static_cast<int>(i))));
    return texts;
}

std::string caption(Window& window) { return toUtf8(windowText(window.native().hwnd)); }
// What the window's tooltip control holds for the control: a tip it refused is no tip.
std::string tooltip(Window& window, std::string_view name) {
    // The control's handle serves as its tool's ID under the frame.
    return tipText(window.native().tooltips(),
                   backend::toolOf(window.native().hwnd, reinterpret_cast<UINT_PTR>(hwndOf(window, name))));
}
namespace {

// What Active Accessibility says of a window's client object: its name, or its value.
enum class Told { Name, Value, Description };

// Asks oleacc for the client object as an assistive tool does, so what Described answers is what
// is read. An incomplete library or a failed call gives the empty string.
std::string told(HWND hwnd, Told what) {
    const auto& library = backend::accessibilityLibrary();
    IAccessible* object = nullptr;
    if (!library.complete() ||
        FAILED(library.objectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object))))
        return {};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    const HRESULT result = what == Told::Value         ? object->get_accValue(self, &text)
                           : what == Told::Description ? object->get_accDescription(self, &text)
                                                       : object->get_accName(self, &text);
    object->Release();
    std::string said =
        SUCCEEDED(result) && text != nullptr ? toUtf8(std::wstring_view(text, library.stringLength(text))) : "";
    library.freeString(text);
    return said;
}

}  // namespace

std::string accessibleName(Window& window, std::string_view name) { return told(hwndOf(window, name), Told::Name); }
std::string accessibleDescription(Window& window, std::string_view name) {
    return told(hwndOf(window, name), Told::Description);
}

std::string spokenLines(Window& window) {
    HWND printed = window.native().printedLines();
    // A hidden printed-lines control says nothing, and the empty string is returned without
    // asking.
    if (!IsWindowVisible(printed)) return {};
    std::string lines = told(printed, Told::Value);
    // Carriage returns are dropped so the lines end with \n alone, e.g. "a\r\nb" becomes "a\nb".
    std::erase(lines, '\r');
    return lines;
}

PixelRect clientArea(Window& window) {
    RECT client{};
    GetClientRect(window.native().hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(window.native().hwnd, &origin);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    return {origin.x, origin.y, client.right, client.bottom};
}

PixelRect place(Window& window, std::string_view name) {
    HWND hwnd = hwndOf(window, name);
    RECT r{};
    GetWindowRect(hwnd, &r);
    // Both corners are mapped from the screen into the parent's client coordinates.
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void resizeClientArea(Window& window, int width, int height) {
    HWND hwnd = window.native().hwnd;
    RECT frame{0, 0, width, height};
    // Grows the wanted client rectangle by the frame that the window's styles and menu add.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), window.native().hasMenu,
                       static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
    SetWindowPos(hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
}

std::string focused() {
    HWND focus = GetFocus();
    for (auto* window : allWindows()) {
        if (window->hwnd == focus) return window->name() + "/";
        // A control with no handle is skipped, so a null focus never matches it.
        for (const auto& entry : window->controls().entries())
            if (entry.control->hwnd != nullptr && entry.control->hwnd == focus)
                return window->name() + "/" + entry.name;
    }
    return {};
}

void focus(Window& window, std::string_view name) { SetFocus(hwndOf(window, name)); }

// What the program's message loop does with a Tab key.
void pressTab(bool back) {
    // With no focus nothing moves; otherwise the backend's own Tab handling picks the next
    // control.
    if (HWND focus = GetFocus()) backend::moveFocus(focus, back);
}

void pressKey(Key key) {
    HWND focus = GetFocus();
    if (focus == nullptr) return;
    // Each key's virtual-key code and the character it types, if any.
    static constexpr struct {
        WPARAM code;
        wchar_t typed;
    } kKeys[] = {{VK_SPACE, L' '}, {VK_RETURN, L'\r'}, {VK_DOWN, 0}};
    // The table is indexed by the enum's value, so its rows follow Key's order.
    const auto [code, typed] = kKeys[static_cast<int>(key)];
    SendMessageW(focus, WM_KEYDOWN, code, 0);
    // Only a key that types a character gets a WM_CHAR, between down and up, as TranslateMessage
    // would make it.
    if (typed != 0) SendMessageW(focus, WM_CHAR, typed, 0);
    // Sets the previous-state and transition bits with a repeat count of 1, as a real key-up has.
    SendMessageW(focus, WM_KEYUP, code, 0xC0000001);
    settleAll();
}

void settle() { settleAll(); }

namespace {

void settleAll() {
    MSG message{};
    // Three rounds, since handling a message or painting can post more. A message posted in the
    // last round waits for the next call.
    for (int round = 0; round < 3; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        for (auto* window : allWindows()) UpdateWindow(window->hwnd);
    }
}

}  // namespace

namespace {
// Asks for the window to come to the front until it is the active window, for two seconds at
// most: the system may take a moment, or refuse a first request.
bool activated(HWND window) {
    // 200 tries, 10 ms apart. Each settles and checks before asking again, so a window that is
    // already active returns at once.
    for (int waited = 0; waited < 2000; waited += 10) {
        settle();
        if (GetActiveWindow() == window) return true;
        SetForegroundWindow(window);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
}  // namespace

bool waitUntilActive(Window& window) { return activated(window.native().hwnd); }

namespace {
HWND& otherProgram() {
    static HWND window = nullptr;
    return window;
}
}  // namespace

bool activateOtherProgram() {
    HWND& other = otherProgram();
    // Created once as a visible top-level window of this process, then reused until
    // closeOtherProgram.
    if (other == nullptr)
        other = CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 400, 200, 100,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(other, SW_SHOW);
    return activated(other);
}

bool otherProgramActive() {
    settle();
    // The window must be both the foreground and the active window once pending messages are
    // handled.
    return otherProgram() != nullptr && GetForegroundWindow() == otherProgram() && GetActiveWindow() == otherProgram();
}

void closeOtherProgram() {
    if (otherProgram() != nullptr) DestroyWindow(otherProgram());
    // Reset so the next activateOtherProgram creates a new window.
    otherProgram() = nullptr;
}

bool waitUntilExposed(Window& window) {
    settle();
    return IsWindowVisible(window.native().hwnd) != FALSE;
}

std::vector<std::string> shownWindows() {
    std::vector<std::string> shown;
    for (auto* window : allWindows())
        if (IsWindowVisible(window->hwnd)) shown.push_back(window->name());
    std::sort(shown.begin(), shown.end());
    return shown;
}

int runUntilEnd(std::function<void()> action) {
    // A zero-delay thread timer runs the action as the loop's first event and kills itself, so the
    // action runs once.
    pendingAction() = std::move(action);
    const UINT_PTR start = SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        auto run = std::move(pendingAction());
        if (run) run();
    });
    // The watchdog posts a quit with -1 after five seconds, and -1 becomes the returned status.
    const UINT_PTR watchdog = SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        PostQuitMessage(-1);
    });
    MSG message{};
    // GetMessageW returns 0 on WM_QUIT, whose wParam holds the exit code. It returns -1 on an
    // error, which also ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Both timers are killed in case the loop ended before either fired.
    KillTimer(nullptr, start);
    KillTimer(nullptr, watchdog);
    return static_cast<int>(message.wParam);
}

std::string shownTip() {
    for (const auto* window : allWindows()) {
        // The first window whose cut notice is shown answers, reading the notice's fixed tool.
        if (window->cutNotice() == nullptr || !IsWindowVisible(window->cutNotice())) continue;
        return tipText(window->cutNotice(), backend::toolOf(window->hwnd, NativeWindow::kCutNoticeTool));
    }
    return {};
}

LabelLook labelLook(Window& window, std::string_view name) {
    auto& label = control(window, name);
    LOGFONTW font{};
    GetObjectW(fontOf(label.hwnd), sizeof(font), &font);
    const int dpi = window.native().dpi();
    LabelLook look;
    if (label.colour != nullptr) look.colour = *label.colour;
    // lfHeight may be negative or positive; its size is converted at the window's dpi, e.g. 16
    // pixels at 96 dpi gives MulDiv(16, 72, 96) = 12 points.
    look.points = MulDiv(font.lfHeight < 0 ? -font.lfHeight : font.lfHeight, 72, dpi);
    look.regular = font.lfWeight == FW_NORMAL && !font.lfItalic && !font.lfUnderline && !font.lfStrikeOut;
    return look;
}

bool hasIcon(Window& window) {
    // Counts an icon on the window class or one given to the window by WM_SETICON.
    return GetClassLongPtrW(window.native().hwnd, GCLP_HICON) != 0 ||
           SendMessageW(window.native().hwnd, WM_GETICON, ICON_BIG, 0) != 0;
}

bool captionFits(Window& window, std::string_view name) {
    const auto* entry = window.core().controls.findControl(name);
    if (entry == nullptr) throw std::logic_error("no control " + std::string(name));
    // An unknown name throws. Kinds other than buttons and labels count as fitting.
    if (entry->kind != ControlKind::Button && entry->kind != ControlKind::Label) return true;
    const NativeControl& each = *entry->control;
    const std::wstring caption = windowText(each.hwnd);
    RECT box{};
    GetClientRect(each.hwnd, &box);
    HDC dc = GetDC(each.hwnd);
    HGDIOBJ old = SelectObject(dc, fontOf(each.hwnd));
    // DT_CALCRECT measures without drawing. The width is fixed to the client width, so a wrapping
    // label breaks there and the height grows instead.
    RECT needed{0, 0, box.right, 0};
    const UINT format = DT_CALCRECT | DT_NOPREFIX | (each.wraps ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed, format);
    SelectObject(dc, old);
    ReleaseDC(each.hwnd, dc);
    const int frame = entry->kind == ControlKind::Button ? 4 : 0;  // a button's edge takes two pixels a side
    // E.g. a 75 by 23 button fits a caption 70 by 16, but not one 72 wide: 72 + 4 > 75.
    return needed.right - needed.left + frame <= box.right && needed.bottom - needed.top <= box.bottom;
}

Picture picture(Window& window) {
    settle();
    return draw(window.native().hwnd, true);
}

std::uint32_t background(Window&) {
    // The background is the system's button face colour for every window, e.g. RGB 240,240,240
    // gives 0x00F0F0F0.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A DIB pixel is blue, green, red from the low byte up; a COLORREF is red first.
    return (static_cast<std::uint32_t>(GetRValue(face)) << 16) | (static_cast<std::uint32_t>(GetGValue(face)) << 8) |
           GetBValue(face);
}

bool savePicture(Window& window, const std::string& path) { return backend::writePng(picture(window), path); }

bool saveShownBox(const std::string& path) {
    HWND box = shownBox();
    // With no box on screen nothing is written and the answer is false.
    return box != nullptr && backend::writePng(draw(box, false), path);
}

void onNextRealBox(std::function<void()> whileShown) {
    // One pending action, replaced by each call. A 50 ms thread timer polls for the box from
    // inside the box's modal loop.
    static std::function<void()> pending;
    pending = std::move(whileShown);
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        HWND box = shownBox();
        if (box == nullptr) return;  // not up yet: the timer comes again
        KillTimer(nullptr, id);
        // The box is painted before the action, so a picture taken in it shows the box drawn.
        UpdateWindow(box);
        auto run = std::move(pending);
        if (run) run();
        // IDOK closes a message box, or the input box with its typed answer kept, as Enter on the
        // default button does.
        SendMessageW(box, WM_COMMAND, IDOK, 0);
    });
}

}  // namespace korvax::toolkit::testing

// Windows and controls over plain Win32.
#include "toolkit/dialogs.h"
#include "toolkit/handlers.h"
#include "toolkit/program.h"
#include "toolkit/win32/native.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <stdexcept>

namespace korvax::toolkit {

namespace backend {

namespace {

constexpr wchar_t kFrameClass[] = L"KorvaxZuzizidu.Window";
constexpr DWORD kFrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_CONTROLPARENT;
// Control ids start above IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc.
constexpr int kFirstControlId = 100;
constexpr int kFirstMenuId = 1000;
// The notice of a cut paste goes after this long, as a tooltip does.
constexpr UINT_PTR kCutNoticeTimer = 1;
constexpr UINT kCutNoticeMilliseconds = 10000;
// Posted when a box cuts: by the time it arrives, the cut's own change has come, if any (a key
// typed at the limit makes none).
constexpr UINT kCutSettled = WM_APP + 1;

// The primary screen's dots per inch: a window's until it knows its own monitor's.
int systemDpi() {
    static const int value = [] {
        HDC screen = GetDC(nullptr);
        const int found = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return found > 0 ? found : 96;
    }();
    return value;
}

// The dots per inch of the monitor a window is on (Windows 10's GetDpiForWindow, looked up so
// the program still starts where it is missing).
int dpiOf(HWND hwnd) {
    using ForWindow = UINT(WINAPI*)(HWND);
    static const auto forWindow = procedure<ForWindow>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    const UINT found = forWindow != nullptr ? forWindow(hwnd) : 0;
    return found > 0 ? static_cast<int>(found) : systemDpi();
}

// A font of that family, or of the first of the others Windows has, at a size in points.
HFONT makeFont(std::initializer_list<const wchar_t*> families, int points, int dpi) {
    HDC screen = GetDC(nullptr);
    HFONT chosen = nullptr;
    for (const wchar_t* family : families) {
        LOGFONTW look{};
        look.lfHeight = -MulDiv(points, dpi, 72);
        look.lfWeight = FW_NORMAL;
        look.lfCharSet = DEFAULT_CHARSET;
        look.lfQuality = CLEARTYPE_QUALITY;
        lstrcpynW(look.lfFaceName, family, LF_FACESIZE);
        HFONT font = CreateFontIndirectW(&look);
        // The system hands out a substitute for a missing family: check which face came.
        HGDIOBJ old = SelectObject(screen, font);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(screen, LF_FACESIZE, face);
        SelectObject(screen, old);
        if (lstrcmpiW(face, family) == 0) {
            if (chosen != nullptr) DeleteObject(chosen);  // the stand-in kept from an earlier family
            chosen = font;
            break;
        }
        if (chosen == nullptr) chosen = font;
        else DeleteObject(font);
    }
    ReleaseDC(nullptr, screen);
    return chosen;
}

LRESULT CALLBACK frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* window = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window != nullptr && window->hwnd == hwnd) return window->handle(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK printedLinesProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* window = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return window->handlePrintedLines(message, wParam, lParam);
}

// A text box is named by its label for assistive tools; everything else is the edit control's.
LRESULT CALLBACK textBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<NativeControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_GETOBJECT) {
        LRESULT answer = 0;
        const AccessibleLook look{.name = [control] { return toWide(control->accessibleName); }};
        if (answerAccessibility(hwnd, wParam, lParam, look, answer)) return answer;
    }
    return CallWindowProcW(control->systemProc, hwnd, message, wParam, lParam);
}

void registerFrameClass() {
    static const bool registered = [] {
        useCommonControls();
        WNDCLASSEXW type{};
        type.cbSize = sizeof(type);
        type.lpfnWndProc = frameProc;
        type.hInstance = GetModuleHandleW(nullptr);
        type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        type.lpszClassName = kFrameClass;
        // The game's icon, from the program's resources, in the caption and the task bar.
        type.hIcon = LoadIconW(type.hInstance, MAKEINTRESOURCEW(1));
        type.hIconSm = static_cast<HICON>(LoadImageW(type.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        return RegisterClassExW(&type) != 0;
    }();
    if (!registered) throw std::runtime_error("the window class could not be registered");
}

// Windows' wide characters are UTF-16 units, as the shared half's rows are.
static_assert(sizeof(wchar_t) == sizeof(char16_t));
const wchar_t* wideOf(std::u16string_view text) { return reinterpret_cast<const wchar_t*>(text.data()); }

// A row's width in the font selected into the device context, as GDI draws it there.
auto widthIn(HDC dc) {
    return [dc](std::u16string_view text) {
        SIZE size{};
        GetTextExtentPoint32W(dc, wideOf(text), static_cast<int>(text.size()), &size);
        return static_cast<int>(size.cx);
    };
}

DWORD styleOf(const ControlSpec& spec) {
    DWORD style = WS_CHILD | (spec.visible ? WS_VISIBLE : 0);
    switch (spec.kind) {
    case ControlKind::Button: return style | WS_TABSTOP | BS_PUSHBUTTON;
    case ControlKind::Label: return style | SS_NOPREFIX | (spec.wraps ? SS_LEFT : SS_LEFTNOWORDWRAP);
    case ControlKind::TextBox: return style | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;
    case ControlKind::Chart: return style | WS_TABSTOP;
    case ControlKind::List:
        // No sorting, one pick, the given height exactly, a scroll bar for long items.
        return style | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    case ControlKind::MenuItem:
    case ControlKind::PrintedLines: break;  // made with the menu, and with the window
    }
    return style;
}

const wchar_t* classOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button: return L"BUTTON";
    case ControlKind::Label: return L"STATIC";
    case ControlKind::TextBox: return L"EDIT";
    case ControlKind::List: return L"LISTBOX";
    case ControlKind::PrintedLines: return L"EDIT";
    case ControlKind::Chart: return chartClass();
    case ControlKind::MenuItem: break;
    }
    return L"STATIC";
}

// The widest of the rows in the list's font, in pixels: measured on a memory device context of
// the screen's, which costs no round trip to the window system for each row.
int widestRow(HWND list, const std::vector<std::wstring>& rows) {
    static const HDC measurer = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(measurer, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
    int widest = 0;
    for (const auto& row : rows) {
        SIZE size{};
        GetTextExtentPoint32W(measurer, row.c_str(), static_cast<int>(row.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(measurer, old);
    return widest;
}

// Win32 stops a list's horizontal scroll bar at the extent it is told.
void widenList(HWND list, const std::vector<std::wstring>& rows) {
    const auto wanted = static_cast<WPARAM>(widestRow(list, rows) + 8);
    if (wanted > static_cast<WPARAM>(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0)))
        SendMessageW(list, LB_SETHORIZONTALEXTENT, wanted, 0);
}
void widenList(HWND list, const std::wstring& item) { widenList(list, std::vector<std::wstring>{item}); }

// A cut paste may end in the first half of a surrogate pair; that half goes too. True when
// it did (the box then reports its change again).
bool dropHalfCharacter(HWND box) {
    DWORD start = 0, end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring text = windowText(box);
    const std::size_t at = end;
    if (!unicode::halfCharacterBefore(text, at)) return false;
    SendMessageW(box, EM_SETSEL, at - 1, static_cast<LPARAM>(at));
    SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
    return true;
}

}  // namespace

TTTOOLINFOW toolOf(HWND window, UINT_PTR id) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window;
    tool.uId = id;
    return tool;
}

bool moveFocus(HWND from, bool back) {
    NativeWindow* window = NativeWindow::ofFrame(GetAncestor(from, GA_ROOT));
    if (window == nullptr) return false;
    const NativeControl* current = nullptr;
    for (const auto& entry : window->controls().entries())
        if (entry.control->hwnd != nullptr && entry.control->hwnd == from) current = entry.control;
    detail::tabPressed(window->core(), current, back);
    return true;
}

NativeWindow* NativeWindow::ofFrame(HWND frame) {
    for (WindowCore* core : detail::windowsByUse())
        if (core->window.native().hwnd == frame) return &core->window.native();
    return nullptr;
}

NativeWindow::NativeWindow(const WindowSpec& spec, WindowCore& core)
    : WindowBase(core), hasMenu(!spec.menus.empty()), dpi_(systemDpi()) {
    registerFrameClass();
    nextId_ = kFirstControlId;
    nextMenuId_ = kFirstMenuId;
    // The menus are empty until the shared half adds their items.
    HMENU bar = nullptr;
    for (const auto& menuSpec : spec.menus) {
        if (bar == nullptr) bar = CreateMenu();
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), toWide(menuSpec.caption).c_str());
    }

    // The client area lies at the given place; frame, caption and menu bar lie outside it. Its
    // size is its width and height in pixels, not the distance between its rounded corners.
    clientArea_ = spec.clientArea;
    RECT frame{devicePixels(clientArea_.left), devicePixels(clientArea_.top),
               devicePixels(clientArea_.left) + devicePixels(clientArea_.width),
               devicePixels(clientArea_.top) + devicePixels(clientArea_.height)};
    AdjustWindowRectEx(&frame, kFrameStyle, bar != nullptr, kFrameExStyle);
    hwnd = CreateWindowExW(kFrameExStyle, kFrameClass, toWide(spec.caption).c_str(), kFrameStyle, frame.left, frame.top,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, bar, GetModuleHandleW(nullptr),
                           this);
    if (hwnd == nullptr) throw std::runtime_error("window " + name() + " could not be created");
    // Windows' own read-only text control, which every screen reader reads fully, holding the
    // rows the shared half lays out: it neither wraps nor scrolls them.
    printedLines_ = CreateWindowExW(
        0, L"EDIT", L"", WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL, 0, 0, 0,
        0, hwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (printedLines_ == nullptr) throw std::runtime_error("window " + name() + " could not be created");
    SetWindowLongPtrW(printedLines_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    printedLinesProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(printedLines_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(printedLinesProc)));
    printedLinesName_ = toWide(detail::printedLinesName(spec));
    adopt().hwnd = printedLines_;
    // On a monitor of its own dots per inch, the window is sized for them.
    dpi_ = dpiOf(hwnd);
    fitClientArea();
    RECT area{};
    GetClientRect(hwnd, &area);
    MoveWindow(printedLines_, 0, 0, area.right, area.bottom, FALSE);
    tooltips_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
}

NativeControl& makeControl(NativeWindow& window, const ControlSpec& row, const std::string& spokenName) {
    const PixelRect place{window.devicePixels(row.place.left), window.devicePixels(row.place.top),
                          window.devicePixels(row.place.width), window.devicePixels(row.place.height)};
    const DWORD exControl = row.kind == ControlKind::TextBox || row.kind == ControlKind::List ? WS_EX_CLIENTEDGE : 0;
    NativeControl& control = window.adopt();
    control.id = window.nextId_++;
    control.colour = row.colour;
    control.wraps = row.wraps;
    control.announces = row.announces;
    control.accessibleName = spokenName;
    control.place = row.place;
    control.font = row.font;
    control.hwnd =
        CreateWindowExW(exControl, classOf(row.kind), toWide(row.caption).c_str(), styleOf(row), place.left, place.top,
                        place.width, place.height, window.hwnd,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), GetModuleHandleW(nullptr), nullptr);
    if (control.hwnd == nullptr) throw std::runtime_error("control " + std::string(row.name) + " could not be created");
    if (row.kind == ControlKind::Chart)
        SetWindowLongPtrW(control.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    if (row.kind == ControlKind::TextBox) {
        SendMessageW(control.hwnd, EM_SETLIMITTEXT, static_cast<WPARAM>(row.maxLength), 0);
        SetWindowLongPtrW(control.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
        control.systemProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(control.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(textBoxProc)));
    }
    // Lists have no caption of their own; their window text is what screen readers name them by.
    if (row.kind == ControlKind::List) SetWindowTextW(control.hwnd, toWide(control.accessibleName).c_str());
    if (!row.tooltip.empty() && window.tooltips_ != nullptr) {
        TTTOOLINFOW tool = toolOf(window.hwnd, reinterpret_cast<UINT_PTR>(control.hwnd));
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        std::wstring tip = toWide(row.tooltip);
        tool.lpszText = tip.data();
        SendMessageW(window.tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    return control;
}

// A text box is named by its label through its own accessible name (the label's caption), which
// is what Windows' screen readers read: there is nothing more to relate.
void relateLabel(NativeControl&, NativeControl&) {}

NativeControl& makeMenuItem(NativeWindow& window, std::size_t menu, const MenuItemSpec& item) {
    NativeControl& control = window.adopt();
    control.id = window.nextMenuId_++;
    AppendMenuW(GetSubMenu(GetMenu(window.hwnd), static_cast<int>(menu)), MF_STRING, static_cast<UINT_PTR>(control.id),
                toWide(item.caption).c_str());
    return control;
}

void controlsBuilt(NativeWindow& window, const std::vector<NativeControl*>& tabOrder) {
    window.makeFonts();
    // The children in tab order, the printed lines beneath them all.
    HWND previous = HWND_TOP;
    for (NativeControl* control : tabOrder) {
        SetWindowPos(control->hwnd, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control->hwnd;
    }
    SetWindowPos(window.printedLines_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!tabOrder.empty()) window.lastFocus_ = tabOrder.front()->hwnd;
}

// A balloon of the window's own, tracked under the box, rather than the edit control's
// EM_SHOWBALLOONTIP: Wine does not implement that message and the player would be told nothing.
void NativeWindow::showCutNotice(HWND box) {
    SetTimer(hwnd, kCutNoticeTimer, kCutNoticeMilliseconds, nullptr);
    // Every key refused at the limit cuts again: the notice up already just stays longer.
    if (cutNotice_ != nullptr && IsWindowVisible(cutNotice_) && cutNoticeBox_ == box) return;
    cutNoticeBox_ = box;
    TTTOOLINFOW tool = toolOf(hwnd, kCutNoticeTool);
    if (cutNotice_ == nullptr) {
        cutNotice_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_BALLOON,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        if (cutNotice_ == nullptr) return;
        tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(cutNotice_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    const auto limit = static_cast<int>(SendMessageW(box, EM_GETLIMITTEXT, 0, 0));
    std::wstring text = toWide(textBoxCutNotice(limit));
    tool.lpszText = text.data();
    SendMessageW(cutNotice_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    RECT below{};
    GetWindowRect(box, &below);
    SendMessageW(cutNotice_, TTM_TRACKPOSITION, 0,
                 MAKELPARAM(below.left + (below.right - below.left) / 4, below.bottom));
    SendMessageW(cutNotice_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void NativeWindow::hideCutNotice() {
    KillTimer(hwnd, kCutNoticeTimer);
    if (cutNotice_ == nullptr) return;
    TTTOOLINFOW tool = toolOf(hwnd, kCutNoticeTool);
    SendMessageW(cutNotice_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

void NativeWindow::textBoxChanged(NativeControl& box) {
    if (!cutPending_) hideCutNotice();  // the player typed or deleted: the notice is past
    // Mending half a character changes the text again, and that change is reported instead.
    if (dropHalfCharacter(box.hwnd)) return;
    cutPending_ = false;
    if (box.changed) runHandler([&] { box.changed(TextBox(box).text()); });
}

NativeWindow::~NativeWindow() {
    if (hwnd != nullptr) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        DestroyWindow(hwnd);
    }
    for (HFONT font : ownFonts_) DeleteObject(font);
}

void NativeWindow::makeFonts() {
    std::vector<HFONT> made{makeFont({L"MS Shell Dlg 2", L"Tahoma", L"Microsoft Sans Serif"}, 8, dpi_)};
    font_ = made.front();
    for (const auto& entry : core_.controls.entries()) {
        NativeControl* control = entry.control;
        if (control->hwnd == nullptr) continue;
        HFONT font = font_;
        if (control->font != nullptr) {
            // "MS Sans Serif" is a bitmap font, coarse at large sizes; current Windows draws it
            // with its TrueType successor, which is what is asked for first here.
            const std::wstring family = toWide(control->font->family);
            font = family == L"MS Sans Serif"
                       ? makeFont({L"Microsoft Sans Serif", L"Tahoma", L"Arial"}, control->font->points, dpi_)
                       : makeFont({family.c_str(), L"Tahoma", L"Arial"}, control->font->points, dpi_);
            made.push_back(font);
        }
        SendMessageW(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    // The rows begin at the client area's edge, as the window's own text would.
    SendMessageW(printedLines_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    for (HFONT old : ownFonts_) DeleteObject(old);
    ownFonts_ = std::move(made);
    core_.printed.forgetRows();  // the rows were measured in the old font
    showRows();
}

void NativeWindow::placeControls() {
    for (const auto& entry : core_.controls.entries()) {
        NativeControl* control = entry.control;
        if (control->hwnd == nullptr || entry.kind == ControlKind::PrintedLines) continue;
        MoveWindow(control->hwnd, devicePixels(control->place.left), devicePixels(control->place.top),
                   devicePixels(control->place.width), devicePixels(control->place.height), TRUE);
    }
}

void NativeWindow::fitClientArea() {
    // A menu bar may wrap onto two rows, and another monitor has other frames: the frame grows
    // or shrinks by what the client area lacks or has over.
    RECT client{};
    GetClientRect(hwnd, &client);
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    const int wide = devicePixels(clientArea_.width) - client.right;
    const int high = devicePixels(clientArea_.height) - client.bottom;
    if (wide != 0 || high != 0)
        SetWindowPos(hwnd, nullptr, 0, 0, frame.right - frame.left + wide, frame.bottom - frame.top + high,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::restoreFocus() { SetFocus(lastFocus_ != nullptr && styleVisible(lastFocus_) ? lastFocus_ : hwnd); }

void NativeWindow::showRows() {
    if (printedLines_ == nullptr || font_ == nullptr) return;
    RECT client{};
    GetClientRect(printedLines_, &client);
    HDC dc = GetDC(printedLines_);
    HGDIOBJ old = SelectObject(dc, font_);
    const auto measure = widthIn(dc);
    const auto update = core_.printed.update(client.right, measure, u"\r\n");
    SelectObject(dc, old);
    ReleaseDC(printedLines_, dc);
    // One insertion a printed line, at the end, the caret and the view left where they are.
    const std::wstring text(wideOf(update.text), update.text.size());
    if (update.replace && text.empty() && GetWindowTextLengthW(printedLines_) == 0) return;  // cleared when clear
    if (update.replace) {
        SetWindowTextW(printedLines_, text.c_str());
    } else if (!text.empty()) {
        appendRows(text);
    } else {
        return;
    }
    // Not every system's text control says that its value changed when text is set in code.
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, printedLines_, OBJID_CLIENT, CHILDID_SELF);
}

void NativeWindow::appendRows(const std::wstring& text) {
    DWORD start = 0, end = 0;
    SendMessageW(printedLines_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto firstShown = SendMessageW(printedLines_, EM_GETFIRSTVISIBLELINE, 0, 0);
    const auto length = static_cast<WPARAM>(GetWindowTextLengthW(printedLines_));
    SendMessageW(printedLines_, EM_SETSEL, length, static_cast<LPARAM>(length));
    SendMessageW(printedLines_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(printedLines_, EM_SETSEL, start, static_cast<LPARAM>(end));
    SendMessageW(printedLines_, EM_LINESCROLL, 0,
                 firstShown - SendMessageW(printedLines_, EM_GETFIRSTVISIBLELINE, 0, 0));
}

LRESULT NativeWindow::handlePrintedLines(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        // The text control lays text out in widths of its own, wider than the window's text
        // under some systems, which would cut the rows the shared half fitted: the rows are
        // painted as the window paints its own text. The control keeps its caret.
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(printedLines_, &paint);
        HideCaret(printedLines_);
        FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
        paintLines(dc);
        ShowCaret(printedLines_);
        EndPaint(printedLines_, &paint);
        return 0;
    }
    case WM_ERASEBKGND: return 1;  // painted whole with the rows
    case WM_GETOBJECT: {
        // The system's own object for a text control, by the printed lines' name.
        const AccessibleLook look{.name = [this] { return printedLinesName_; }};
        LRESULT answer = 0;
        if (answerAccessibility(printedLines_, wParam, lParam, look, answer)) return answer;
        break;
    }
    case WM_GETDLGCODE:
        // Tab leaves the text, as from any control; the arrows move its caret.
        return CallWindowProcW(printedLinesProc_, printedLines_, message, wParam, lParam) &
               ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    case WM_CHAR:
        if (wParam == VK_RETURN || wParam == VK_TAB || wParam == L' ') return 0;  // read only: nothing happens
        break;
    default: break;
    }
    return CallWindowProcW(printedLinesProc_, printedLines_, message, wParam, lParam);
}

void NativeWindow::paintLines(HDC dc) {
    RECT client{};
    GetClientRect(printedLines_, &client);
    HGDIOBJ old = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The text control's rows are tmHeight apart; the window's font has no external leading
    // (Tahoma, MS Shell Dlg), so its caret stands on the painted rows.
    const int step = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
    const auto measure = widthIn(dc);
    int top = 0;
    for (const auto& lineRows : core_.printed.rows(client.right, measure)) {
        for (const auto& row : lineRows) {
            RECT box{0, top, client.right, top + step};
            DrawTextW(dc, wideOf(row), static_cast<int>(row.size()), &box,
                      DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
            top += step;
        }
        if (top > client.bottom) break;
    }
    SelectObject(dc, old);
}

// One method a message, as the window procedure's cases.
LRESULT NativeWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: onCommand(LOWORD(wParam), HIWORD(wParam), lParam != 0); return 0;
    case WM_CTLCOLORSTATIC: return onColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SIZE: onSize(LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_DPICHANGED: onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_ACTIVATE: onActivate(LOWORD(wParam) != WA_INACTIVE); return 0;
    case WM_TIMER:
        if (wParam == kCutNoticeTimer) hideCutNotice();
        return 0;
    case kCutSettled: cutPending_ = false; return 0;
    case WM_SHOWWINDOW:
        if (wParam == FALSE) hideCutNotice();
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_CLOSE: detail::frameClosed(core_); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void NativeWindow::onCommand(int id, int code, bool fromControl) {
    if (id == IDOK || id == IDCANCEL) return;  // Enter and Esc do nothing: no default button
    for (const auto& entry : core_.controls.entries()) {
        NativeControl* control = entry.control;
        if (control->id != id) continue;
        const bool textBox = entry.kind == ControlKind::TextBox;
        if (entry.kind == ControlKind::MenuItem && !fromControl && control->clicked) runHandler(control->clicked);
        else if (entry.kind == ControlKind::Button && code == BN_CLICKED && control->clicked)
            runHandler(control->clicked);
        else if (entry.kind == ControlKind::List && code == LBN_SELCHANGE && control->picked)
            runHandler(control->picked);
        else if (textBox && code == EN_MAXTEXT) {
            // The change that follows is the cut paste's own.
            cutPending_ = true;
            PostMessageW(hwnd, kCutSettled, 0, 0);
            showCutNotice(control->hwnd);
        } else if (textBox && code == EN_CHANGE) {
            textBoxChanged(*control);
        } else if (textBox && code == EN_KILLFOCUS) {
            hideCutNotice();
        }
        return;
    }
}

LRESULT NativeWindow::onColourStatic(HDC dc, HWND control) {
    // Labels, and the printed lines: a read-only text control asks as a label does.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    for (const auto& entry : core_.controls.entries())
        if (const NativeControl* owned = entry.control; owned->hwnd == control && owned->colour != nullptr)
            SetTextColor(dc, RGB(owned->colour->red, owned->colour->green, owned->colour->blue));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void NativeWindow::onSize(int width, int height) {
    // Wrapped lines take other rows at another width.
    MoveWindow(printedLines_, 0, 0, width, height, TRUE);
    core_.printed.forgetRows();
    showRows();
}

void NativeWindow::onDpiChanged(int dpi, const RECT& suggested) {
    // Moved to a monitor of other dots per inch: the window takes the rectangle Windows
    // suggests, and everything in it goes back to its twips, in fonts made for them.
    dpi_ = dpi;
    SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    makeFonts();
    placeControls();
    fitClientArea();
    InvalidateRect(hwnd, nullptr, TRUE);
}

void NativeWindow::onActivate(bool active) {
    // As a dialog does: the control that had the focus gets it back when the window does.
    if (!active) {
        if (HWND focus = GetFocus(); focus != nullptr && IsChild(hwnd, focus)) lastFocus_ = focus;
        return;
    }
    detail::windowUsed(core_);
    restoreFocus();
}

void showPrintedRows(NativeWindow& window) { window.showRows(); }

void focusOrRemember(NativeWindow& window, HWND control) {
    if (GetActiveWindow() == window.hwnd) SetFocus(control);
    else window.rememberFocus(control);
}

void focusPrintedLines(NativeWindow& window) {
    // A screen reader reads from the caret: it starts at the first line.
    SendMessageW(window.printedLines(), EM_SETSEL, 0, 0);
    SendMessageW(window.printedLines(), EM_SCROLLCARET, 0, 0);
    focusOrRemember(window, window.printedLines());
}

void showWindow(NativeWindow& window) {
    ShowWindow(window.hwnd, IsIconic(window.hwnd) ? SW_RESTORE : SW_SHOW);
    UpdateWindow(window.hwnd);  // painted at once, not after whatever the program does next
}

void hideWindow(NativeWindow& window) { ShowWindow(window.hwnd, SW_HIDE); }
bool windowVisible(const NativeWindow& window) { return IsWindowVisible(window.hwnd) != FALSE; }
bool windowActive(const NativeWindow& window) { return GetActiveWindow() == window.hwnd; }

void activateWindow(NativeWindow& window) {
    // Its activation gives the focus back to the control that had it.
    SetWindowPos(window.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window.hwnd);
    // Already the active window, it had no activation to give the focus back with.
    if (GetActiveWindow() == window.hwnd && GetFocus() == nullptr) window.restoreFocus();
}

bool isShown(const NativeControl& control) { return styleVisible(control.hwnd); }

void setShown(NativeControl& control, bool shown) { ShowWindow(control.hwnd, shown ? SW_SHOWNA : SW_HIDE); }

bool hasFocus(const NativeControl& control) {
    const NativeWindow& window = *control.window;
    return GetFocus() == control.hwnd || (GetActiveWindow() != window.hwnd && window.rememberedFocus() == control.hwnd);
}

void giveFocus(NativeWindow& window, NativeControl* control) {
    focusOrRemember(window, control != nullptr ? control->hwnd : window.hwnd);
}

}  // namespace backend

// ---- The contract's operations.

using backend::styleVisible;
using backend::windowText;

void Button::onClick(std::function<void()> handler) { control_->clicked = std::move(handler); }

void List::append(std::string_view text) {
    const std::wstring item = toWide(text);
    SendMessageW(control_->hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    backend::widenList(control_->hwnd, item);
}
void List::insert(int row, std::string_view text) {
    const std::wstring item = toWide(text);
    SendMessageW(control_->hwnd, LB_INSERTSTRING, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(item.c_str()));
    backend::widenList(control_->hwnd, item);
}
void List::clear() {
    SendMessageW(control_->hwnd, LB_RESETCONTENT, 0, 0);
    SendMessageW(control_->hwnd, LB_SETHORIZONTALEXTENT, 0, 0);
}
void List::setRows(const std::vector<std::string>& rows) {
    HWND list = control_->hwnd;
    std::vector<std::wstring> wide;
    wide.reserve(rows.size());
    std::size_t bytes = 0;
    for (const auto& row : rows) {
        wide.push_back(toWide(row));
        bytes += (wide.back().size() + 1) * sizeof(wchar_t);
    }
    // One repaint for the lot, with room made for it first.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    SendMessageW(list, LB_SETHORIZONTALEXTENT, 0, 0);
    SendMessageW(list, LB_INITSTORAGE, wide.size(), static_cast<LPARAM>(bytes));
    for (const auto& row : wide) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
    backend::widenList(list, wide);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}
int List::count() const { return static_cast<int>(SendMessageW(control_->hwnd, LB_GETCOUNT, 0, 0)); }
std::string List::text() const {
    const int row = selectedRow();
    return row < 0 ? std::string() : toUtf8(backend::listRow(control_->hwnd, row));
}
int List::selectedRow() const {
    const auto row = SendMessageW(control_->hwnd, LB_GETCURSEL, 0, 0);
    return row == LB_ERR ? -1 : static_cast<int>(row);
}
// Deleting the picked row leaves nothing picked, as the contract says.
void List::removeRow(int row) { SendMessageW(control_->hwnd, LB_DELETESTRING, static_cast<WPARAM>(row), 0); }
// The list box tells its parent of picks by the player only; this one it does not.
void List::select(int row) {
    const int count = this->count();
    SendMessageW(control_->hwnd, LB_SETCURSEL,
                 row >= 0 && row < count ? static_cast<WPARAM>(row) : static_cast<WPARAM>(-1), 0);
}
void List::onPick(std::function<void()> handler) { control_->picked = std::move(handler); }

void Label::setText(std::string_view text) {
    SetWindowTextW(control_->hwnd, toWide(text).c_str());
    if (control_->announces && !text.empty() && styleVisible(control_->hwnd)) backend::announce(*control_);
}
std::string Label::text() const { return toUtf8(windowText(control_->hwnd)); }

std::string TextBox::text() const { return toUtf8(windowText(control_->hwnd)); }
void TextBox::onChange(std::function<void(const std::string&)> handler) { control_->changed = std::move(handler); }

void MenuItem::onClick(std::function<void()> handler) { control_->clicked = std::move(handler); }

}  // namespace korvax::toolkit

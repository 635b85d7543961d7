#pragma once

// The Win32 backend's side of the contract: what a window and a control are in Win32. Only
// the Win32 backend and its test driver include this.

#include "toolkit/backend.h"
#include "unicode/utf.h"

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::toolkit {

// The game's texts are UTF-8; Win32 takes UTF-16. A lone surrogate (a paste may carry one)
// becomes U+FFFD.
using unicode::toUtf8;
using unicode::toWide;

namespace backend {

// An entry point looked up at run time (in a library loaded only when needed, or one older
// Windows lacks), as its real type; null when the module or the entry point is missing.
// FARPROC is a generic function pointer: it goes through void(*)() to the real type.
template <class Function>
Function procedure(HMODULE module, const char* name) {
    return module == nullptr ? nullptr
                             : reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// A library of Windows' own, from System32 and nowhere else: a DLL of the same name planted
// beside the game (in a Downloads folder, say) is never loaded. Null when it is missing.
HMODULE systemLibrary(const wchar_t* name);

// A window's or control's text, a list's row, and whether its own style says it is shown (a
// control of a hidden window still is).
std::wstring windowText(HWND hwnd);
std::wstring listRow(HWND list, int row);
bool styleVisible(HWND hwnd);

class NativeControl {
public:
    NativeWindow* window = nullptr;
    HWND hwnd = nullptr;  // nullptr for a menu item
    int id = 0;           // the control's or the menu item's command id
    std::string accessibleName;
    TwipsRect place;                 // where it lies, kept for another monitor's dots per inch
    const FontSpec* font = nullptr;  // its own font, if its row gives one
    const Colour* colour = nullptr;
    bool wraps = false;
    bool announces = false;   // a label whose new texts a screen reader says as they come
    bool liveRegion = false;  // marked as one for UI Automation, once a screen reader ran
    std::function<void()> clicked;
    std::function<void()> picked;  // a list's row picked by the player
    std::function<void(const std::string&)> changed;
    WNDPROC systemProc = nullptr;  // a text box's own, beneath the name given to assistive tools
};

class NativeWindow final : public WindowBase {
public:
    NativeWindow(const WindowSpec& spec, WindowCore& core);
    ~NativeWindow();

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // Paints the printed lines' rows on their control's device context.
    void paintLines(HDC dc);
    LRESULT handlePrintedLines(UINT message, WPARAM wParam, LPARAM lParam);
    // Puts into the printed lines' control what it lacks of them.
    void showRows();
    // Adds rows after the control's text, its caret and view left where they are.
    void appendRows(const std::wstring& text);

    // The printed lines' control: a read-only text control as large as the client area,
    // beneath the controls, holding the printed lines in the rows the shared half lays out.
    HWND printedLines() const { return printedLines_; }
    // The control that has the focus when the window is active again.
    void rememberFocus(HWND control) { lastFocus_ = control; }
    HWND rememberedFocus() const { return lastFocus_; }
    // Gives the focus to the control that had it last, or to the window when that is hidden.
    void restoreFocus();

    HWND hwnd = nullptr;
    bool hasMenu = false;

    // The dots per inch of its monitor, and a length in twips in that monitor's pixels.
    int dpi() const { return dpi_; }
    int devicePixels(int twips) const { return MulDiv(twips, dpi_, 1440); }

    // The tooltip control that holds the controls' tips.
    HWND tooltips() const { return tooltips_; }

    // The balloon under a text box that cut a paste, once one has; its one tool is
    // kCutNoticeTool.
    HWND cutNotice() const { return cutNotice_; }
    static constexpr UINT_PTR kCutNoticeTool = 1;

    // The window whose frame that is, if it is one of the program's.
    static NativeWindow* ofFrame(HWND frame);

    // The steps of the window's making, which the shared half takes.
    friend NativeControl& makeControl(NativeWindow& window, const ControlSpec& row, const std::string& spokenName);
    friend NativeControl& makeMenuItem(NativeWindow& window, std::size_t menu, const MenuItemSpec& item);
    friend void controlsBuilt(NativeWindow& window, const std::vector<NativeControl*>& tabOrder);

private:
    void showCutNotice(HWND box);
    void hideCutNotice();
    // What a text box reports after it cut a paste: its notice stays up, as no typing did it.
    void textBoxChanged(NativeControl& box);

    // The frame's messages. A menu item's command comes from no control.
    void onCommand(int id, int code, bool fromControl);
    LRESULT onColourStatic(HDC dc, HWND control);
    void onSize(int width, int height);
    void onDpiChanged(int dpi, const RECT& suggested);
    void onActivate(bool active);

    // Fonts for the controls and the printed lines at the window's dots per inch.
    void makeFonts();
    void placeControls();
    // The frame sized so the client area is its twips at the window's dots per inch.
    void fitClientArea();

    HWND printedLines_ = nullptr;
    WNDPROC printedLinesProc_ = nullptr;  // the text control's own
    std::wstring printedLinesName_;
    HWND lastFocus_ = nullptr;
    int nextId_ = 0;      // the next control's command id
    int nextMenuId_ = 0;  // the next menu item's
    TwipsRect clientArea_;
    int dpi_;
    HFONT font_ = nullptr;
    std::vector<HFONT> ownFonts_;
    HWND tooltips_ = nullptr;
    HWND cutNotice_ = nullptr;
    HWND cutNoticeBox_ = nullptr;  // the box the notice is under
    bool cutPending_ = false;
};

// What assistive tools are told of a window the system cannot describe by itself; what is
// left empty, the system's own object for the window says.
struct AccessibleLook {
    std::function<std::wstring()> name = {};
    std::function<std::wstring()> value = {};
    std::function<std::wstring()> description = {};
    LONG role = 0;
    LONG state = 0;  // added to the system's
};
// Answers WM_GETOBJECT for the window's client object with that look; false when the question
// is for another object (or oleacc is missing) and the system should answer.
bool answerAccessibility(HWND hwnd, WPARAM wParam, LPARAM lParam, const AccessibleLook& look, LRESULT& answer);

// A tool of a tooltip control, as messages name it: the window it belongs to and its id (for a
// control's tip, the control's handle).
TTTOOLINFOW toolOf(HWND window, UINT_PTR id);

// Tells screen readers that the label's text has changed and is to be said at once: a live
// region, as UI Automation calls it (Narrator and NVDA read one through the label's object).
void announce(NativeControl& label);

// The window class of the game's charts, registered once; painted from the shared half's
// drawing of the chart's data with GDI's Polyline and TextOut.
const wchar_t* chartClass();

// Gives a control of the window the focus now, or when the window is next active.
void focusOrRemember(NativeWindow& window, HWND control);

// Loads common controls (version 6, through the manifest) and registers their classes, once:
// before the first window or input box.
void useCommonControls();

// Moves the focus from a control of one of the program's windows to the next in its tab order
// (the previous, going back); false when the control is none of the program's.
bool moveFocus(HWND from, bool back);

}  // namespace backend
}  // namespace korvax::toolkit

#pragma once

// A backend's duties: everything a backend of the window toolkit defines, in one list. The
// shared half (window.cpp, dialogs.cpp, handlers.cpp, printed_lines.cpp) holds the policies and
// calls only what is declared here; a backend creates, paints and routes events, and decides
// nothing the shared half decides. One backend per build, in its own folder, chosen in
// toolkit/CMakeLists.txt.
//
// A backend defines:
// 1. Its window and control, in its native.h:
//      class backend::NativeWindow : public backend::WindowBase
//          NativeWindow(const WindowSpec&, detail::WindowCore&) makes the frame and, through
//          adopt(), the printed lines' control first;
//      class backend::NativeControl, with a member `NativeWindow* window`.
// 2. The primitives below, in namespace backend.
// 3. The contract's handle members (window.h) that speak to a native control:
//      Button::onClick; List::append, insert, clear, setRows, count, text, selectedRow, removeRow, select,
//      onPick;
//      Label::setText, text; TextBox::text, onChange; MenuItem::onClick.
//    Every event they deliver goes through runHandler (handlers.h).
// 4. The program (program.h): Program::Program, ~Program, run; endProgram.
// 5. The test driver (testing/driver.h): every function there that testing/shared.cpp lacks.
//
// To add an ability to the toolkit: declare it in the contract (window.h, dialogs.h or
// program.h); write what every backend does alike once, in the shared half; add here the
// primitive it needs; define that primitive in each backend; and, for tests, add to the
// driver what reads or acts on it (testing/driver.h, each backend's driver.cpp).

#include "toolkit/dialogs.h"
#include "toolkit/window.h"
#include "toolkit/window_core.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace korvax::toolkit::backend {

using detail::ControlTable;
using detail::PrintedLines;
using detail::WindowCore;

// What every backend's window keeps alike: the shared half's core, and the native controls it
// made, which live as long as it does. Defined once, in backend_shared.cpp, against the
// backend's complete types.
class WindowBase {
public:
    // Both where a control is a complete type.
    explicit WindowBase(WindowCore& core);
    ~WindowBase();
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    WindowCore& core() { return core_; }
    const ControlTable& controls() const { return core_.controls; }
    const std::string& name() const { return core_.controls.windowName(); }
    // A new control of the window, kept as long as the window; the printed lines' first.
    NativeControl& adopt();

protected:
    WindowCore& core_;

private:
    friend NativeControl& printedLinesControl(NativeWindow& window);
    std::vector<std::unique_ptr<NativeControl>> owned_;
};

// The shared half's core of the window a control belongs to.
WindowCore& coreOf(const NativeControl& control);
// The control that shows the window's printed lines: the first it adopted.
NativeControl& printedLinesControl(NativeWindow& window);
// The backend's window for the shared half's core.
std::unique_ptr<NativeWindow, NativeWindowDeleter> makeNativeWindow(const WindowSpec& spec, WindowCore& core);

// ---- Making a window: the steps detail::buildControls takes, in this order.

// The row's control, named for assistive tools as given. A text box takes at most its row's
// maxLength characters, and shows textBoxCutNotice when it cuts a paste.
NativeControl& makeControl(NativeWindow& window, const ControlSpec& row, const std::string& spokenName);
// Tells assistive tools that the label names the control.
void relateLabel(NativeControl& label, NativeControl& named);
// An item at the end of the window's menu `menu` (its index in the table).
NativeControl& makeMenuItem(NativeWindow& window, std::size_t menu, const MenuItemSpec& item);
// Every control is made and the tab order checked: fonts, stacking, and the focus on the first
// control in tab order when the window first opens. Tab itself is the shared half's
// (detail::tabPressed), on every backend.
void controlsBuilt(NativeWindow& window, const std::vector<NativeControl*>& tabOrder);

// ---- A whole window.

void showWindow(NativeWindow& window);  // on screen, restored if it was minimised
void hideWindow(NativeWindow& window);
bool windowVisible(const NativeWindow& window);
bool windowActive(const NativeWindow& window);
// Brings it to the front with the focus, on the control that had it last.
void activateWindow(NativeWindow& window);

// ---- Controls.

// Makes the control visible or not, and nothing else (the focus is the shared half's).
void setShown(NativeControl& control, bool shown);
// Whether the control is shown in its window (a control of a hidden window still is).
bool isShown(const NativeControl& control);
// Whether it has its window's focus: now, or when the window is next active.
bool hasFocus(const NativeControl& control);
// Gives the control its window's focus, or the window itself with none: now if the window is
// active, else when it next is.
void giveFocus(NativeWindow& window, NativeControl* control);

// ---- Charts.

// The chart's data (detail::chartOf) has changed: it is drawn again from detail::drawChart, and
// assistive tools are given its description.
void chartChanged(NativeControl& chart);

// ---- The printed lines' control.

// Gives it the focus, the caret at its start: now, or when the window is next active.
void focusPrintedLines(NativeWindow& window);
// Puts into it what it lacks of the printed lines (PrintedLines::update).
void showPrintedRows(NativeWindow& window);

// ---- Modal boxes, their titles already filled in (dialogs.h decides that, and answers them in
// tests). The input box's answer takes at most `limit` UTF-16 code units.

void showMessageBox(const std::string& prompt, const std::string& title, BoxIcon icon);
std::string showInputBox(const std::string& prompt, const std::string& title, int limit);
bool showQuestionBox(const std::string& prompt, const std::string& title);

}  // namespace korvax::toolkit::backend

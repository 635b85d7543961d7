#pragma once

// The half of a window that every backend keeps the same way: its controls by name and kind
// (with the checks that a name, a kind and a tab order are the table's), and its printed
// lines. A backend makes the native controls and registers each one here; the contract's
// look-ups and the test drivers go through this table.

#include "toolkit/printed_lines.h"
#include "toolkit/window.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::toolkit::detail {

class NativeControl;  // the backend's

struct ControlEntry {
    std::string name;
    ControlKind kind = ControlKind::Button;
    bool menuItem = false;
    NativeControl* control = nullptr;
};

class ControlTable {
public:
    explicit ControlTable(std::string windowName) : windowName_(std::move(windowName)) {}

    void add(std::string_view name, ControlKind kind, NativeControl& control);
    void addMenuItem(std::string_view name, NativeControl& control);
    // Checks the window's tab order and keeps it; throws std::logic_error for a name that is no
    // control of the table.
    void setTabOrder(std::span<const char* const> names);

    // Any control or menu item of that name, or nullptr.
    const ControlEntry* find(std::string_view name) const;
    // The control of that name and kind; throws std::logic_error for any other name or kind.
    NativeControl& control(std::string_view name, ControlKind kind) const;
    NativeControl& menuItem(std::string_view name) const;
    // A control (no menu item) of that name whatever its kind, for the test drivers: nullptr
    // when there is none, or std::logic_error from anyControl.
    const ControlEntry* findControl(std::string_view name) const;
    NativeControl& anyControl(std::string_view name) const;
    const std::vector<NativeControl*>& tabOrder() const { return tabOrder_; }
    // Where Tab (or, going back, Shift+Tab) takes the focus from `from`: the next (previous)
    // control in tab order that is visible, going round. From a control outside the tab order
    // (a label), or from none (the window itself), the first (last) visible one. nullptr when
    // no other control is visible.
    NativeControl* tabStop(const NativeControl* from, bool back, const std::function<bool(const NativeControl&)>& visible) const;
    // Where the focus goes when `from` is hidden: where Tab would take it.
    NativeControl* nextVisible(const NativeControl& from, const std::function<bool(const NativeControl&)>& visible) const {
        return tabStop(&from, false, visible);
    }

    const std::vector<ControlEntry>& entries() const { return entries_; }
    const std::string& windowName() const { return windowName_; }

private:
    std::string windowName_;
    std::vector<ControlEntry> entries_;
    std::vector<NativeControl*> tabOrder_;
};

// What assistive tools call a control: the name its row gives, else the caption of the label
// that names it, else its caption, else its name in the table.
std::string spokenName(const ControlSpec& row, const WindowSpec& spec);
// What they call a window's printed lines.
std::string printerName(const WindowSpec& spec);

struct WindowCore {
    WindowCore(const WindowSpec& spec, Window& owner) : window(owner), controls(spec.name) {}

    Window& window;
    ControlTable controls;
    PrintedLines printed;
    // The printed lines take the focus when they next show.
    bool focusWhenPrinted = false;
};

// What each backend does with a whole window and its controls, for the shared half, which
// holds the policies: when a window comes to the front, where the focus goes.
void showWindow(NativeWindow& window);  // on screen, restored if it was minimised
void hideWindow(NativeWindow& window);
bool windowVisible(const NativeWindow& window);
bool windowActive(const NativeWindow& window);
// Brings it to the front with the focus, on the control that had it last.
void activateWindow(NativeWindow& window);
// Gives the window's printed lines the focus, the caret at their start: now, or when the
// window is next active.
void focusPrinter(NativeWindow& window);
// Puts into the window's text control what it lacks of the printed lines.
void showPrintedRows(NativeWindow& window);
// Shows or hides a control. A control hidden while it has its window's focus hands the focus
// on to the next visible control in tab order, or to the window: a hidden control takes no key.
void setControlVisible(NativeControl& control, bool visible);  // shared
void showControl(NativeControl& control, bool visible);
// Whether the control is shown in its window (a control of a hidden window still is).
bool controlShown(const NativeControl& control);
// Whether it has its window's focus: now, or when the window is next active.
bool controlHasFocus(const NativeControl& control);
// Gives the control its window's focus, or the window itself with none: now if the window is
// active, else when it next is.
void focusControl(NativeWindow& window, NativeControl* control);
WindowCore& coreOf(const NativeControl& control);

// A window is built from its table in the same steps on every backend (buildControls, in the
// shared half): the printed lines' control, each row's control in table order, the labels'
// relations, each menu's items, the tab order; then the backend finishes (fonts, focus).
void buildControls(WindowCore& core, NativeWindow& window, const WindowSpec& spec);
// The window's printed lines, which the backend made with the window.
NativeControl& printerControl(NativeWindow& window);
// The row's control, named for assistive tools as given.
NativeControl& makeControl(NativeWindow& window, const ControlSpec& row, const std::string& spokenName);
// Tells assistive tools that the label names the control.
void relateLabel(NativeControl& label, NativeControl& named);
// An item at the end of the window's menu `menu` (its index in the table).
NativeControl& makeMenuItem(NativeWindow& window, std::size_t menu, const MenuItemSpec& item);
// Every control is made and the tab order checked: the backend applies it, and the first
// control in it is the one with the focus when the window first opens.
void controlsBuilt(NativeWindow& window, const std::vector<NativeControl*>& tabOrder);

// The player closed the window through its frame: what its table says that does.
void frameClosed(WindowCore& core, FrameClose how);

// The player used (activated) that window: it goes to the back of the order in which the
// focus returns to windows.
void windowUsed(WindowCore& core);

}  // namespace korvax::toolkit::detail

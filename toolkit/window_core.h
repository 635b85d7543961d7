#pragma once

// The half of a window that every backend keeps the same way: its controls by name and kind
// (with the checks that a name, a kind and a tab order are the table's), its printed lines,
// and the policies every backend follows: how a window is built from its table, where the
// focus goes when a control hides or a window closes, what Tab does. A backend makes the
// native controls (toolkit/backend.h); the contract's look-ups and the test drivers go through
// this table.

#include "toolkit/printed_lines.h"
#include "toolkit/window.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::toolkit::detail {

using backend::NativeControl;

struct ControlEntry {
    std::string name;
    ControlKind kind = ControlKind::Button;
    NativeControl* control = nullptr;
};

class ControlTable {
public:
    explicit ControlTable(std::string windowName) : windowName_(std::move(windowName)) {}

    void add(std::string_view name, ControlKind kind, NativeControl& control);
    // Checks the window's tab order and keeps it; throws std::logic_error for a name that is no
    // control of the table.
    void setTabOrder(std::span<const std::string_view> names);

    // Any control or menu item of that name, or nullptr.
    const ControlEntry* find(std::string_view name) const;
    // The control or menu item of that name and kind; throws std::logic_error for any other
    // name or kind.
    NativeControl& control(std::string_view name, ControlKind kind) const;
    // A control (no menu item) of that name whatever its kind, for the test drivers: nullptr
    // when there is none, or std::logic_error from anyControl.
    const ControlEntry* findControl(std::string_view name) const;
    NativeControl& anyControl(std::string_view name) const;
    const std::vector<NativeControl*>& tabOrder() const { return tabOrder_; }
    // Where Tab (or, going back, Shift+Tab) takes the focus from `from`, on every backend: the
    // next (previous) control in tab order that is visible, going round. From a control outside
    // the tab order (a label), or from none (the window itself), the first (last) visible one.
    // nullptr when no other control is visible.
    NativeControl* tabStop(const NativeControl* from, bool back) const;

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
std::string printedLinesName(const WindowSpec& spec);

struct WindowCore {
    WindowCore(const WindowSpec& spec, Window& owner)
        : window(owner), controls(std::string(spec.name)), frameClose(spec.frameClose) {}

    Window& window;
    ControlTable controls;
    PrintedLines printed;
    FrameClose frameClose;
    // The printed lines take the focus when they next show.
    bool focusWhenPrinted = false;
    // What each chart of the window shows now.
    std::map<const NativeControl*, ChartData> charts;
};

// What the chart shows now (nothing yet: an empty chart).
const ChartData& chartOf(const NativeControl& chart);

// A window is built from its table in the same steps on every backend: the printed lines'
// control, each row's control in table order, the labels' relations, each menu's items, the
// tab order; then the backend finishes (fonts, focus). Throws std::logic_error for a table
// that names a control it lacks, or a text box without a limit.
void buildControls(WindowCore& core, backend::NativeWindow& window, const WindowSpec& spec);

// Shows or hides a control. A control hidden while it has its window's focus hands the focus
// on to the next visible control in tab order, or to the window: a hidden control takes no key.
void setControlVisible(backend::NativeControl& control, bool visible);

// The player pressed Tab (going back: Shift+Tab) in the window while `from` had the focus
// (nullptr: the window itself). The focus goes where ControlTable::tabStop says.
void tabPressed(WindowCore& core, const NativeControl* from, bool back);

// The player closed the window through its frame: what its table says that does.
void frameClosed(WindowCore& core);

// The player used (activated) that window: it goes to the back of the order in which the
// focus returns to windows.
void windowUsed(WindowCore& core);

// Every window of the program, the one used last at the back (one never used yet in front).
const std::vector<WindowCore*>& windowsByUse();

}  // namespace korvax::toolkit::detail

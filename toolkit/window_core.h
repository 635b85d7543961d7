#pragma once

// The half of a window that every backend keeps the same way: its controls by name and kind
// (with the checks that a name, a kind and a tab order are the table's), and its printed
// lines. A backend makes the native controls and registers each one here; the contract's
// look-ups and the test drivers go through this table.

#include "toolkit/printed_lines.h"
#include "toolkit/window.h"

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

    // Any control or menu item of that name, or nullptr.
    const ControlEntry* find(std::string_view name) const;
    // The control of that name and kind; throws std::logic_error for any other name or kind.
    NativeControl& control(std::string_view name, ControlKind kind) const;
    NativeControl& menuItem(std::string_view name) const;
    // The controls of a tab order, in order; throws std::logic_error for a name that is no
    // control of the table.
    std::vector<NativeControl*> tabOrder(std::span<const char* const> names) const;

    const std::vector<ControlEntry>& entries() const { return entries_; }
    const std::string& windowName() const { return windowName_; }

private:
    std::string windowName_;
    std::vector<ControlEntry> entries_;
};

// What assistive tools call a control: the name its row gives, else its caption, else its
// name in the table.
std::string spokenName(const ControlSpec& row);

struct WindowCore {
    explicit WindowCore(const WindowSpec& spec) : controls(spec.name) {}

    ControlTable controls;
    PrintedLines printed;
};

}  // namespace korvax::toolkit::detail

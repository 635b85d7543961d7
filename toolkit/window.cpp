// The shared half of every window: the control table and its checks, the spoken-name rule, the
// text box's notice, and the contract's look-ups, which hand out the backend's controls.
#include "toolkit/window.h"

#include "toolkit/window_core.h"

#include <stdexcept>

namespace korvax::toolkit {

std::string textBoxCutNotice() {
    return "This box takes at most " + std::to_string(kTextBoxLimit) + " characters; the rest was left out.";
}

namespace detail {

void ControlTable::add(std::string_view name, ControlKind kind, NativeControl& control) {
    entries_.push_back({std::string(name), kind, false, &control});
}

void ControlTable::addMenuItem(std::string_view name, NativeControl& control) {
    entries_.push_back({std::string(name), ControlKind::Button, true, &control});
}

const ControlEntry* ControlTable::find(std::string_view name) const {
    for (const auto& entry : entries_)
        if (entry.name == name) return &entry;
    return nullptr;
}

NativeControl& ControlTable::control(std::string_view name, ControlKind kind) const {
    const ControlEntry* found = find(name);
    if (found == nullptr || found->menuItem || found->kind != kind)
        throw std::logic_error("window " + windowName_ + " has no control " + std::string(name) + " of the kind asked for");
    return *found->control;
}

NativeControl& ControlTable::menuItem(std::string_view name) const {
    const ControlEntry* found = find(name);
    if (found == nullptr || !found->menuItem)
        throw std::logic_error("window " + windowName_ + " has no menu item " + std::string(name));
    return *found->control;
}

std::vector<NativeControl*> ControlTable::tabOrder(std::span<const char* const> names) const {
    std::vector<NativeControl*> order;
    for (const char* name : names) {
        const ControlEntry* found = find(name);
        if (found == nullptr || found->menuItem)
            throw std::logic_error("window " + windowName_ + " has no control " + name + " for its tab order");
        order.push_back(found->control);
    }
    return order;
}

std::string spokenName(const ControlSpec& row) {
    if (row.accessibleName[0] != '\0') return row.accessibleName;
    if (row.caption[0] != '\0') return row.caption;
    return row.name;
}

}  // namespace detail

Window::Window(const WindowSpec& spec)
    : core_(std::make_unique<detail::WindowCore>(spec)), native_(detail::makeNativeWindow(spec, *core_)) {}
Window::~Window() = default;

Button Window::button(std::string_view name) { return Button(core_->controls.control(name, ControlKind::Button)); }
List Window::list(std::string_view name) { return List(core_->controls.control(name, ControlKind::List)); }
Label Window::label(std::string_view name) { return Label(core_->controls.control(name, ControlKind::Label)); }
TextBox Window::textBox(std::string_view name) { return TextBox(core_->controls.control(name, ControlKind::TextBox)); }
MenuItem Window::menuItem(std::string_view name) { return MenuItem(core_->controls.menuItem(name)); }

card::ReportSurface& Window::surface() { return core_->printed; }
const std::vector<std::string>& Window::printedLines() const { return core_->printed.lines(); }

}  // namespace korvax::toolkit

// The shared half of every window: the control table and its checks, the spoken-name rule, the
// text box's notice, and the contract's look-ups, which hand out the backend's controls.
#include "toolkit/window.h"

#include "toolkit/program.h"
#include "toolkit/window_core.h"

#include <algorithm>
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

const ControlEntry* ControlTable::findControl(std::string_view name) const {
    const ControlEntry* found = find(name);
    return found == nullptr || found->menuItem ? nullptr : found;
}

NativeControl& ControlTable::anyControl(std::string_view name) const {
    if (const ControlEntry* found = findControl(name)) return *found->control;
    throw std::logic_error("window " + windowName_ + " has no control " + std::string(name));
}

NativeControl& ControlTable::menuItem(std::string_view name) const {
    const ControlEntry* found = find(name);
    if (found == nullptr || !found->menuItem)
        throw std::logic_error("window " + windowName_ + " has no menu item " + std::string(name));
    return *found->control;
}

void ControlTable::setTabOrder(std::span<const char* const> names) {
    tabOrder_.clear();
    for (const char* name : names) {
        const ControlEntry* found = find(name);
        if (found == nullptr || found->menuItem)
            throw std::logic_error("window " + windowName_ + " has no control " + name + " for its tab order");
        tabOrder_.push_back(found->control);
    }
}

NativeControl* ControlTable::tabStop(const NativeControl* from, bool back,
                                     const std::function<bool(const NativeControl&)>& visible) const {
    const std::size_t count = tabOrder_.size();
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from);
    // Outside the tab order, the first step lands on the first control (the last going back).
    const std::size_t start = at != tabOrder_.end() ? static_cast<std::size_t>(at - tabOrder_.begin()) : back ? 0 : count - 1;
    for (std::size_t step = 1; step <= count; ++step) {
        NativeControl* next = tabOrder_[(back ? start + count - step : start + step) % count];
        if (next != from && visible(*next)) return next;
    }
    return nullptr;
}

std::string spokenName(const ControlSpec& row, const WindowSpec& spec) {
    if (row.accessibleName[0] != '\0') return row.accessibleName;
    for (const auto& label : spec.controls)
        if (label.kind == ControlKind::Label && std::string_view(label.names) == row.name) return label.caption;
    if (row.caption[0] != '\0' && row.kind != ControlKind::TextBox) return row.caption;  // a box's text is its value
    return row.name;
}

std::string printerName(const WindowSpec& spec) { return spec.printerName[0] != '\0' ? spec.printerName : spec.caption; }

namespace {

// The game's windows in the order the player used them, the last used at the back.
std::vector<WindowCore*>& usedOrder() {
    static std::vector<WindowCore*> order;
    return order;
}

void forget(WindowCore& core) { std::erase(usedOrder(), &core); }

}  // namespace

void windowUsed(WindowCore& core) {
    forget(core);
    usedOrder().push_back(&core);
}

void buildControls(WindowCore& core, NativeWindow& window, const WindowSpec& spec) {
    core.controls.add(kPrintedLines, ControlKind::Document, printerControl(window));
    for (const auto& row : spec.controls) core.controls.add(row.name, row.kind, makeControl(window, row, spokenName(row, spec)));
    for (const auto& row : spec.controls) {
        if (row.kind != ControlKind::Label || row.names[0] == '\0') continue;
        const ControlEntry* named = core.controls.find(row.names);
        if (named == nullptr || named->menuItem)
            throw std::logic_error("window " + core.controls.windowName() + " has no control " + row.names + " for label " +
                                   row.name + " to name");
        relateLabel(core.controls.control(row.name, ControlKind::Label), *named->control);
    }
    for (std::size_t menu = 0; menu < spec.menus.size(); ++menu)
        for (const auto& item : spec.menus[menu].items) core.controls.addMenuItem(item.name, makeMenuItem(window, menu, item));
    core.controls.setTabOrder(spec.tabOrder);
    controlsBuilt(window, core.controls.tabOrder());
}

void setControlVisible(NativeControl& control, bool visible) {
    if (!visible && controlHasFocus(control)) {
        WindowCore& core = coreOf(control);
        focusControl(core.window.native(), core.controls.nextVisible(control, controlShown));
    }
    showControl(control, visible);
}

void frameClosed(WindowCore& core, FrameClose how) {
    // A hidden window keeps everything; nothing is destroyed. It hides as the game hides it,
    // leaving the focus to the window used before.
    if (how == FrameClose::EndProgram) endProgram();
    else core.window.hide();
}

}  // namespace detail

Window::Window(const WindowSpec& spec)
    : core_(std::make_unique<detail::WindowCore>(spec, *this)), native_(detail::makeNativeWindow(spec, *core_)) {
    detail::buildControls(*core_, *native_, spec);
    core_->printed.onChange([this] { printedLinesChanged(); });
}

// The lines show, and take the focus if asked, before their text goes in: a screen reader then
// hears the focus come to them first, and each line after it as text of the focused document.
void Window::printedLinesChanged() {
    auto& printer = core_->controls.control(kPrintedLines, ControlKind::Document);
    const bool shown = !core_->printed.lines().empty();
    if (shown) {
        detail::setControlVisible(printer, true);
        if (core_->focusWhenPrinted) detail::focusPrinter(*native_);
        core_->focusWhenPrinted = false;
    }
    detail::showPrintedRows(*native_);
    if (!shown) detail::setControlVisible(printer, false);
}
Window::~Window() { detail::forget(*core_); }

// Shown again, or already on screen behind another window: either way it comes to the front,
// the focus on the control that had it.
void Window::show() {
    detail::showWindow(*native_);
    detail::activateWindow(*native_);
    detail::windowUsed(*core_);
}

void Window::hide() {
    const bool hadFocus = detail::windowActive(*native_);
    detail::hideWindow(*native_);
    if (!hadFocus) return;
    auto& order = detail::usedOrder();
    for (auto other = order.rbegin(); other != order.rend(); ++other) {
        if (*other == core_.get() || !(*other)->window.visible()) continue;
        detail::activateWindow((*other)->window.native());
        return;
    }
}

bool Window::visible() const { return detail::windowVisible(*native_); }

Button Window::button(std::string_view name) { return Button(core_->controls.control(name, ControlKind::Button)); }
List Window::list(std::string_view name) { return List(core_->controls.control(name, ControlKind::List)); }
Label Window::label(std::string_view name) { return Label(core_->controls.control(name, ControlKind::Label)); }
TextBox Window::textBox(std::string_view name) { return TextBox(core_->controls.control(name, ControlKind::TextBox)); }
MenuItem Window::menuItem(std::string_view name) { return MenuItem(core_->controls.menuItem(name)); }

card::ReportSurface& Window::surface() { return core_->printed; }
void Window::focusPrintedLines() {
    if (core_->printed.lines().empty()) core_->focusWhenPrinted = true;
    else detail::focusPrinter(*native_);
}
const std::vector<std::string>& Window::printedLines() const { return core_->printed.lines(); }

// Showing and hiding is the same on every backend: the hand-off of the focus included.
void Button::setVisible(bool visible) { detail::setControlVisible(*control_, visible); }
bool Button::visible() const { return detail::controlShown(*control_); }
void List::setVisible(bool visible) { detail::setControlVisible(*control_, visible); }
bool List::visible() const { return detail::controlShown(*control_); }
void Label::setVisible(bool visible) { detail::setControlVisible(*control_, visible); }
void TextBox::setVisible(bool visible) { detail::setControlVisible(*control_, visible); }
bool TextBox::visible() const { return detail::controlShown(*control_); }
void Button::focus() { detail::focusControl(detail::coreOf(*control_).window.native(), control_); }

}  // namespace korvax::toolkit

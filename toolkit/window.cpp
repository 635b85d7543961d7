// The shared half of every window: the control table and its checks, the spoken-name rule, the
// text box's notice, the policies of building, focus and Tab, and the contract's look-ups,
// which hand out the backend's controls.
#include "toolkit/window.h"

#include "toolkit/backend.h"
#include "toolkit/program.h"
#include "toolkit/window_core.h"

#include <algorithm>
#include <stdexcept>

namespace korvax::toolkit {

std::string textBoxCutNotice(int limit) {
    return "This box takes at most " + std::to_string(limit) + " characters; the rest was left out.";
}

namespace detail {

void ControlTable::add(std::string_view name, ControlKind kind, NativeControl& control) {
    entries_.push_back({std::string(name), kind, &control});
}

const ControlEntry* ControlTable::find(std::string_view name) const {
    for (const auto& entry : entries_)
        if (entry.name == name) return &entry;
    return nullptr;
}

NativeControl& ControlTable::control(std::string_view name, ControlKind kind) const {
    const ControlEntry* found = find(name);
    if (found == nullptr || found->kind != kind)
        throw std::logic_error("window " + windowName_ + " has no control " + std::string(name) +
                               " of the kind asked for");
    return *found->control;
}

const ControlEntry* ControlTable::findControl(std::string_view name) const {
    const ControlEntry* found = find(name);
    return found == nullptr || found->kind == ControlKind::MenuItem ? nullptr : found;
}

NativeControl& ControlTable::anyControl(std::string_view name) const {
    if (const ControlEntry* found = findControl(name)) return *found->control;
    throw std::logic_error("window " + windowName_ + " has no control " + std::string(name));
}

void ControlTable::setTabOrder(std::span<const std::string_view> names) {
    tabOrder_.clear();
    for (const std::string_view name : names) {
        const ControlEntry* found = findControl(name);
        if (found == nullptr)
            throw std::logic_error("window " + windowName_ + " has no control " + std::string(name) +
                                   " for its tab order");
        tabOrder_.push_back(found->control);
    }
}

NativeControl* ControlTable::tabStop(const NativeControl* from, bool back) const {
    const std::size_t count = tabOrder_.size();
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from);
    // Outside the tab order, the first step lands on the first control (the last going back).
    const std::size_t start = at != tabOrder_.end() ? static_cast<std::size_t>(at - tabOrder_.begin())
                              : back                ? 0
                                                    : count - 1;
    for (std::size_t step = 1; step <= count; ++step) {
        NativeControl* next = tabOrder_[(back ? start + count - step : start + step) % count];
        if (next != from && backend::isShown(*next)) return next;
    }
    return nullptr;
}

std::string spokenName(const ControlSpec& row, const WindowSpec& spec) {
    if (!row.accessibleName.empty()) return std::string(row.accessibleName);
    for (const auto& label : spec.controls)
        if (label.kind == ControlKind::Label && label.names == row.name) return std::string(label.caption);
    if (!row.caption.empty() && row.kind != ControlKind::TextBox)
        return std::string(row.caption);  // a box's text is its value
    return std::string(row.name);
}

std::string printedLinesName(const WindowSpec& spec) {
    return std::string(spec.printedLinesName.empty() ? spec.caption : spec.printedLinesName);
}

namespace {

std::vector<WindowCore*>& byUse() {
    static std::vector<WindowCore*> order;
    return order;
}

void forget(WindowCore& core) { std::erase(byUse(), &core); }

std::logic_error tableError(const WindowCore& core, std::string_view what) {
    return std::logic_error("window " + core.controls.windowName() + ": " + std::string(what));
}

}  // namespace

const std::vector<WindowCore*>& windowsByUse() { return byUse(); }

void windowUsed(WindowCore& core) {
    forget(core);
    byUse().push_back(&core);
}

void buildControls(WindowCore& core, backend::NativeWindow& window, const WindowSpec& spec) {
    core.controls.add(kPrintedLines, ControlKind::PrintedLines, backend::printedLinesControl(window));
    for (const auto& row : spec.controls) {
        if (row.kind == ControlKind::TextBox && row.maxLength <= 0)
            throw tableError(core, "text box " + std::string(row.name) + " has no limit");
        core.controls.add(row.name, row.kind, backend::makeControl(window, row, spokenName(row, spec)));
    }
    for (const auto& row : spec.controls) {
        if (row.kind != ControlKind::Label || row.names.empty()) continue;
        const ControlEntry* named = core.controls.findControl(row.names);
        if (named == nullptr)
            throw tableError(
                core, "no control " + std::string(row.names) + " for label " + std::string(row.name) + " to name");
        backend::relateLabel(core.controls.control(row.name, ControlKind::Label), *named->control);
    }
    for (std::size_t menu = 0; menu < spec.menus.size(); ++menu)
        for (const auto& item : spec.menus[menu].items)
            core.controls.add(item.name, ControlKind::MenuItem, backend::makeMenuItem(window, menu, item));
    core.controls.setTabOrder(spec.tabOrder);
    backend::controlsBuilt(window, core.controls.tabOrder());
}

void setControlVisible(NativeControl& control, bool visible) {
    if (!visible && backend::hasFocus(control)) {
        WindowCore& core = backend::coreOf(control);
        // Where Tab would take it.
        backend::giveFocus(core.window.native(), core.controls.tabStop(&control, false));
    }
    backend::setShown(control, visible);
}

void tabPressed(WindowCore& core, const NativeControl* from, bool back) {
    if (NativeControl* next = core.controls.tabStop(from, back)) backend::giveFocus(core.window.native(), next);
}

const ChartData& chartOf(const NativeControl& chart) {
    static const ChartData none;
    const auto& charts = backend::coreOf(chart).charts;
    const auto found = charts.find(&chart);
    return found != charts.end() ? found->second : none;
}

void frameClosed(WindowCore& core) {
    // A hidden window keeps everything; nothing is destroyed. It hides as the program hides it,
    // leaving the focus to the window used before.
    if (core.frameClose == FrameClose::EndProgram) endProgram();
    else core.window.hide();
}

}  // namespace detail

// Registered once its native window is whole, and forgotten before that goes: the registry
// never holds a window without one.
Window::Window(const WindowSpec& spec)
    : core_(std::make_unique<detail::WindowCore>(spec, *this)), native_(backend::makeNativeWindow(spec, *core_)) {
    detail::buildControls(*core_, *native_, spec);
    core_->printed.onChange([this] { printedLinesChanged(); });
    detail::byUse().insert(detail::byUse().begin(), core_.get());
}

Window::~Window() { detail::forget(*core_); }

// The lines show, and take the focus if asked, before their text goes in: a screen reader then
// hears the focus come to them first, and each line after it as text of the focused document.
void Window::printedLinesChanged() {
    auto& control = core_->controls.control(kPrintedLines, ControlKind::PrintedLines);
    const bool shown = !core_->printed.lines().empty();
    if (shown) {
        detail::setControlVisible(control, true);
        if (core_->focusWhenPrinted) backend::focusPrintedLines(*native_);
        core_->focusWhenPrinted = false;
    }
    backend::showPrintedRows(*native_);
    if (!shown) detail::setControlVisible(control, false);
}

// Shown again, or already on screen behind another window: either way it comes to the front,
// the focus on the control that had it.
void Window::show() {
    backend::showWindow(*native_);
    backend::activateWindow(*native_);
    detail::windowUsed(*core_);
}

void Window::hide() {
    const bool hadFocus = backend::windowActive(*native_);
    backend::hideWindow(*native_);
    if (!hadFocus) return;
    const auto& order = detail::windowsByUse();
    for (auto other = order.rbegin(); other != order.rend(); ++other) {
        if (*other == core_.get() || !(*other)->window.visible()) continue;
        backend::activateWindow((*other)->window.native());
        return;
    }
}

bool Window::visible() const { return backend::windowVisible(*native_); }

Button Window::button(std::string_view name) { return Button(core_->controls.control(name, ControlKind::Button)); }
List Window::list(std::string_view name) { return List(core_->controls.control(name, ControlKind::List)); }
Label Window::label(std::string_view name) { return Label(core_->controls.control(name, ControlKind::Label)); }
TextBox Window::textBox(std::string_view name) { return TextBox(core_->controls.control(name, ControlKind::TextBox)); }
MenuItem Window::menuItem(std::string_view name) {
    return MenuItem(core_->controls.control(name, ControlKind::MenuItem));
}
Chart Window::chart(std::string_view name) { return Chart(core_->controls.control(name, ControlKind::Chart)); }

void Window::printLine(std::string_view text) { core_->printed.printLine(text); }
void Window::clearPrintedLines() { core_->printed.clear(); }
const std::vector<std::string>& Window::printedLines() const { return core_->printed.lines(); }
void Window::focusPrintedLines() {
    if (core_->printed.lines().empty()) core_->focusWhenPrinted = true;
    else backend::focusPrintedLines(*native_);
}

// Showing and hiding is the same on every backend: the hand-off of the focus included.
void Button::setVisible(bool visible) { detail::setControlVisible(*control_, visible); }
bool Button::visible() const { return backend::isShown(*control_); }
void List::setVisible(bool visible) { detail::setControlVisible(*control_, visible); }
bool List::visible() const { return backend::isShown(*control_); }
void Label::setVisible(bool visible) { detail::setControlVisible(*control_, visible); }
void TextBox::setVisible(bool visible) { detail::setControlVisible(*control_, visible); }
bool TextBox::visible() const { return backend::isShown(*control_); }
void Chart::setVisible(bool visible) { detail::setControlVisible(*control_, visible); }

void Chart::show(ChartData data) {
    backend::coreOf(*control_).charts[control_] = std::move(data);
    backend::chartChanged(*control_);
}

void Button::focus() { backend::giveFocus(backend::coreOf(*control_).window.native(), control_); }

}  // namespace korvax::toolkit

// What every backend's window and control do alike, written once and compiled against the
// chosen backend's complete types (its native.h, on this target's include path).
#include "native.h"
#include "toolkit/backend.h"

namespace korvax::toolkit::backend {

WindowBase::WindowBase(WindowCore& core) : core_(core) {}
WindowBase::~WindowBase() = default;

NativeControl& WindowBase::adopt() {
    auto& control = *owned_.emplace_back(std::make_unique<NativeControl>());
    control.window = static_cast<NativeWindow*>(this);
    return control;
}

WindowCore& coreOf(const NativeControl& control) { return control.window->core(); }

NativeControl& printedLinesControl(NativeWindow& window) { return *window.owned_.front(); }

std::unique_ptr<NativeWindow, NativeWindowDeleter> makeNativeWindow(const WindowSpec& spec, WindowCore& core) {
    return std::unique_ptr<NativeWindow, NativeWindowDeleter>(new NativeWindow(spec, core));
}

void NativeWindowDeleter::operator()(NativeWindow* window) const noexcept { delete window; }

}  // namespace korvax::toolkit::backend

#pragma once

#include <functional>
#include <memory>

namespace korvax::toolkit {

// Holds a window that is created the first time it is shown and then only shown and
// hidden, so it keeps its state; nothing is built for a window the player never opens.
template <class Window>
class WindowSlot {
public:
    using Factory = std::function<std::unique_ptr<Window>()>;

    explicit WindowSlot(Factory make = [] { return std::make_unique<Window>(); }) : make_(std::move(make)) {}

    Window& show() {
        if (!window_) {
            window_ = make_();
            window_->opening();
        }
        window_->show();
        // Shown again, or already on screen behind another window: either way it comes to the
        // front. X keeps a window's old place in the stack when it is mapped again, so without
        // a window manager a window shown a second time would open behind the others.
        window_->raise();
        window_->activateWindow();
        return *window_;
    }

    // The window if it has been created, otherwise nullptr.
    Window* get() const { return window_.get(); }

private:
    Factory make_;
    std::unique_ptr<Window> window_;
};

}  // namespace korvax::toolkit

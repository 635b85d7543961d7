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
        if (window_->isVisible()) {
            // Already on screen, perhaps behind another window: bring it to the front.
            window_->raise();
            window_->activateWindow();
        } else {
            window_->show();
        }
        return *window_;
    }

    // The window if it has been created, otherwise nullptr.
    Window* get() const { return window_.get(); }

private:
    Factory make_;
    std::unique_ptr<Window> window_;
};

}  // namespace korvax::toolkit

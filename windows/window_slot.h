#pragma once

#include <functional>
#include <memory>

namespace korvax::windows {

// Holds one of the game's windows, created the first time it is shown and then only shown and
// hidden, so it keeps its state; nothing is built for a window the player never opens. Every
// window class of the game has a window() (its toolkit::Window) and an opening(), run once,
// after its controls are built and before it is first visible.
template <class GameWindow>
class WindowSlot {
public:
    using Factory = std::function<std::unique_ptr<GameWindow>()>;

    explicit WindowSlot(Factory make) : make_(std::move(make)) {}

    GameWindow& show() {
        if (!window_) {
            window_ = make_();
            window_->opening();
        }
        window_->window().show();
        return *window_;
    }

    // The window if it has been created, otherwise nullptr.
    GameWindow* get() const { return window_.get(); }

private:
    Factory make_;
    std::unique_ptr<GameWindow> window_;
};

}  // namespace korvax::windows

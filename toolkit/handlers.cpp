#include "toolkit/handlers.h"

#include "toolkit/dialogs.h"

#include <exception>
#include <string>

namespace korvax::toolkit {

namespace {

void tellPlayer(const std::string& what) noexcept {
    try {
        messageBox("Something went wrong: " + what + "\nThe game goes on; what you booked is kept.", {},
                   BoxIcon::Warning);
    } catch (...) {
        // Not even the box could be shown (no memory left): the game still goes on.
    }
}

}  // namespace

void runHandler(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        tellPlayer(error.what());
    } catch (...) {
        tellPlayer("an unknown error.");
    }
}

}  // namespace korvax::toolkit

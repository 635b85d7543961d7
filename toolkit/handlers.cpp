#include "toolkit/handlers.h"

#include "toolkit/dialogs.h"

#include <exception>
#include <string>

namespace korvax::toolkit {

namespace {

std::function<std::string(const std::string&)>& wording() {
    static std::function<std::string(const std::string&)> words;
    return words;
}

void tellPlayer(const std::string& what) noexcept {
    try {
        messageBox(wording() ? wording()(what) : what, {}, BoxIcon::Warning);
    } catch (...) {
        // Not even the box could be shown (no memory left): the program still goes on.
    }
}

}  // namespace

void setFailureWording(std::function<std::string(const std::string& failure)> words) { wording() = std::move(words); }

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

#include "toolkit/dialogs.h"

#include "toolkit/window.h"

namespace korvax::toolkit {

namespace {

DialogAnswerer* answerer = nullptr;
std::string titleOfApplication;

}  // namespace

void setDialogAnswerer(DialogAnswerer* replacement) { answerer = replacement; }

void setApplicationTitle(std::string title) { titleOfApplication = std::move(title); }

const std::string& applicationTitle() { return titleOfApplication; }

void messageBox(std::string_view prompt, std::string_view title, BoxIcon icon) {
    if (answerer != nullptr) return answerer->message(std::string(prompt), std::string(title), icon);
    detail::showMessageBox(std::string(prompt), title.empty() ? titleOfApplication : std::string(title), icon);
}

std::string inputBox(std::string_view prompt, std::string_view title) {
    if (answerer != nullptr) return answerer->input(std::string(prompt), std::string(title));
    // The same limit as the game's text box: a huge paste must not freeze the greeting.
    return detail::showInputBox(std::string(prompt), title.empty() ? titleOfApplication : std::string(title),
                                kTextBoxLimit);
}

}  // namespace korvax::toolkit

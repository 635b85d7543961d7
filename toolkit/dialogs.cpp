/*
 * Routes each modal box either to a test's answerer, when one is set, or to the backend's box,
 * filling in the application's title where the caller gave none. The answerer and the title live
 * in file-scope state that setDialogAnswerer and setApplicationTitle replace.
 */
#include "toolkit/dialogs.h"

#include "toolkit/backend.h"

namespace korvax::toolkit {

namespace {

// Held as a plain pointer, so the caller keeps the answerer alive while it is set.
DialogAnswerer* answerer = nullptr;
std::string titleOfApplication;

}  // namespace

void setDialogAnswerer(DialogAnswerer* replacement) { answerer = replacement; }

void setApplicationTitle(std::string title) { titleOfApplication = std::move(title); }

const std::string& applicationTitle() { return titleOfApplication; }

void messageBox(std::string_view prompt, std::string_view title, BoxIcon icon) {
    // An answerer gets the title as given, even when empty; only a shown box carries the
    // application's title.
    if (answerer != nullptr) return answerer->message(std::string(prompt), std::string(title), icon);
    backend::showMessageBox(std::string(prompt), title.empty() ? titleOfApplication : std::string(title), icon);
}

bool questionBox(std::string_view prompt, std::string_view title) {
    if (answerer != nullptr) return answerer->question(std::string(prompt), std::string(title));
    return backend::showQuestionBox(std::string(prompt), title.empty() ? titleOfApplication : std::string(title));
}

std::string inputBox(std::string_view prompt, std::string_view title, int limit) {
    // The answerer is not given `limit`, so its answer is returned uncut.
    if (answerer != nullptr) return answerer->input(std::string(prompt), std::string(title));
    return backend::showInputBox(std::string(prompt), title.empty() ? titleOfApplication : std::string(title), limit);
}

}  // namespace korvax::toolkit

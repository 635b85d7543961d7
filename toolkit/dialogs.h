#pragma once

#include <string>
#include <string_view>

namespace korvax::toolkit {

enum class BoxIcon { None, Warning };

// Modal boxes go through here, so a test can answer them without any box on screen.
class DialogAnswerer {
public:
    virtual ~DialogAnswerer() = default;
    virtual void message(const std::string& prompt, const std::string& title, BoxIcon icon) = 0;
    virtual std::string input(const std::string& prompt, const std::string& title) = 0;
    virtual bool question(const std::string& prompt, const std::string& title) = 0;
};

// While set, boxes are answered by it instead of being shown; nullptr shows them again.
void setDialogAnswerer(DialogAnswerer* answerer);

// The title that boxes without one of their own carry.
void setApplicationTitle(std::string title);
const std::string& applicationTitle();

// A modal box with an OK button only. Without a title it carries the application's title.
void messageBox(std::string_view prompt, std::string_view title = {}, BoxIcon icon = BoxIcon::None);

// A modal box asking a question, with Yes and No buttons; No is the default, and closing the
// box answers No. Without a title it carries the application's title. True for Yes.
bool questionBox(std::string_view prompt, std::string_view title = {});

// A modal box asking for one line of text, empty at first, of at most `limit` UTF-16 code
// units (a huge paste is cut there rather than laid out); Cancel gives an empty text.
std::string inputBox(std::string_view prompt, std::string_view title, int limit);

}  // namespace korvax::toolkit

#pragma once

#include <QString>

namespace korvax::toolkit {

enum class BoxIcon { None, Warning };

// Modal boxes go through here, so a test can answer them without any box on screen.
class DialogAnswerer {
public:
    virtual ~DialogAnswerer() = default;
    virtual void message(const QString& prompt, const QString& title, BoxIcon icon) = 0;
    virtual QString input(const QString& prompt, const QString& title) = 0;
};

// While set, boxes are answered by it instead of being shown; nullptr shows them again.
void setDialogAnswerer(DialogAnswerer* answerer);

// The title that boxes without one of their own carry. Qt's application display name would
// do the same, but Qt also appends it to every window's caption ("Meeting — Korvax Zuzizidu").
void setApplicationTitle(const QString& title);

// A modal box with an OK button only. Without a title it carries the application's title.
void messageBox(const QString& prompt, const QString& title = {}, BoxIcon icon = BoxIcon::None);

// A modal box asking for one line of text, empty at first; Cancel gives an empty text.
QString inputBox(const QString& prompt, const QString& title);

}  // namespace korvax::toolkit

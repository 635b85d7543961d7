#pragma once

#include "toolkit/form.h"

#include <QList>
#include <QString>

namespace korvax::windows {

inline constexpr const char* StorylineKinds[] = {"Feud", "Alliance", "Title pursuit"};

// The promoter's storyline tool: start a storyline between two wrestlers, end one. The
// stories last as long as the game runs; nothing of them is saved.
class frmStoryline final : public toolkit::Form {
public:
    frmStoryline();

    void opening() override;

private:
    struct Storyline {
        QString kind;
        QString first;
        QString second;
    };

    void startStoryline();
    void endStoryline();
    void say(const QString& text);

    QList<Storyline> current_;  // in the order of the list of current storylines
};

}  // namespace korvax::windows

#include "windows/storyline.h"

#include "content/federation.h"
#include "toolkit/controls.h"
#include "toolkit/handlers.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace korvax::windows {

using toolkit::ControlKind;
using toolkit::control;

namespace {

constexpr toolkit::ControlSpec kControls[] = {
    {"lblWrestler", ControlKind::Label, "Wrestler", "", {240, 120, 2415, 300}},
    {"lblOpponent", ControlKind::Label, "Opponent", "", {2880, 120, 2415, 300}},
    {"lblKind", ControlKind::Label, "Storyline", "", {5520, 120, 2355, 300}},
    {"lstWrestler", ControlKind::List, "", "", {240, 420, 2415, 2700}, true, "Wrestler"},
    {"lstOpponent", ControlKind::List, "", "", {2880, 420, 2415, 2700}, true, "Opponent"},
    {"lstKind", ControlKind::List, "", "", {5520, 420, 2355, 900}, true, "Storyline"},
    {"cmdStartStory", ControlKind::Button, "Start storyline", "Start a storyline between the two wrestlers",
     {5520, 1500, 2355, 495}},
    {"lblStoryStatus", ControlKind::Label, "", "", {240, 3240, 7635, 375}},
    {"lblCurrent", ControlKind::Label, "Current storylines", "", {240, 3660, 5295, 300}},
    {"lstStories", ControlKind::List, "", "", {240, 3960, 5295, 1800}, true, "Current storylines"},
    {"cmdEndStory", ControlKind::Button, "End storyline", "End the selected storyline", {5760, 3960, 2115, 495}},
};

QString lineFor(const QString& kind, const QString& first, const QString& second) {
    const auto joiner = kind == QLatin1String("Alliance") ? QStringLiteral(" and ") : QStringLiteral(" vs ");
    return kind + QStringLiteral(": ") + first + joiner + second;
}

}  // namespace

frmStoryline::frmStoryline() : Form("frmStoryline", "Storyline Generator", {1005, 1755, 8115, 6090}) {
    toolkit::buildControls(*this, kControls);
    toolkit::setTabOrder(*this, {"lstWrestler", "lstOpponent", "lstKind", "cmdStartStory", "lstStories", "cmdEndStory"});
    toolkit::onClick(control<QPushButton>(*this, "cmdStartStory"), [this] { startStoryline(); });
    toolkit::onClick(control<QPushButton>(*this, "cmdEndStory"), [this] { endStoryline(); });
    control<QListWidget>(*this, "lstWrestler").setFocus();
}

void frmStoryline::opening() {
    toolkit::appendAll(control<QListWidget>(*this, "lstWrestler"), content::Roster);
    toolkit::appendAll(control<QListWidget>(*this, "lstOpponent"), content::Roster);
    toolkit::appendAll(control<QListWidget>(*this, "lstKind"), StorylineKinds);
}

void frmStoryline::startStoryline() {
    const QString first = toolkit::listText(control<QListWidget>(*this, "lstWrestler"));
    const QString second = toolkit::listText(control<QListWidget>(*this, "lstOpponent"));
    const QString kind = toolkit::listText(control<QListWidget>(*this, "lstKind"));
    if (first.isEmpty() || second.isEmpty() || kind.isEmpty())
        return say(QStringLiteral("Pick a wrestler, an opponent and a storyline."));
    if (first == second) return say(first + QStringLiteral(" cannot have a storyline with himself."));
    const bool taken = std::any_of(current_.begin(), current_.end(), [&](const Storyline& s) {
        return (s.first == first && s.second == second) || (s.first == second && s.second == first);
    });
    if (taken) return say(first + QStringLiteral(" and ") + second + QStringLiteral(" already have a storyline."));

    current_.append({kind, first, second});
    control<QListWidget>(*this, "lstStories").addItem(lineFor(kind, first, second));
    say(QString());
}

void frmStoryline::endStoryline() {
    auto& stories = control<QListWidget>(*this, "lstStories");
    const auto selected = stories.selectedItems();
    if (selected.isEmpty()) return say(QStringLiteral("Pick a storyline to end."));
    const int row = stories.row(selected.first());
    current_.removeAt(row);
    delete stories.takeItem(row);
    say(QString());
}

void frmStoryline::say(const QString& text) { control<QLabel>(*this, "lblStoryStatus").setText(text); }

}  // namespace korvax::windows

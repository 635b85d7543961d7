#include "windows/storyline.h"

#include "content/federation.h"

namespace korvax::windows {

using toolkit::ControlKind;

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
constexpr const char* kTabOrder[] = {"lstWrestler", "lstOpponent", "lstKind", "cmdStartStory", "lstStories", "cmdEndStory"};
constexpr toolkit::WindowSpec kSpec{"frmStoryline", "Storyline Generator", {1005, 1755, 8115, 6090}, kControls, kTabOrder};

}  // namespace

frmStoryline::frmStoryline()
    : window_(kSpec),
      wrestlers_(window_.list("lstWrestler")),
      opponents_(window_.list("lstOpponent")),
      kinds_(window_.list("lstKind")),
      current_(window_.list("lstStories")),
      status_(window_.label("lblStoryStatus")) {
    window_.button("cmdStartStory").onClick([this] { startStoryline(); });
    window_.button("cmdEndStory").onClick([this] { endStoryline(); });
}

void frmStoryline::opening() {
    wrestlers_.appendAll(content::Roster);
    opponents_.appendAll(content::Roster);
    kinds_.appendAll(storyline::StorylineKinds);
}

void frmStoryline::startStoryline() {
    const std::string refusal = storylines_.start({kinds_.text(), wrestlers_.text(), opponents_.text()});
    status_.setText(refusal);
    if (refusal.empty()) current_.append(storyline::describe(storylines_.current().back()));
}

void frmStoryline::endStoryline() {
    const int row = current_.selectedRow();
    const std::string refusal = storylines_.end(row);
    status_.setText(refusal);
    if (refusal.empty()) current_.removeRow(row);
}

}  // namespace korvax::windows

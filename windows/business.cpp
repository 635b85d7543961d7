/*
 * Describes two windows, the federation's office and the meeting room, as constant specs, and
 * wires their buttons to behaviour. The office opens the meeting room and the storyline tools
 * through window slots, and the storyline slot builds its window with the season the office was
 * given. Holding a meeting empties the meeting room's printed lines, gives them the focus, and
 * prints the script into them.
 */
#include "windows/business.h"

namespace korvax::windows {

using toolkit::ControlKind;

namespace {

constexpr toolkit::ControlSpec kBusinessControls[] = {
    {.name = "cmdMeeting",
     .kind = ControlKind::Button,
     .caption = "Call a meeting",
     .tooltip = "Call a meeting",
     .place = {600, 1800, 3375, 1455}},
    {.name = "cmdStoryline",
     .kind = ControlKind::Button,
     .caption = "Storyline Generator",
     .tooltip = "Open the storyline tools",
     .place = {4440, 1800, 3375, 1455}},
};
// Only the two buttons take the focus, meeting first.
constexpr std::string_view kBusinessTabOrder[] = {"cmdMeeting", "cmdStoryline"};
constexpr toolkit::WindowSpec kBusiness{
    "frmbusiness", "Korvax Business", {765, 1515, 8115, 6090}, kBusinessControls, kBusinessTabOrder};

constexpr toolkit::ControlSpec kMeetingControls[] = {
    {.name = "cmdstart",
     .kind = ControlKind::Button,
     .caption = "Start Meeting",
     .tooltip = "Start meeting.",
     .place = {360, 4800, 3255, 615}},
    {.name = "cmdEndMeeting",
     .kind = ControlKind::Button,
     .caption = "End Meeting",
     .tooltip = "end the meeting and go back to the opening screen]",
     .place = {4440, 4800, 3015, 615}},
};
// The printed notes sit in the tab order between the two buttons, so they can be reached after a
// meeting starts.
constexpr std::string_view kMeetingTabOrder[] = {"cmdstart", toolkit::kPrintedLines, "cmdEndMeeting"};
constexpr toolkit::WindowSpec kMeeting{.name = "frmMeeting",
                                       .caption = "Meeting",
                                       .clientArea = {1305, 1545, 7845, 5715},
                                       .controls = kMeetingControls,
                                       .tabOrder = kMeetingTabOrder,
                                       .printedLinesName = "Meeting notes"};

}  // namespace

const toolkit::WindowSpec& frmbusiness::table() { return kBusiness; }
const toolkit::WindowSpec& frmMeeting::table() { return kMeeting; }

frmbusiness::frmbusiness(game::Season& season)
    : window_(kBusiness), storylines_([&season] { return std::make_unique<frmStoryline>(season); }) {
    window_.button("cmdMeeting").onClick([this] { meeting_.show(); });
    window_.button("cmdStoryline").onClick([this] { storylines_.show(); });
}

frmMeeting::frmMeeting() : window_(kMeeting) {
    window_.button("cmdstart").onClick([this] { holdMeeting(); });
    window_.button("cmdEndMeeting").onClick([this] { window_.hide(); });
}

void frmMeeting::holdMeeting() {
    // Emptied first: holding a second meeting prints the script once, not after the first.
    window_.clearPrintedLines();
    // The focus moves to the notes before they fill, so it lands on the lines being printed.
    window_.focusPrintedLines();
    for (auto line : kMeetingScript) window_.printLine(line);
}

}  // namespace korvax::windows

#include "windows/business.h"

#include "toolkit/controls.h"
#include "toolkit/handlers.h"

#include <QPushButton>

namespace korvax::windows {

using toolkit::ControlKind;
using toolkit::control;

namespace {

constexpr toolkit::ControlSpec kBusinessControls[] = {
    {"cmdMeeting", ControlKind::Button, "Call a meeting", "Call a meeting", {600, 1800, 3375, 1455}},
    {"cmdStoryline", ControlKind::Button, "Storyline Generator", "Open the storyline tools", {4440, 1800, 3375, 1455}},
};

constexpr toolkit::ControlSpec kMeetingControls[] = {
    {"cmdstart", ControlKind::Button, "Start Meeting", "Start meeting.", {360, 4800, 3255, 615}},
    {"cmdEndMeeting", ControlKind::Button, "End Meeting", "end the meeting and go back to the opening screen]",
     {4440, 4800, 3015, 615}},
};

}  // namespace

frmbusiness::frmbusiness() : Form("frmbusiness", "Korvax Business", {765, 1515, 8115, 6090}) {
    toolkit::buildControls(*this, kBusinessControls);
    toolkit::setTabOrder(*this, {"cmdMeeting", "cmdStoryline"});
    toolkit::onClick(control<QPushButton>(*this, "cmdMeeting"), [this] { meeting_.show(); });
    toolkit::onClick(control<QPushButton>(*this, "cmdStoryline"), [this] { storylines_.show(); });
    control<QPushButton>(*this, "cmdMeeting").setFocus();
}

frmMeeting::frmMeeting() : Form("frmMeeting", "Meeting", {1305, 1545, 7845, 5715}) {
    toolkit::buildControls(*this, kMeetingControls);
    toolkit::setTabOrder(*this, {"cmdstart", "cmdEndMeeting"});
    toolkit::onClick(control<QPushButton>(*this, "cmdstart"), [this] { holdMeeting(); });
    toolkit::onClick(control<QPushButton>(*this, "cmdEndMeeting"), [this] { hide(); });
    control<QPushButton>(*this, "cmdstart").setFocus();
}

void frmMeeting::holdMeeting() {
    surface().clear();
    for (auto line : MeetingScript) surface().printLine(line);
}

}  // namespace korvax::windows

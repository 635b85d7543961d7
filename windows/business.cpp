#include "windows/business.h"

namespace korvax::windows {

using toolkit::ControlKind;

namespace {

constexpr toolkit::ControlSpec kBusinessControls[] = {
    {"cmdMeeting", ControlKind::Button, "Call a meeting", "Call a meeting", {600, 1800, 3375, 1455}},
    {"cmdStoryline", ControlKind::Button, "Storyline Generator", "Open the storyline tools", {4440, 1800, 3375, 1455}},
};
constexpr const char* kBusinessTabOrder[] = {"cmdMeeting", "cmdStoryline"};
constexpr toolkit::WindowSpec kBusiness{"frmbusiness", "Korvax Business", {765, 1515, 8115, 6090}, kBusinessControls,
                                        kBusinessTabOrder};

constexpr toolkit::ControlSpec kMeetingControls[] = {
    {"cmdstart", ControlKind::Button, "Start Meeting", "Start meeting.", {360, 4800, 3255, 615}},
    {"cmdEndMeeting", ControlKind::Button, "End Meeting", "end the meeting and go back to the opening screen]",
     {4440, 4800, 3015, 615}},
};
constexpr const char* kMeetingTabOrder[] = {"cmdstart", "cmdEndMeeting"};
constexpr toolkit::WindowSpec kMeeting{"frmMeeting", "Meeting", {1305, 1545, 7845, 5715}, kMeetingControls,
                                       kMeetingTabOrder};

}  // namespace

frmbusiness::frmbusiness(card::ShowsRun& shows, std::uint32_t storylineSeed)
    : window_(kBusiness), storylines_([&shows, storylineSeed] { return std::make_unique<frmStoryline>(shows, storylineSeed); }) {
    window_.button("cmdMeeting").onClick([this] { meeting_.show(); });
    window_.button("cmdStoryline").onClick([this] { storylines_.show(); });
}

frmMeeting::frmMeeting() : window_(kMeeting) {
    window_.button("cmdstart").onClick([this] { holdMeeting(); });
    window_.button("cmdEndMeeting").onClick([this] { window_.hide(); });
}

void frmMeeting::holdMeeting() {
    window_.surface().clear();
    for (auto line : MeetingScript) window_.surface().printLine(line);
}

}  // namespace korvax::windows

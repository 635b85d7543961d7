#pragma once

#include "toolkit/window.h"
#include "windows/storyline.h"
#include "windows/window_slot.h"

#include <array>
#include <string_view>

namespace korvax::windows {

// The staff meeting, line by line; empty lines separate the speakers.
inline constexpr std::array<std::string_view, 8> kMeetingScript{
    "Assistant Booker",
    "We need some new angles.",
    "",
    "Gravemill",
    "We have some new Wrestlers in the Gravemill",
    "",
    "Wendal Grisholm",
    "We need to catch up to the Draymor in the ratings, you have one year to ensure that this happens",
};

// The meeting room: its client area shows the meeting as it is held.
class frmMeeting {
public:
    frmMeeting();
    static const toolkit::WindowSpec& table();

    void opening() {}
    toolkit::Window& window() { return window_; }

private:
    void holdMeeting();

    toolkit::Window window_;
};

// The federation's office, leading to the meeting and the storyline tools.
class frmbusiness {
public:
    explicit frmbusiness(game::Season& season);
    static const toolkit::WindowSpec& table();

    void opening() {}
    toolkit::Window& window() { return window_; }

    WindowSlot<frmMeeting>& meeting() { return meeting_; }
    WindowSlot<frmStoryline>& storylines() { return storylines_; }

private:
    toolkit::Window window_;
    WindowSlot<frmMeeting> meeting_{[] { return std::make_unique<frmMeeting>(); }};
    WindowSlot<frmStoryline> storylines_;
};

}  // namespace korvax::windows

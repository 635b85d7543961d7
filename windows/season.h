#pragma once

#include "game/season.h"
#include "toolkit/window.h"

namespace korvax::windows {

// The season at a glance, among the storyline tools: the year the meeting set the promoter, a
// chart of both ratings night by night, every show run (newest first), and a new season.
// The season says what is shown; this window only shows it.
class frmSeason {
public:
    explicit frmSeason(game::Season& season);
    static const toolkit::WindowSpec& table();

    void opening();
    toolkit::Window& window() { return window_; }

private:
    void showSeason();
    void beginNew();

    toolkit::Window window_;
    game::Season& season_;
    toolkit::List year_, shows_;
    toolkit::Chart ratings_;
    toolkit::Label status_;
};

}  // namespace korvax::windows

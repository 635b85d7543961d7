#pragma once

#include "storyline/storylines.h"
#include "toolkit/window.h"

namespace korvax::windows {

// The promoter's storyline tool: start a storyline between two wrestlers, end one. The rules
// are the storyline model's; this window passes the picks through and shows the result.
class frmStoryline {
public:
    frmStoryline();

    void opening();
    toolkit::Window& window() { return window_; }

private:
    void startStoryline();
    void endStoryline();

    toolkit::Window window_;
    storyline::Storylines storylines_;
    toolkit::List wrestlers_, opponents_, kinds_, current_;
    toolkit::Label status_;
};

}  // namespace korvax::windows

#pragma once

#include "game/season.h"
#include "toolkit/window.h"
#include "windows/season.h"
#include "windows/window_slot.h"

#include <optional>
#include <vector>

namespace korvax::windows {

// The promoter's storyline tool: generate a proposal from the shows run and start it, or start
// one by hand between two wrestlers; follow each storyline's chapters and score night by night;
// end one, and read the finished ones.
// The rules are the season's; this window passes the picks through and shows what it says.
class frmStoryline {
public:
    explicit frmStoryline(game::Season& season);
    static const toolkit::WindowSpec& table();

    void opening();
    toolkit::Window& window() { return window_; }
    WindowSlot<frmSeason>& seasonWindow() { return seasonWindow_; }
    // Lists the current storylines again, each followed by its chapters.
    void showStorylines();

private:
    void showProposal(std::optional<storyline::Proposal> proposal, const std::string& text);
    void generate();
    void startProposal();
    void startStoryline();
    void start(const storyline::Storyline& wanted, game::StartedFrom from);
    void endStoryline();

    toolkit::Window window_;
    game::Season& season_;
    std::optional<storyline::Proposal> proposal_;
    std::vector<int> rowOwners_;  // for each row of the list, the storyline it belongs to
    toolkit::List wrestlers_, opponents_, kinds_, current_, finished_;
    toolkit::Label status_, proposalText_;
    toolkit::Button startProposal_;
    WindowSlot<frmSeason> seasonWindow_;
};

}  // namespace korvax::windows

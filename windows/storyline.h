#pragma once

#include "card/show_log.h"
#include "storyline/proposals.h"
#include "storyline/storylines.h"
#include "toolkit/window.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvax::windows {

// The promoter's storyline tool: generate a proposal from the shows run and start it, or start
// one by hand between two wrestlers; follow each storyline's chapters and score night by night;
// end one, and read the finished ones.
// The rules are the storyline model's; this window passes the picks through and shows it.
class frmStoryline {
public:
    frmStoryline(card::ShowLog& shows, std::uint32_t seed);
    static const toolkit::WindowSpec& table();

    void opening();
    toolkit::Window& window() { return window_; }
    // Lists the current storylines again, each followed by its chapters.
    void showStorylines();

private:
    void addNight(const card::ShowRun& show);
    void showProposal(std::optional<storyline::Proposal> proposal, const std::string& text);
    void generate();
    void startProposal();
    void startStoryline();
    void start(const storyline::Storyline& wanted);
    void endStoryline();

    toolkit::Window window_;
    const card::ShowLog& shows_;
    storyline::History history_;
    storyline::Storylines storylines_;
    storyline::ProposalGenerator generator_;
    std::optional<storyline::Proposal> proposal_;
    std::vector<int> rowOwners_;  // for each row of the list, the storyline it belongs to
    toolkit::List wrestlers_, opponents_, kinds_, current_, finished_;
    toolkit::Label status_, proposalText_;
    toolkit::Button startProposal_;
};

}  // namespace korvax::windows

#pragma once

#include "game/season.h"
#include "toolkit/window.h"
#include "windows/season.h"
#include "windows/window_slot.h"

#include <optional>
#include <set>
#include <string>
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
    // Lists the storylines again, newest first, each followed by its newest chapters.
    void showStorylines();

private:
    void showProposal(std::optional<storyline::Proposal> proposal, const std::string& text);
    void generate();
    void startProposal();
    void startStoryline();
    void start(const storyline::Storyline& wanted, game::StartedFrom from);
    void endStoryline();

    // A row of a storyline list: the storyline's place in the season's list, what tells it
    // from the others however the list changes, and whether it stands for its earlier chapters.
    struct Row {
        std::size_t log;
        std::string key;
        bool earlier;
    };
    static std::string keyOf(const storyline::StorylineLog& log, std::size_t index, bool finished);
    void list(toolkit::List& rows, std::vector<Row>& owners, const std::vector<storyline::StorylineLog>& logs,
              bool finished);
    void listCurrent();
    void picked(toolkit::List& rows, const std::vector<Row>& owners);

    toolkit::Window window_;
    game::Season& season_;
    std::optional<storyline::Proposal> proposal_;
    std::vector<Row> currentRows_, finishedRows_;
    std::size_t finishedListed_ = 0;  // the finished storylines listed
    std::string filter_;
    std::set<std::string> unfolded_;     // the storylines whose every chapter is shown
    toolkit::List* pickedIn_ = nullptr;  // the list whose pick the picked row's label shows
    toolkit::List wrestlers_, opponents_, kinds_, current_, finished_;
    toolkit::Label status_, proposalText_, pickedText_;
    toolkit::Button startProposal_;
    WindowSlot<frmSeason> seasonWindow_;
};

}  // namespace korvax::windows

#include "windows/storyline.h"

#include "content/federation.h"

namespace korvax::windows {

using toolkit::ControlKind;

namespace {

constexpr toolkit::ControlSpec kControls[] = {
    {.name = "lblWrestler", .kind = ControlKind::Label, .caption = "Wrestler", .place = {240, 120, 2415, 300}},
    {.name = "lblOpponent", .kind = ControlKind::Label, .caption = "Opponent", .place = {2880, 120, 2415, 300}},
    {.name = "lblKind", .kind = ControlKind::Label, .caption = "Storyline", .place = {5520, 120, 2355, 300}},
    {.name = "lstWrestler", .kind = ControlKind::List, .place = {240, 420, 2415, 2100}, .accessibleName = "Wrestler"},
    {.name = "lstOpponent", .kind = ControlKind::List, .place = {2880, 420, 2415, 2100}, .accessibleName = "Opponent"},
    {.name = "lstKind", .kind = ControlKind::List, .place = {5520, 420, 2355, 900}, .accessibleName = "Storyline"},
    {.name = "cmdStartStory",
     .kind = ControlKind::Button,
     .caption = "Start storyline",
     .tooltip = "Start a storyline between the two wrestlers",
     .place = {5520, 1500, 2355, 495}},
    {.name = "lblStoryStatus",
     .kind = ControlKind::Label,
     .place = {240, 2640, 7635, 375},
     .accessibleName = "Status",
     .wraps = true,
     .announces = true},
    {.name = "cmdGenerate",
     .kind = ControlKind::Button,
     .caption = "Generate",
     .tooltip = "Propose a storyline from the shows run this season",
     .place = {240, 3120, 2415, 495}},
    {.name = "cmdStartProposal",
     .kind = ControlKind::Button,
     .caption = "Start this storyline",
     .tooltip = "Start the proposed storyline",
     .place = {2880, 3120, 2415, 495},
     .visible = false},
    {.name = "cmdSeason",
     .kind = ControlKind::Button,
     .caption = "Season",
     .tooltip = "The year, the ratings night by night, and every show of the season",
     .place = {5520, 3120, 2355, 495}},
    // Five lines: a pitch tells the night, the record and the last act before it.
    {.name = "lblProposal",
     .kind = ControlKind::Label,
     .place = {240, 3720, 7635, 1200},
     .accessibleName = "Proposal",
     .wraps = true,
     .announces = true},
    {.name = "lblCurrent",
     .kind = ControlKind::Label,
     .caption = "Current storylines",
     .place = {240, 5160, 5295, 300}},
    {.name = "cmdEndStory",
     .kind = ControlKind::Button,
     .caption = "End storyline",
     .tooltip = "End the selected storyline",
     .place = {5760, 4980, 2115, 495}},
    // As wide as the window: a chapter names two wrestlers and a finish.
    {.name = "lstStories",
     .kind = ControlKind::List,
     .place = {240, 5580, 7635, 2400},
     .accessibleName = "Current storylines"},
    {.name = "lblFinished",
     .kind = ControlKind::Label,
     .caption = "Finished storylines",
     .place = {240, 8160, 7635, 300}},
    {.name = "lstFinished",
     .kind = ControlKind::List,
     .place = {240, 8520, 7635, 1800},
     .accessibleName = "Finished storylines"},
};
constexpr std::string_view kTabOrder[] = {"lstWrestler", "lstOpponent",      "lstKind",   "cmdStartStory",
                                          "cmdGenerate", "cmdStartProposal", "cmdSeason", "lstStories",
                                          "cmdEndStory", "lstFinished"};
constexpr toolkit::WindowSpec kSpec{
    "frmStoryline", "Storyline Generator", {1005, 1200, 8115, 10560}, kControls, kTabOrder};

}  // namespace

const toolkit::WindowSpec& frmStoryline::table() { return kSpec; }

frmStoryline::frmStoryline(game::Season& season)
    : window_(kSpec),
      season_(season),
      wrestlers_(window_.list("lstWrestler")),
      opponents_(window_.list("lstOpponent")),
      kinds_(window_.list("lstKind")),
      current_(window_.list("lstStories")),
      finished_(window_.list("lstFinished")),
      status_(window_.label("lblStoryStatus")),
      proposalText_(window_.label("lblProposal")),
      startProposal_(window_.button("cmdStartProposal")),
      seasonWindow_([&season] { return std::make_unique<frmSeason>(season); }) {
    window_.button("cmdStartStory").onClick([this] { startStoryline(); });
    window_.button("cmdGenerate").onClick([this] { generate(); });
    startProposal_.onClick([this] { startProposal(); });
    window_.button("cmdEndStory").onClick([this] { endStoryline(); });
    window_.button("cmdSeason").onClick([this] { seasonWindow_.show(); });
    // Every card run may add a chapter to a storyline on screen; what the tool last said, and
    // the proposal it last made, are past by then.
    season.onChange([this] {
        status_.setText("");
        showProposal(std::nullopt, "");
        showStorylines();
    });
}

void frmStoryline::opening() {
    wrestlers_.appendAll(content::Roster);
    opponents_.appendAll(content::Roster);
    for (const auto kind : storyline::kStorylineKinds) kinds_.append(storyline::kindName(kind));
    showStorylines();
}

void frmStoryline::showProposal(std::optional<storyline::Proposal> proposal, const std::string& text) {
    proposal_ = std::move(proposal);
    proposalText_.setText(text);
    startProposal_.setVisible(proposal_.has_value());
}

void frmStoryline::generate() {
    auto proposal = season_.propose();
    status_.setText("");
    const std::string text = proposal ? describe(proposal->storyline) + ". " + proposal->pitch
                                      : storyline::nothingToPropose(season_.storylines());
    showProposal(std::move(proposal), text);
}

void frmStoryline::startProposal() {
    if (proposal_) start(proposal_->storyline, game::StartedFrom::Proposal);
}

// The lists hold only the game's own names; a pick missing is the one thing to tell.
void frmStoryline::startStoryline() {
    if (const auto wanted = storyline::readPicks(kinds_.text(), wrestlers_.text(), opponents_.text()))
        start(*wanted, game::StartedFrom::Picks);
    else status_.setText(storyline::kMissingPick);
}

void frmStoryline::start(const storyline::Storyline& wanted, game::StartedFrom from) {
    const std::string refusal = season_.start(wanted, from);
    // A start is told as a refusal is: the player may not see the list it lands in.
    status_.setText(refusal.empty() ? "Storyline started: " + describe(wanted) + "." : refusal);
    if (!refusal.empty()) return;
    // A proposal for a pair that now has a storyline is spent.
    if (proposal_ && season_.storylines().hasPair(proposal_->storyline.first, proposal_->storyline.second))
        showProposal(std::nullopt, "");
    showStorylines();
}

void frmStoryline::endStoryline() {
    const int row = current_.selectedRow();
    const int owner = row >= 0 ? rowOwners_[static_cast<std::size_t>(row)] : -1;
    const std::string refusal = season_.end(owner);
    status_.setText(refusal);
    if (refusal.empty()) showStorylines();
}

namespace {

// Each storyline's line, then its chapters indented beneath it; for each row, whose it is.
void list(toolkit::List& rows, const std::vector<storyline::StorylineLog>& logs, std::vector<int>* owners) {
    rows.clear();
    if (owners != nullptr) owners->clear();
    for (int i = 0; i < static_cast<int>(logs.size()); ++i) {
        const auto& log = logs[static_cast<std::size_t>(i)];
        rows.append(headline(log));
        if (owners != nullptr) owners->push_back(i);
        for (const auto& chapter : log.chapters) {
            rows.append("    " + chapter);
            if (owners != nullptr) owners->push_back(i);
        }
    }
}

}  // namespace

void frmStoryline::showStorylines() {
    list(current_, season_.storylines().current(), &rowOwners_);
    list(finished_, season_.storylines().finished(), nullptr);
}

}  // namespace korvax::windows

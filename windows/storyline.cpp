#include "windows/storyline.h"

#include "content/federation.h"
#include "toolkit/dialogs.h"

#include <algorithm>
#include <cctype>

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
     .place = {240, 5160, 2295, 300}},
    {.name = "lblFilter",
     .kind = ControlKind::Label,
     .caption = "Filter",
     .place = {2640, 5160, 600, 300},
     .names = "txtFilter"},
    {.name = "txtFilter",
     .kind = ControlKind::TextBox,
     .tooltip = "Show only the storylines whose line holds this text: a wrestler, or a kind",
     .place = {3240, 5100, 2295, 375},
     .maxLength = 40},
    {.name = "cmdEndStory",
     .kind = ControlKind::Button,
     .caption = "End storyline",
     .tooltip = "End the selected storyline",
     .place = {5760, 4980, 2115, 495}},
    // As wide as the window: a chapter names two wrestlers and a finish. A storyline shows its
    // newest chapters; picking the row of its earlier ones shows them all.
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
     .place = {240, 8520, 7635, 1320},
     .accessibleName = "Finished storylines"},
    // The picked row whole, however long: a list cuts it at its edge.
    {.name = "lblPicked",
     .kind = ControlKind::Label,
     .place = {240, 9960, 7635, 540},
     .accessibleName = "Picked row",
     .wraps = true},
};
constexpr std::string_view kTabOrder[] = {"lstWrestler", "lstOpponent",      "lstKind",    "cmdStartStory",
                                          "cmdGenerate", "cmdStartProposal", "cmdSeason",  "txtFilter",
                                          "lstStories",  "cmdEndStory",      "lstFinished"};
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
      pickedText_(window_.label("lblPicked")),
      startProposal_(window_.button("cmdStartProposal")),
      seasonWindow_([&season] { return std::make_unique<frmSeason>(season); }) {
    window_.button("cmdStartStory").onClick([this] { startStoryline(); });
    window_.button("cmdGenerate").onClick([this] { generate(); });
    startProposal_.onClick([this] { startProposal(); });
    window_.button("cmdEndStory").onClick([this] { endStoryline(); });
    window_.button("cmdSeason").onClick([this] { seasonWindow_.show(); });
    window_.textBox("txtFilter").onChange([this](const std::string& text) {
        filter_ = text;
        showStorylines();
    });
    current_.onPick([this] { picked(current_, currentRows_); });
    finished_.onPick([this] { picked(finished_, finishedRows_); });
    // Every card run may add a chapter to a storyline on screen; what the tool last said, and
    // the proposal it last made, are past by then. A card ends no storyline: the finished ones
    // stay as they are listed.
    season.onChange([this] {
        status_.setText("");
        showProposal(std::nullopt, "");
        if (season_.storylines().finished().size() < finishedListed_) showStorylines();
        else listCurrent();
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

// Whatever row of a storyline is picked, it is that storyline that ends, once the player says so.
void frmStoryline::endStoryline() {
    const int row = current_.selectedRow();
    const auto& logs = season_.storylines().current();
    const int owner = row >= 0 ? static_cast<int>(currentRows_[static_cast<std::size_t>(row)].log) : -1;
    if (owner >= 0 && !toolkit::questionBox("End the storyline \"" +
                                                storyline::describe(logs[static_cast<std::size_t>(owner)].storyline) +
                                                "\"? It moves, with its chapters, to the finished storylines.",
                                            "End storyline"))
        return;
    const std::string refusal = season_.end(owner);
    status_.setText(refusal);
    if (refusal.empty()) showStorylines();
}

namespace {

// A storyline shows this many of its newest chapters until the player asks for the rest.
constexpr std::size_t kNewestChapters = 3;

// The filter's text and a line compared letter for letter, case aside.
bool holds(const std::string& line, const std::string& wanted) {
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    std::string a(line.size(), ' '), b(wanted.size(), ' ');
    std::transform(line.begin(), line.end(), a.begin(), lower);
    std::transform(wanted.begin(), wanted.end(), b.begin(), lower);
    return a.find(b) != std::string::npos;
}

}  // namespace

std::string frmStoryline::keyOf(const storyline::StorylineLog& log, std::size_t index, bool finished) {
    return finished ? "#" + std::to_string(index) : storyline::describe(log.storyline);
}

// Newest first: each storyline's line, when and why it began, then the row of its earlier chapters while they are
// folded, then its newest chapters; for each row, whose it is. The row picked before stays
// picked, on its storyline.
void frmStoryline::list(toolkit::List& rows, std::vector<Row>& owners, const std::vector<storyline::StorylineLog>& logs,
                        bool finished) {
    const int pickedRow = rows.selectedRow();
    std::string pickedKey;
    if (pickedRow >= 0 && static_cast<std::size_t>(pickedRow) < owners.size())
        pickedKey = owners[static_cast<std::size_t>(pickedRow)].key;
    std::vector<std::string> texts;
    owners.clear();
    int reselect = -1;
    for (std::size_t i = logs.size(); i-- > 0;) {
        const auto& log = logs[i];
        const std::string headline = storyline::headline(log);
        if (!filter_.empty() && !holds(headline, filter_)) continue;
        const std::string key = keyOf(log, i, finished);
        if (key == pickedKey) reselect = static_cast<int>(owners.size());
        texts.push_back(headline);
        owners.push_back({i, key, false});
        texts.push_back("    " + storyline::sinceLine(log, season_.history()));
        owners.push_back({i, key, false});
        const bool folded = !unfolded_.contains(key) && log.chapters.size() > kNewestChapters;
        const std::size_t first = folded ? log.chapters.size() - kNewestChapters : 0;
        if (folded) {
            texts.push_back("    " + std::to_string(first) + (first == 1 ? " earlier night" : " earlier nights") +
                            ": pick this row to show them");
            owners.push_back({i, key, true});
        }
        for (std::size_t c = first; c < log.chapters.size(); ++c) {
            texts.push_back("    " + log.chapters[c]);
            owners.push_back({i, key, false});
        }
    }
    rows.setRows(texts);
    rows.select(reselect);
    // The picked row is shown whole as it reads now, or not at all once its storyline is gone.
    if (&rows == pickedIn_) pickedText_.setText(reselect >= 0 ? rows.text() : std::string());
}

void frmStoryline::listCurrent() { list(current_, currentRows_, season_.storylines().current(), false); }

void frmStoryline::showStorylines() {
    listCurrent();
    list(finished_, finishedRows_, season_.storylines().finished(), true);
    finishedListed_ = season_.storylines().finished().size();
}

// A picked row is shown whole; the row of a storyline's earlier chapters shows them.
void frmStoryline::picked(toolkit::List& rows, const std::vector<Row>& owners) {
    const int row = rows.selectedRow();
    pickedIn_ = &rows;
    pickedText_.setText(row >= 0 ? rows.text() : std::string());
    if (row < 0 || !owners[static_cast<std::size_t>(row)].earlier) return;
    unfolded_.insert(owners[static_cast<std::size_t>(row)].key);
    showStorylines();
}

}  // namespace korvax::windows

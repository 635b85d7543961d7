#include "windows/card_generator.h"

#include "content/federation.h"
#include "toolkit/dialogs.h"
#include "windows/printed_report.h"

#include <utility>

namespace korvax::windows {

using toolkit::ControlKind;

namespace {

// The set-match buttons in match order: the first has no number in its name.
constexpr std::array<std::string_view, card::kMatchCount> kSetMatchButtons{"cmdset",  "cmdset2", "cmdset3",
                                                                           "cmdset4", "cmdset5", "cmdset6"};

// A set-match button's row: match n (1 to 6), at its place.
constexpr toolkit::ControlSpec setMatchRow(int n, std::string_view caption, std::string_view tooltip,
                                           toolkit::TwipsRect place) {
    return {.name = kSetMatchButtons[static_cast<std::size_t>(n - 1)],
            .kind = ControlKind::Button,
            .caption = caption,
            .tooltip = tooltip,
            .place = place};
}

constexpr toolkit::ControlSpec kControls[] = {
    {.name = "txtshowname",
     .kind = ControlKind::TextBox,
     .caption = "Text1",
     .tooltip = "Set the name of the show",
     .place = {2640, 3720, 2175, 375},
     .maxLength = kShowNameLimit},
    {.name = "lblshowname",
     .kind = ControlKind::Label,
     .caption = "Show Name",
     .place = {1560, 3720, 1095, 375},
     .names = "txtshowname"},
    {.name = "List1", .kind = ControlKind::List, .place = {240, 5160, 2175, 2400}, .accessibleName = "Winner"},
    {.name = "List2", .kind = ControlKind::List, .place = {7560, 5160, 2175, 2400}, .accessibleName = "Loser"},
    {.name = "List4", .kind = ControlKind::List, .place = {2760, 4800, 4575, 2400}, .accessibleName = "Finish"},
    {.name = "List3", .kind = ControlKind::List, .place = {5040, 120, 2895, 3960}, .accessibleName = "Card preview"},
    setMatchRow(1, "Set Match 1", "Set the match as match 1.", {240, 4560, 2175, 495}),
    setMatchRow(2, "Set Match 2", "Set the match as match 2.", {3840, 4200, 2175, 495}),
    setMatchRow(3, "Set Match 3", "Set the match as match 3.", {7560, 4560, 2175, 495}),
    setMatchRow(4, "Set Match 4", "Set the match as match 4.", {240, 7680, 2175, 495}),
    setMatchRow(5, "Set Match 5", "Set the match as match 5.", {3840, 7320, 2175, 495}),
    setMatchRow(6, "Set Match 6", "Set the match as match 6.", {7560, 7680, 2175, 495}),
    {.name = "cmdRunCard",
     .kind = ControlKind::Button,
     .caption = "Run Card",
     .tooltip = "Run the card",
     .place = {8040, 720, 1935, 495},
     .visible = false},
    {.name = "cmdback",
     .kind = ControlKind::Button,
     .caption = "Back to title screen",
     .tooltip = "go back to the opening screen.",
     .place = {8280, 2160, 1695, 495},
     .visible = false},
};

// Match 1's button comes after match 6's.
constexpr std::string_view kTabOrder[] = {"List1",
                                          "List2",
                                          kSetMatchButtons[1],
                                          kSetMatchButtons[2],
                                          kSetMatchButtons[3],
                                          kSetMatchButtons[4],
                                          kSetMatchButtons[5],
                                          kSetMatchButtons[0],
                                          "List3",
                                          "cmdRunCard",
                                          "List4",
                                          toolkit::kPrintedLines,
                                          "cmdback",
                                          "txtshowname"};

constexpr toolkit::WindowSpec kSpec{.name = "Form2",
                                    .caption = "Korvax Card Generator",
                                    .clientArea = {330, 300, 10080, 8205},
                                    .controls = kControls,
                                    .tabOrder = kTabOrder,
                                    .printedLinesName = "Show results"};

template <std::size_t... n>
std::array<toolkit::Button, card::kMatchCount> setMatchButtons(toolkit::Window& window, std::index_sequence<n...>) {
    return {window.button(kSetMatchButtons[n])...};
}

}  // namespace

const toolkit::WindowSpec& Form2::table() { return kSpec; }

std::string_view Form2::setMatchButton(int n) { return kSetMatchButtons.at(static_cast<std::size_t>(n - 1)); }

Form2::Form2(const GameSetup& setup, game::Season& season)
    : window_(kSpec),
      card_(setup.resultsFile, setup.ratings.get()),
      season_(season),
      showName_(window_.textBox("txtshowname")),
      showNameLabel_(window_.label("lblshowname")),
      winners_(window_.list("List1")),
      losers_(window_.list("List2")),
      finishes_(window_.list("List4")),
      preview_(window_.list("List3")),
      setMatch_(setMatchButtons(window_, std::make_index_sequence<card::kMatchCount>())),
      runCard_(window_.button("cmdRunCard")),
      back_(window_.button("cmdback")) {
    showName_.onChange([this](const std::string& text) { card_.setShowName(text); });
    for (int n = 1; n <= card::kMatchCount; ++n)
        setMatch_[static_cast<std::size_t>(n - 1)].onClick([this, n] { setMatch(n); });
    runCard_.onClick([this] { runCard(); });
    back_.onClick([this] { back(); });
}

void Form2::opening() {
    winners_.appendAll(content::Roster);
    losers_.appendAll(content::Roster);
    finishes_.appendAll(content::FinishChoices);
}

void Form2::setMatch(int n) {
    const std::string winner = winners_.text();
    const std::string loser = losers_.text();
    card_.setMatch(n, winner, loser, finishes_.text());
    window_.clearPrintedLines();
    preview_.append(winner);
    preview_.append("Vs");
    preview_.append(loser);
    // Run Card comes as the next step, with the focus, so a screen reader says it is there.
    if (n == card::kMatchCount && !runCard_.visible()) {
        runCard_.setVisible(true);
        runCard_.focus();
    }
}

void Form2::runCard() {
    // The results take the focus as they show, before the booking controls go.
    window_.focusPrintedLines();
    PrintedReport report(window_);
    const auto result = card_.runCard(report);
    showReportView(true);
    season_.showRun({card_.showName(), card_.matches(), *card_.ratings()});
    // The report and both ratings stay on screen; the player only learns the file's fate.
    if (!result.written) toolkit::messageBox(result.message, {}, toolkit::BoxIcon::Warning);
}

void Form2::back() {
    window_.hide();
    showReportView(false);
    preview_.clear();
    window_.clearPrintedLines();
}

// Both ways in this order: the way back changes between the booking controls and Run Card. A
// control hidden with the focus hands it on to the next one in view, so Run Card hands it to
// the way back rather than keeping it hidden, where Space would press it again.
void Form2::showReportView(bool report) {
    for (auto* list : {&winners_, &losers_}) list->setVisible(!report);
    for (auto& button : setMatch_) button.setVisible(!report);
    for (auto* list : {&preview_, &finishes_}) list->setVisible(!report);
    back_.setVisible(report);
    runCard_.setVisible(!report);
    showName_.setVisible(!report);
    showNameLabel_.setVisible(!report);
}

}  // namespace korvax::windows

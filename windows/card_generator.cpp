#include "windows/card_generator.h"

#include "content/federation.h"
#include "toolkit/dialogs.h"

namespace korvax::windows {

using toolkit::ControlKind;

namespace {

constexpr toolkit::ControlSpec kControls[] = {
    {"txtshowname", ControlKind::TextBox, "Text1", "Set the name of the show", {2640, 3720, 2175, 375}},
    {"lblshowname", ControlKind::Label, "Show Name", "", {1560, 3720, 1095, 375}},
    {"List1", ControlKind::List, "", "", {240, 5160, 2175, 2400}, true, "Winner"},
    {"List2", ControlKind::List, "", "", {7560, 5160, 2175, 2400}, true, "Loser"},
    {"List4", ControlKind::List, "", "", {2760, 4800, 4575, 2400}, true, "Finish"},
    {"List3", ControlKind::List, "", "", {5040, 120, 2895, 3960}, true, "Card preview"},
    {"cmdset", ControlKind::Button, "Set Match 1", "Set the match as match 1.", {240, 4560, 2175, 495}},
    {"cmdset2", ControlKind::Button, "Set Match 2", "Set the match as match 2.", {3840, 4200, 2175, 495}},
    {"cmdset3", ControlKind::Button, "Set Match 3", "Set the match as match 3.", {7560, 4560, 2175, 495}},
    {"cmdset4", ControlKind::Button, "Set Match 4", "Set the match as match 4.", {240, 7680, 2175, 495}},
    {"cmdset5", ControlKind::Button, "Set Match 5", "Set the match as match 5.", {3840, 7320, 2175, 495}},
    {"cmdset6", ControlKind::Button, "Set Match 6", "Set the match as match 6.", {7560, 7680, 2175, 495}},
    {"cmdRunCard", ControlKind::Button, "Run Card", "Run the card", {8040, 720, 1935, 495}, false},
    {"cmdback", ControlKind::Button, "Back to title screen", "go back to the opening screen.", {8280, 2160, 1695, 495}, false},
};

constexpr const char* kTabOrder[] = {"List1",   "List2", "cmdset2",    "cmdset3", "cmdset4", "cmdset5",    "cmdset6",
                                     "cmdset",  "List3", "cmdRunCard", "List4",   "cmdback", "txtshowname"};

constexpr toolkit::WindowSpec kSpec{"Form2", "Korvax Card Generator", {330, 300, 10080, 8205}, kControls, kTabOrder};

// The set-match buttons in match order.
constexpr const char* kSetMatchButtons[card::kMatchCount] = {"cmdset", "cmdset2", "cmdset3",
                                                             "cmdset4", "cmdset5", "cmdset6"};

}  // namespace

const char* Form2::setMatchButton(int n) { return kSetMatchButtons[n - 1]; }

Form2::Form2(const GameSetup& setup, card::ShowsRun& shows)
    : window_(kSpec),
      card_(setup.resultsFile, setup.ratings.get()),
      shows_(shows),
      showName_(window_.textBox("txtshowname")),
      showNameLabel_(window_.label("lblshowname")),
      winners_(window_.list("List1")),
      losers_(window_.list("List2")),
      finishes_(window_.list("List4")),
      preview_(window_.list("List3")),
      setMatch_{window_.button("cmdset"),  window_.button("cmdset2"), window_.button("cmdset3"),
                window_.button("cmdset4"), window_.button("cmdset5"), window_.button("cmdset6")},
      runCard_(window_.button("cmdRunCard")),
      back_(window_.button("cmdback")) {
    showName_.onChange([this](const std::string& text) { card_.setShowName(text); });
    for (int n = 1; n <= card::kMatchCount; ++n) setMatch_[static_cast<std::size_t>(n - 1)].onClick([this, n] { setMatch(n); });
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
    window_.surface().clear();
    preview_.append(winner);
    preview_.append("Vs");
    preview_.append(loser);
    if (n == card::kMatchCount) runCard_.setVisible(true);
}

void Form2::runCard() {
    showReportView(true);
    const auto result = card_.runCard(window_.surface());
    shows_.append({card_.showName(), card_.matches()});
    // The report and both ratings stay on screen; the player only learns the file's fate.
    if (!result.written) toolkit::messageBox(result.message, {}, toolkit::BoxIcon::Warning);
}

void Form2::back() {
    window_.hide();
    showReportView(false);
    preview_.clear();
    window_.surface().clear();
}

void Form2::showReportView(bool report) {
    showName_.setVisible(!report);
    showNameLabel_.setVisible(!report);
    for (auto* list : {&winners_, &losers_, &preview_, &finishes_}) list->setVisible(!report);
    for (auto& button : setMatch_) button.setVisible(!report);
    runCard_.setVisible(!report);
    back_.setVisible(report);
}

}  // namespace korvax::windows

#include "windows/card_generator.h"

#include "content/federation.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/handlers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace korvax::windows {

using toolkit::ControlKind;
using toolkit::control;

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

// The set-match buttons in match order.
constexpr const char* kSetMatchButtons[card::kMatchCount] = {"cmdset", "cmdset2", "cmdset3",
                                                             "cmdset4", "cmdset5", "cmdset6"};

constexpr const char* kBookingControls[] = {"txtshowname", "lblshowname", "List1", "List2", "List3", "List4",
                                            "cmdset", "cmdset2", "cmdset3", "cmdset4", "cmdset5", "cmdset6"};

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

const char* Form2::setMatchButton(int n) { return kSetMatchButtons[n - 1]; }

Form2::Form2(std::filesystem::path resultsFile, card::RatingSource& source)
    : Form("Form2", "Korvax Card Generator", {330, 300, 10080, 8205}), card_(std::move(resultsFile), source) {
    toolkit::buildControls(*this, kControls);
    toolkit::setTabOrder(*this, {"List1", "List2", "cmdset2", "cmdset3", "cmdset4", "cmdset5", "cmdset6", "cmdset",
                                 "List3", "cmdRunCard", "List4", "cmdback", "txtshowname"});

    toolkit::onTextChanged(control<QLineEdit>(*this, "txtshowname"),
                           [this](const QString& text) { card_.setShowName(utf8(text)); });
    for (int n = 1; n <= card::kMatchCount; ++n)
        toolkit::onClick(control<QPushButton>(*this, setMatchButton(n)), [this, n] { setMatch(n); });
    toolkit::onClick(control<QPushButton>(*this, "cmdRunCard"), [this] { runCard(); });
    toolkit::onClick(control<QPushButton>(*this, "cmdback"), [this] { back(); });

    control<QListWidget>(*this, "List1").setFocus();
}

void Form2::opening() {
    toolkit::appendAll(control<QListWidget>(*this, "List1"), content::Roster);
    toolkit::appendAll(control<QListWidget>(*this, "List2"), content::Roster);
    toolkit::appendAll(control<QListWidget>(*this, "List4"), content::FinishChoices);
}

void Form2::setMatch(int n) {
    const QString winner = toolkit::listText(control<QListWidget>(*this, "List1"));
    const QString loser = toolkit::listText(control<QListWidget>(*this, "List2"));
    const QString finish = toolkit::listText(control<QListWidget>(*this, "List4"));
    card_.setMatch(n, utf8(winner), utf8(loser), utf8(finish));
    surface().clear();
    control<QListWidget>(*this, "List3").addItems({winner, QStringLiteral("Vs"), loser});
    if (n == card::kMatchCount) control<QPushButton>(*this, "cmdRunCard").show();
}

void Form2::runCard() {
    showReportView(true);
    const auto result = card_.runCard(surface());
    // The report and both ratings stay on screen; the player only learns the file's fate.
    if (!result.written) toolkit::messageBox(QString::fromStdString(result.message), {}, toolkit::BoxIcon::Warning);
}

void Form2::back() {
    hide();
    showReportView(false);
    control<QListWidget>(*this, "List3").clear();
    surface().clear();
}

void Form2::showReportView(bool report) {
    for (const char* name : kBookingControls) control<QWidget>(*this, name).setVisible(!report);
    control<QWidget>(*this, "cmdRunCard").setVisible(!report);
    control<QWidget>(*this, "cmdback").setVisible(report);
}

}  // namespace korvax::windows

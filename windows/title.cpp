#include "windows/title.h"

#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/handlers.h"
#include "toolkit/program.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace korvax::windows {

using toolkit::ControlKind;
using toolkit::control;

namespace {

constexpr toolkit::TwipsRect kClientArea{1980, 2610, 6585, 6000};

constexpr toolkit::ControlSpec kControls[] = {
    {"Label1", ControlKind::Label, "Korvax Zuzizidu", "", {1680, 240, 3495, 735}},
    {"cmdRun", ControlKind::Button, "Run new Card", "Run a new card", {1680, 1320, 3135, 1095}},
    {"cmdBusiness", ControlKind::Button, "Korvax Business", "Open the Business menu", {1680, 3720, 3135, 1095}},
};

QFont titleFont() {
    QFont font(QStringLiteral("MS Sans Serif"), 24);
    // Where that font is missing, a narrow sans-serif keeps the title inside its label.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace

QString farewellText() {
    return QStringLiteral("Thank you for playing Korvax Zuzizidu, visit ") + QString::fromLatin1(kMakerAddress) +
           QStringLiteral(" for future updates!");
}

Form1::Form1(card::RatingSource& source)
    : Form("Form1", "Korvax Zuzizidu", kClientArea),
      menuBar_(new QMenuBar(this)),
      client_(new QWidget(this)),
      cardGenerator_([&source] { return std::make_unique<Form2>(card::defaultResultsPath(), source); }) {
    client_->setObjectName(QStringLiteral("client"));
    client_->resize(width(), height());
    toolkit::buildControls(*client_, kControls);

    auto& label = control<QLabel>(*this, "Label1");
    label.setFont(titleFont());
    QPalette red = label.palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label.setPalette(red);

    auto* file = menuBar_->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File"));
    auto* exitItem = file->addAction(QStringLiteral("Exit"));
    exitItem->setObjectName(QStringLiteral("Exit"));
    toolkit::onTriggered(*exitItem, [this] { exitGame(); });

    // On Windows the menu bar lies above the client area; a window with its menu inside
    // grows by the bar's height so the controls keep their places below it.
    if (!menuBar_->isNativeMenuBar()) {
        const int barHeight = menuBar_->sizeHint().height();
        client_->move(0, barHeight);
        resize(width(), height() + barHeight);
    }

    toolkit::onClick(control<QPushButton>(*this, "cmdRun"), [this] { cardGenerator_.show(); });
    toolkit::onClick(control<QPushButton>(*this, "cmdBusiness"), [this] { business_.show(); });
    toolkit::setTabOrder(*this, {"cmdRun", "cmdBusiness"});
    control<QPushButton>(*this, "cmdRun").setFocus();
}

void Form1::exitGame() {
    toolkit::messageBox(farewellText());
    toolkit::endProgram();
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    toolkit::endProgram();
}

void Form1::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (!menuBar_->isNativeMenuBar()) menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    client_->resize(width(), height() - client_->y());
}

std::unique_ptr<Form1> startUp(card::RatingSource& source) {
    toolkit::messageBox(QStringLiteral("Korvax Zuzizidu by Hollowquill"), QStringLiteral("Welcome to Korvax Zuzizidu!"));
    // The name is asked for as a ritual of signing on; the game keeps no player's name.
    (void)toolkit::inputBox(QStringLiteral("What is your name?"), QStringLiteral("Sign on the dotted line for Korvax!"));
    // The title window is not seen before both boxes are closed, so it is built only then:
    // the greeting appears sooner.
    auto title = std::make_unique<Form1>(source);
    title->show();
    return title;
}

}  // namespace korvax::windows

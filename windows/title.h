#pragma once

#include "toolkit/form.h"
#include "toolkit/window_slot.h"
#include "windows/business.h"
#include "windows/card_generator.h"

#include <QString>

#include <memory>

class QMenuBar;

namespace korvax::windows {

// Shown in the farewell box; the one place the address is kept.
inline constexpr const char* kMakerAddress = "https://hollowquill.example";

QString farewellText();

// The title window: the game's main window, from start to end.
class Form1 final : public toolkit::Form {
public:
    explicit Form1(card::RatingSource& source = card::programRatingSource());

    toolkit::WindowSlot<Form2>& cardGenerator() { return cardGenerator_; }
    toolkit::WindowSlot<frmbusiness>& business() { return business_; }

protected:
    // Closing the title window ends the game, as Exit does but without the farewell.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void exitGame();

    QMenuBar* menuBar_;
    QWidget* client_;
    toolkit::WindowSlot<Form2> cardGenerator_;
    toolkit::WindowSlot<frmbusiness> business_;
};

// Greets the player, asks for a name (which the game does not keep) and shows the title window.
std::unique_ptr<Form1> startUp(card::RatingSource& source = card::programRatingSource());

}  // namespace korvax::windows

#pragma once

#include "toolkit/window.h"
#include "windows/business.h"
#include "windows/card_generator.h"
#include "windows/setup.h"
#include "windows/window_slot.h"

#include <memory>
#include <string>

namespace korvax::windows {

// The most the name box at start-up takes, as the show name box does.
inline constexpr int kNameLimit = kShowNameLimit;

// Shown in the farewell box; the one place the address is kept.
inline constexpr const char* kMakerAddress = "https://hollowquill.example";

std::string farewellText();

// The title window: the game's main window, from start to end. Closing it through its frame
// ends the game, as Exit does but without the farewell.
class Form1 {
public:
    explicit Form1(const GameSetup& setup);
    // The window as declared: its place, its controls and their places.
    static const toolkit::WindowSpec& table();

    toolkit::Window& window() { return window_; }

    WindowSlot<Form2>& cardGenerator() { return cardGenerator_; }
    WindowSlot<frmbusiness>& business() { return business_; }
    game::Season& season() { return *season_; }
    // What the player must be told of the season file, if anything.
    const std::string& seasonNews() const { return seasonNews_; }

private:
    void exitGame();

    toolkit::Window window_;
    std::string seasonNews_;                // what opening the season file came to, for the player
    std::unique_ptr<game::Season> season_;  // outlives the windows that play it and follow it
    WindowSlot<Form2> cardGenerator_;
    WindowSlot<frmbusiness> business_;
};

// Greets the player, asks for a name (which the game does not keep) and shows the title window.
std::unique_ptr<Form1> startUp(const GameSetup& setup);

}  // namespace korvax::windows

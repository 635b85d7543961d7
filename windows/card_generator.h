#pragma once

#include "card/match_card.h"
#include "game/season.h"
#include "toolkit/window.h"
#include "windows/setup.h"

#include <array>
#include <string_view>

namespace korvax::windows {

// The most a show name takes, in UTF-16 code units: far more than any show name needs. A line
// edit lays its whole text out again on every key press and paint, and a colour emoji costs Qt
// a picture decoded each time; at 250 units (125 emoji) a key press stays near 30 ms.
inline constexpr int kShowNameLimit = 250;

// The card generator: book six matches, preview them, run the card and read the report.
class Form2 {
public:
    // Each card run is handed to the season.
    Form2(const GameSetup& setup, game::Season& season);
    static const toolkit::WindowSpec& table();

    void opening();
    toolkit::Window& window() { return window_; }

    // The name of the button that sets match n (1 to 6): "cmdset" for the first, "cmdsetN" after.
    static std::string_view setMatchButton(int n);

    const card::MatchCard& matchCard() const { return card_; }

private:
    void setMatch(int n);
    void runCard();
    void back();
    // The report view leaves only the way back; the booking view shows everything else.
    void showReportView(bool report);

    toolkit::Window window_;
    card::MatchCard card_;
    game::Season& season_;
    toolkit::TextBox showName_;
    toolkit::Label showNameLabel_;
    toolkit::List winners_, losers_, finishes_, preview_;
    std::array<toolkit::Button, card::kMatchCount> setMatch_;
    toolkit::Button runCard_, back_;
};

}  // namespace korvax::windows

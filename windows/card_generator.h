#pragma once

#include "card/match_card.h"
#include "toolkit/form.h"

#include <filesystem>

namespace korvax::windows {

// The card generator: book six matches, preview them, run the card and read the report.
class Form2 final : public toolkit::Form {
public:
    explicit Form2(std::filesystem::path resultsFile = card::defaultResultsPath(),
                   card::RatingSource& source = card::programRatingSource());

    void opening() override;

    // The name of the button that sets match n (1 to 6): "cmdset" for the first, "cmdsetN" after.
    static const char* setMatchButton(int n);

    const card::MatchCard& matchCard() const { return card_; }

private:
    void setMatch(int n);
    void runCard();
    void back();
    // The report view leaves only the way back; the booking view shows everything else.
    void showReportView(bool report);

    card::MatchCard card_;
};

}  // namespace korvax::windows

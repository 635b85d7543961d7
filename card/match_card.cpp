/*
 * Holds a show's name, six booked matches and the last drawn ratings, and turns them into a
 * printed report and a results file. setMatch and slot map match numbers 1 to 6 onto array places
 * 0 to 5 and throw std::out_of_range for any other number. runCard prints the name, then a result
 * line and a finish line for each match, then draws fresh ratings and writes them.
 * writeShowResults refuses until drawRatings has run at least once.
 */
#include "card/match_card.h"

#include "card/rating_text.h"

#include <stdexcept>
#include <utility>

namespace korvax::card {

std::string finishLine(const std::string& finish) {
    // Three outcomes already read "by ..."; a second "by " would print "by by DQ".
    if (finish.starts_with("by ")) return finish;
    return "by " + finish;
}

std::string resultLine(const MatchSlot& slot) { return slot.winner + " def " + slot.loser + "."; }

MatchCard::MatchCard(FilePath resultsFile, RatingSource& source)
    : resultsFile_(std::move(resultsFile)), source_(&source) {}

void MatchCard::setShowName(std::string name) { showName_ = std::move(name); }

void MatchCard::setMatch(int n, std::string winner, std::string loser, std::string finish) {
    if (n < 1 || n > kMatchCount) throw std::out_of_range("match number out of range");
    slots_[static_cast<std::size_t>(n - 1)] = {std::move(winner), std::move(loser), std::move(finish)};
}

const MatchSlot& MatchCard::slot(int n) const {
    if (n < 1 || n > kMatchCount) throw std::out_of_range("match number out of range");
    return slots_[static_cast<std::size_t>(n - 1)];
}

const ShowRatings& MatchCard::drawRatings() {
    ShowRatings drawn;
    // Each rating is 5 plus a value in [0, 1), so it lies in [5, 6). Own is drawn before rival, so
    // swapping these two lines would swap the values the two sides get.
    drawn.own = 5.0 + static_cast<double>(source_->next());
    drawn.rival = 5.0 + static_cast<double>(source_->next());
    ratings_ = drawn;
    return *ratings_;
}

WriteResult MatchCard::runCard(ReportSurface& surface) {
    surface.printLine(showName_);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        surface.printLine(resultLine(slots_[i]));
        surface.printLine(finishLine(slots_[i].finish));
        // Matches are separated by blank lines, but none follows the sixth, so the ratings heading
        // sits right under the last finish.
        if (i + 1 < slots_.size()) surface.printLine("");
    }
    surface.printLine("Show ratings;");
    const ShowRatings& drawn = drawRatings();
    surface.printLine("Korvax " + shownRating(drawn.own));
    surface.printLine("Draymor " + shownRating(drawn.rival));
    return writeShowResults();
}

WriteResult MatchCard::writeShowResults() const {
    if (!ratings_) return {false, "There are no show ratings to save yet."};
    return writeResultsFile(resultsFile_, *ratings_);
}

}  // namespace korvax::card

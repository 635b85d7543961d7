#pragma once

#include "card/rating_source.h"
#include "card/report_surface.h"
#include "card/results_file.h"

#include <array>
#include <optional>
#include <string>

namespace korvax::card {

// One booked match. Each text is a copy of a table entry, or empty when nothing was picked;
// no booking is refused.
struct MatchSlot {
    std::string winner;
    std::string loser;
    std::string finish;

    friend bool operator==(const MatchSlot&, const MatchSlot&) = default;
};

inline constexpr int kMatchCount = 6;

// "by " before the finish, unless the finish already says "by ...".
std::string finishLine(const std::string& finish);
std::string resultLine(const MatchSlot& slot);

class MatchCard {
public:
    MatchCard(FilePath resultsFile, RatingSource& source);

    void setShowName(std::string name);
    // n is 1 to 6; the slot is replaced as a whole.
    void setMatch(int n, std::string winner, std::string loser, std::string finish);

    // Prints the report, drawing the two ratings on the way, then writes the results file.
    // The report is on the surface whatever the file's fate; the result tells that fate.
    WriteResult runCard(ReportSurface& surface);

    // Own first, then rival: each run takes exactly two values.
    const ShowRatings& drawRatings();
    WriteResult writeShowResults() const;

    const std::string& showName() const { return showName_; }
    const MatchSlot& slot(int n) const;
    const std::array<MatchSlot, kMatchCount>& matches() const { return slots_; }
    const std::optional<ShowRatings>& ratings() const { return ratings_; }
    const FilePath& resultsFile() const { return resultsFile_; }

private:
    std::string showName_;
    std::array<MatchSlot, kMatchCount> slots_{};
    std::optional<ShowRatings> ratings_;
    FilePath resultsFile_;
    RatingSource* source_;
};

}  // namespace korvax::card

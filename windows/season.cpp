/*
 * Builds the season window from constant specs and redraws it from the season each time the season
 * reports a change. showSeason refills the year list, brings the shows list up to date, and
 * rebuilds the chart with one line for each federation. beginNew asks the player first, then puts
 * what the season returns into the status label, which announces it.
 */
#include "windows/season.h"

#include "toolkit/dialogs.h"

namespace korvax::windows {

using toolkit::ControlKind;

namespace {

constexpr toolkit::ControlSpec kControls[] = {
    {.name = "lblYear", .kind = ControlKind::Label, .caption = "The year", .place = {240, 120, 9120, 300}},
    {.name = "lstYear", .kind = ControlKind::List, .place = {240, 420, 9120, 900}, .accessibleName = "The year"},
    {.name = "lblRatings",
     .kind = ControlKind::Label,
     .caption = "Ratings, night by night",
     .place = {240, 1440, 9120, 300}},
    {.name = "chtRatings",
     .kind = ControlKind::Chart,
     .place = {240, 1740, 9120, 3360},
     .accessibleName = "Ratings, night by night"},
    {.name = "lblShows", .kind = ControlKind::Label, .caption = "Shows, newest first", .place = {240, 5220, 9120, 300}},
    {.name = "lstShows", .kind = ControlKind::List, .place = {240, 5520, 9120, 2700}, .accessibleName = "Shows"},
    {.name = "cmdNewSeason",
     .kind = ControlKind::Button,
     .caption = "New season…",
     .tooltip = "Keep this season aside and begin a new one",
     .place = {240, 8400, 2415, 495}},
    {.name = "lblSeasonStatus",
     .kind = ControlKind::Label,
     .place = {2880, 8340, 6480, 900},
     .accessibleName = "Status",
     .wraps = true,
     .announces = true},
};
// Labels take no focus; the status is reached by being announced.
constexpr std::string_view kTabOrder[] = {"lstYear", "chtRatings", "lstShows", "cmdNewSeason"};
constexpr toolkit::WindowSpec kSpec{"frmSeason", "Korvax Season", {1200, 1400, 9600, 9360}, kControls, kTabOrder};

// Told apart by players with any of the common colour-vision deficiencies (blue and vermilion,
// from Okabe and Ito's palette), and labelled besides.
constexpr toolkit::Colour kKorvax{0, 114, 178};
constexpr toolkit::Colour kDraymor{213, 94, 0};
// Every rating is drawn between 5 and 6.
constexpr double kLowestRating = 5.0;
constexpr double kHighestRating = 6.0;

}  // namespace

const toolkit::WindowSpec& frmSeason::table() { return kSpec; }

frmSeason::frmSeason(game::Season& season)
    : window_(kSpec),
      season_(season),
      year_(window_.list("lstYear")),
      shows_(window_.list("lstShows")),
      ratings_(window_.chart("chtRatings")),
      status_(window_.label("lblSeasonStatus")) {
    window_.button("cmdNewSeason").onClick([this] { beginNew(); });
    // Every change the season reports redraws the year, the shows and the chart together.
    season.onChange([this] { showSeason(); });
}

void frmSeason::opening() { showSeason(); }

void frmSeason::showSeason() {
    const auto lines = season_.yearLines();
    year_.clear();
    // The year lines go in the reverse of the order the season gives them.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) year_.append(*line);

    // A card run adds one show at the top; anything else lists them all again.
    const auto& shows = season_.shows();
    // The quick path applies only when the list is exactly one row behind the season. For example,
    // 4 rows and 5 shows put show 5's line at row 0. With no shows, the full rebuild runs and
    // empties the list.
    if (static_cast<std::size_t>(shows_.count()) + 1 == shows.size() && !shows.empty()) {
        shows_.insert(0, season_.showLine(shows.size()));
    } else {
        std::vector<std::string> rows;
        rows.reserve(shows.size());
        // Nights are counted from 1. With 3 shows, the rows are nights 3, 2 and 1, and with none
        // the loop never runs.
        for (std::size_t night = shows.size(); night >= 1; --night) rows.push_back(season_.showLine(night));
        shows_.setRows(rows);
    }

    toolkit::ChartData chart{.lines = {{"Korvax", kKorvax, {}}, {"Draymor", kDraymor, {}}},
                             .low = kLowestRating,
                             .high = kHighestRating,
                             .stepName = "Night",
                             .description = season_.ratingsInWords(),
                             .empty = "No show run yet"};
    chart.lines[0].values.reserve(shows.size());
    chart.lines[1].values.reserve(shows.size());
    // Each show gives one value to each line, in the season's order, so step n of the chart is
    // show n.
    for (const auto& show : shows) {
        chart.lines[0].values.push_back(show.ratings.own);
        chart.lines[1].values.push_back(show.ratings.rival);
    }
    ratings_.show(std::move(chart));
}

void frmSeason::beginNew() {
    const std::size_t nights = season_.shows().size();
    // Only exactly one show reads "show"; 0 and 2 or more read "shows".
    const std::string question = "Begin a new season? This season's " + std::to_string(nights) +
                                 (nights == 1 ? " show" : " shows") +
                                 " and its storylines are kept in a file of their own, and the new season begins "
                                 "with none.";
    // Declining leaves the season and the status untouched.
    if (!toolkit::questionBox(question, "New season")) return;
    status_.setText(season_.beginNew());
}

}  // namespace korvax::windows

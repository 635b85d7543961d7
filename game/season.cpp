#include "game/season.h"

#include <cmath>
#include <string>

namespace korvax::game {

namespace {

// An average as the year's line shows it, to the hundredth, with "." whatever the locale.
std::string hundredths(double value) {
    const long long cents = std::llround(value * 100.0);
    const std::string tail = std::to_string(cents % 100);
    return std::to_string(cents / 100) + "." + (tail.size() < 2 ? "0" : "") + tail;
}

// The weeks of a year so far: both averages, and the nights Korvax rated higher.
struct Weeks {
    std::size_t count = 0;
    double korvax = 0;
    double draymor = 0;
    std::size_t ahead = 0;

    Weeks(const std::vector<card::ShowRun>& shows, std::size_t first, std::size_t weeks) : count(weeks) {
        for (std::size_t week = first; week < first + weeks; ++week) {
            korvax += shows[week].ratings.own / static_cast<double>(weeks);
            draymor += shows[week].ratings.rival / static_cast<double>(weeks);
            if (shows[week].ratings.own > shows[week].ratings.rival) ++ahead;
        }
    }
};

}  // namespace

std::vector<std::string> Season::yearLines() const {
    std::vector<std::string> lines;
    std::size_t first = 0;
    for (; first + kWeeksInAYear <= shows_.size(); first += kWeeksInAYear) {
        const Weeks year(shows_, first, kWeeksInAYear);
        lines.push_back("Year " + std::to_string(first / kWeeksInAYear + 1) + ": Korvax " +
                        (year.korvax > year.draymor ? "caught up with" : "did not catch up with") +
                        " the Draymor, averaging " + hundredths(year.korvax) + " to " + hundredths(year.draymor) +
                        ", and rated higher on " + std::to_string(year.ahead) + " of 52 nights");
    }
    const Weeks now(shows_, first, shows_.size() - first);
    lines.push_back(now.count == 0 ? "Week 0 of 52: no show run yet this year"
                                   : "Week " + std::to_string(now.count) + " of 52: Korvax averages " +
                                         hundredths(now.korvax) + ", Draymor " + hundredths(now.draymor));
    return lines;
}

std::unique_ptr<Season> Season::resume(const card::FilePath& file, std::uint32_t newSeed, std::string& news) {
    SeasonFile::Opened opened = SeasonFile::open(file, newSeed);
    news = opened.news;
    auto season = std::make_unique<Season>(opened.seed);
    for (const auto& event : opened.events) {
        switch (event.kind) {
        case SeasonEvent::Kind::Show: season->showRun(event.show); break;
        case SeasonEvent::Kind::Offer: (void)season->propose(); break;
        case SeasonEvent::Kind::Start: (void)season->start(*event.storyline, event.from); break;
        case SeasonEvent::Kind::End: (void)season->end(event.position); break;
        }
    }
    // Kept from here on: what was replayed is in the file already.
    season->file_ = std::move(opened.file);
    season->path_ = file;
    return season;
}

Season::~Season() = default;

void Season::keep(const std::function<void(SeasonFile&)>& write, const std::string& what) {
    if (!file_) return;
    try {
        write(*file_);
    } catch (const sql::SqlError& error) {
        file_.reset();
        if (keepFailed_)
            keepFailed_(what + " could not be kept in " + card::pathText(path_) + " (" + error.what() +
                        "). The season before it is kept there as it was; nothing more is kept until the game "
                        "starts again.");
    }
}

void Season::showRun(card::ShowRun show) {
    const storyline::Night night = storyline::readNight(show);
    keep([&](SeasonFile& file) { file.showRun(show); }, "This card");
    shows_.push_back(std::move(show));
    history_.addNight(night);
    storylines_.addNight(night, history_);
    for (const auto& listener : listeners_) listener();
}

std::optional<storyline::Proposal> Season::propose() {
    auto proposal = generator_.next(history_, storylines_);
    keep([&](SeasonFile& file) { file.offered(proposal); }, "This proposal");
    return proposal;
}

std::string Season::start(const storyline::Storyline& storyline, StartedFrom from) {
    std::string refusal = storylines_.start(storyline, history_);
    if (!refusal.empty()) return refusal;
    generator_.started(storyline, history_);
    keep([&](SeasonFile& file) { file.started(storyline, from); }, "This storyline");
    return refusal;
}

std::string Season::end(int position) {
    std::string refusal = storylines_.end(position, history_);
    if (refusal.empty()) keep([&](SeasonFile& file) { file.ended(position); }, "The storyline's end");
    return refusal;
}

}  // namespace korvax::game

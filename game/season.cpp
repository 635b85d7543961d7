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

// What a storyline started from a proposal was started for: the angle's first sentence, or the
// roster's pairing.
std::string causeOf(const storyline::Storyline& storyline, StartedFrom from, const storyline::History& history) {
    if (from != StartedFrom::Proposal || storyline.first == storyline.second) return {};
    const storyline::Angle* angle = history.latestAngle(storyline.first, storyline.second);
    if (angle == nullptr || !(angle->storyline == storyline)) return "a pairing from the roster";
    return angle->event.substr(0, angle->event.find(". "));
}

SeasonEvent entry(SeasonEvent::Kind kind) {
    SeasonEvent event;
    event.kind = kind;
    event.at = utcNow();
    return event;
}

}  // namespace

// The season in memory. Its record is kept so that a file found damaged in play can be made
// again from it: the cards in `shows`, which the windows read, the rest of the entries beside.
struct Season::State {
    explicit State(std::uint32_t seed) : generator(seed) {}

    std::vector<card::ShowRun> shows;
    std::vector<std::string> showTimes;  // when each show was run
    std::vector<SeasonEvent> others;     // every entry but the shows, oldest first
    std::vector<bool> showFirst;         // the record's order: a show, or the next of the others
    storyline::History history;
    storyline::Storylines storylines;
    storyline::ProposalGenerator generator;

    void show(card::ShowRun card, std::string at) {
        const storyline::Night night = storyline::readNight(card);
        shows.push_back(std::move(card));
        showTimes.push_back(std::move(at));
        showFirst.push_back(true);
        history.addNight(night);
        storylines.addNight(night, history);
    }
    void other(SeasonEvent event) {
        others.push_back(std::move(event));
        showFirst.push_back(false);
    }
    // When the first and last entries were made, or nothing for an empty season.
    std::string firstTime() const {
        if (showFirst.empty()) return {};
        return showFirst.front() ? showTimes.front() : others.front().at;
    }
    std::string lastTime() const {
        if (showFirst.empty()) return {};
        return showFirst.back() ? showTimes.back() : others.back().at;
    }

    // The whole record, in order, each show with its card.
    std::vector<SeasonEvent> full() const {
        std::vector<SeasonEvent> events;
        std::size_t show = 0, other = 0;
        for (const bool isShow : showFirst) {
            if (!isShow) {
                events.push_back(others[other++]);
                continue;
            }
            SeasonEvent event;
            event.kind = SeasonEvent::Kind::Show;
            event.at = showTimes[show];
            event.show = shows[show++];
            events.push_back(std::move(event));
        }
        return events;
    }
};

Season::Season(std::uint32_t proposalSeed) : seed_(proposalSeed) {}

Season::~Season() = default;

std::unique_ptr<Season> Season::resume(const card::FilePath& file, std::uint32_t newSeed, std::string& news) {
    SeasonFile::Opened opened = SeasonFile::open(file, newSeed);
    news = opened.news;
    auto season = std::make_unique<Season>(opened.seed);
    season->path_ = file;
    season->file_ = std::move(opened.file);
    // A season played but not kept was read at once; one kept waits until it is needed.
    if (!season->file_) season->replay(std::move(opened.events));
    return season;
}

Season::State& Season::state() {
    if (state_) return *state_;
    state_ = std::make_unique<State>(seed_);
    if (!file_) return *state_;
    std::vector<SeasonEvent> events;
    try {
        events = file_->events();
    } catch (const sql::SqlError& error) {
        // Nothing half read is played.
        file_.reset();
        if (error.damaged()) {
            SeasonFile::Opened fresh = replaceDamaged(path_, seed_, {});
            file_ = std::move(fresh.file);
            tell(fresh.news);
        } else {
            tell("The season in " + card::pathText(path_) + " could not be read (" + error.what() +
                 "); this launch plays without keeping its season.");
        }
        return *state_;
    }
    replay(std::move(events));
    return *state_;
}

const std::vector<card::ShowRun>& Season::shows() { return state().shows; }
const storyline::History& Season::history() { return state().history; }
const storyline::Storylines& Season::storylines() { return state().storylines; }

void Season::replay(std::vector<SeasonEvent> events) {
    if (!state_) state_ = std::make_unique<State>(seed_);
    State& s = *state_;
    for (auto& event : events) {
        switch (event.kind) {
        case SeasonEvent::Kind::Show: s.show(std::move(event.show), std::move(event.at)); continue;
        case SeasonEvent::Kind::Offer: (void)s.generator.next(s.history, s.storylines); break;
        case SeasonEvent::Kind::Start:
            if (!s.storylines.start(*event.storyline, s.history, causeOf(*event.storyline, event.from, s.history))
                     .empty())
                continue;
            s.generator.started(*event.storyline, s.history);
            break;
        case SeasonEvent::Kind::End:
            if (!s.storylines.end(event.position, s.history).empty()) continue;
            break;
        }
        s.other(std::move(event));
    }
}

std::vector<std::string> Season::yearLines() {
    const auto& shows = state().shows;
    std::vector<std::string> lines;
    std::size_t first = 0;
    for (; first + kWeeksInAYear <= shows.size(); first += kWeeksInAYear) {
        const Weeks year(shows, first, kWeeksInAYear);
        lines.push_back("Year " + std::to_string(first / kWeeksInAYear + 1) + ": Korvax " +
                        (year.korvax > year.draymor ? "caught up with" : "did not catch up with") +
                        " the Draymor, averaging " + hundredths(year.korvax) + " to " + hundredths(year.draymor) +
                        ", and rated higher on " + std::to_string(year.ahead) + " of 52 nights");
    }
    const Weeks now(shows, first, shows.size() - first);
    lines.push_back(now.count == 0 ? "Week 0 of 52: no show run yet this year"
                                   : "Week " + std::to_string(now.count) + " of 52: Korvax averages " +
                                         hundredths(now.korvax) + ", Draymor " + hundredths(now.draymor));
    return lines;
}

std::string Season::showLine(std::size_t night) {
    const card::ShowRun& show = state().shows.at(night - 1);
    const auto main = storyline::readBout(show.matches.back());
    return storyline::nightName(night, show.showName) + ": Korvax " + hundredths(show.ratings.own) + ", Draymor " +
           hundredths(show.ratings.rival) + "; " +
           (main ? "main event won by " + storyline::nameOf(main->winner) : std::string("no main event"));
}

std::string Season::ratingsInWords() {
    const auto& shows = state().shows;
    if (shows.empty()) return "No show has been run this season.";
    const Weeks all(shows, 0, shows.size());
    return "Ratings over " + std::to_string(shows.size()) + (shows.size() == 1 ? " night" : " nights") +
           ": Korvax ahead on " + std::to_string(all.ahead) + "; averages " + hundredths(all.korvax) + " and " +
           hundredths(all.draymor);
}

void Season::tell(const std::string& told) const {
    if (keepFailed_ && !told.empty()) keepFailed_(told);
}

void Season::changed() {
    for (const auto& listener : listeners_) listener();
}

void Season::keep(const SeasonEvent& event, const std::string& what) {
    if (!file_) return;
    try {
        file_->keep(event);
    } catch (const sql::SqlError& error) {
        file_.reset();
        // Damage met in play costs nothing this launch holds: the file is kept aside, and the
        // season as played so far goes into a new one in its place.
        if (error.damaged()) {
            SeasonFile::Opened fresh = replaceDamaged(path_, seed_, state().full());
            file_ = std::move(fresh.file);
            tell(fresh.news);
            return;
        }
        tell(what + " could not be kept in " + card::pathText(path_) + " (" + error.what() +
             "). The season before it is kept there as it was; nothing more is kept until the game starts again.");
    }
}

void Season::showRun(card::ShowRun show) {
    State& s = state();
    SeasonEvent event = entry(SeasonEvent::Kind::Show);
    event.show = show;
    s.show(std::move(show), event.at);
    keep(event, "This card");
    changed();
}

std::optional<storyline::Proposal> Season::propose() {
    State& s = state();
    auto proposal = s.generator.next(s.history, s.storylines);
    SeasonEvent event = entry(SeasonEvent::Kind::Offer);
    if (proposal) {
        event.offered = describe(proposal->storyline);
        event.pitch = proposal->pitch;
    }
    s.other(event);
    keep(event, "This proposal");
    return proposal;
}

std::string Season::start(const storyline::Storyline& storyline, StartedFrom from) {
    State& s = state();
    std::string refusal = s.storylines.start(storyline, s.history, causeOf(storyline, from, s.history));
    if (!refusal.empty()) return refusal;
    s.generator.started(storyline, s.history);
    SeasonEvent event = entry(SeasonEvent::Kind::Start);
    event.storyline = storyline;
    event.from = from;
    s.other(event);
    keep(event, "This storyline");
    return refusal;
}

std::string Season::end(int position) {
    State& s = state();
    std::string refusal = s.storylines.end(position, s.history);
    if (!refusal.empty()) return refusal;
    SeasonEvent event = entry(SeasonEvent::Kind::End);
    event.position = position;
    s.other(event);
    keep(event, "The storyline's end");
    return refusal;
}

std::string Season::beginNew() {
    const State& old = state();
    // The next season's proposals follow a course of their own, drawn from this one's.
    const std::uint32_t seed = seed_ * 2654435761u + 0x9e3779b9u;
    std::string told = "A new season begins.";
    if (file_) {
        // Named by its nights; a season without one, by the days it was played.
        const std::string today = utcNow().substr(0, 10);
        std::string first = old.showTimes.empty() ? old.firstTime() : old.showTimes.front();
        std::string last = old.showTimes.empty() ? old.lastTime() : old.showTimes.back();
        first = first.empty() ? today : first.substr(0, 10);
        last = last.empty() ? today : last.substr(0, 10);
        const card::FilePath past =
            freeName([&](const std::string& days) { return pastSeasonPath(path_, days); }, first + "-to-" + last);
        file_.reset();
        if (!moveAside(path_, past)) {
            // The season goes on, kept where it was.
            SeasonFile::Opened again = SeasonFile::open(path_, seed_);
            file_ = std::move(again.file);
            return "The season in " + card::pathText(path_) + " could not be kept aside as " + card::pathText(past) +
                   ", so it goes on." + (again.news.empty() ? "" : " " + again.news);
        }
        told = "The season played from " + first + " to " + last + " is kept as " + card::pathText(past) +
               ". A new season begins.";
        try {
            file_ = SeasonFile::create(path_, seed, {});
        } catch (const sql::SqlError& error) {
            told += " It cannot be kept in " + card::pathText(path_) + " (" + error.what() + ").";
        }
    }
    seed_ = seed;
    state_ = std::make_unique<State>(seed_);
    changed();
    return told;
}

}  // namespace korvax::game

#include "game/season.h"

#include "storyline/kept_state.h"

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

    Weeks(const std::vector<ShowListed>& shows, std::size_t first, std::size_t weeks) : count(weeks) {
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
// again from it: the cards in `shows`, the rest of the entries beside. The windows read `listed`.
struct Season::State {
    explicit State(std::uint32_t seed) : generator(seed) {}

    // The record and the rules are read from the file apart, each when first needed: the
    // storyline tools need only the rules, which a long season keeps ready.
    bool rulesRead = false;
    bool recordRead = false;
    bool listedRead = false;
    std::vector<ShowListed> listed;

    std::vector<card::ShowRun> shows;
    std::vector<std::string> showTimes;  // when each show was run
    std::vector<SeasonEvent> others;     // every entry but the shows, oldest first
    std::vector<bool> showFirst;         // the record's order: a show, or the next of the others
    storyline::History history;
    storyline::Storylines storylines;
    storyline::ProposalGenerator generator;

    // The entry through the rules. A start or an end they refuse (as they may one that an older
    // version of the game allowed) changes nothing, and stays in the record all the same.
    void play(const SeasonEvent& event) {
        switch (event.kind) {
        case SeasonEvent::Kind::Show: {
            const storyline::Night night = storyline::readNight(event.show);
            history.addNight(night);
            storylines.addNight(night, history);
            return;
        }
        case SeasonEvent::Kind::Offer: (void)generator.next(history, storylines); return;
        case SeasonEvent::Kind::Start:
            if (storylines.start(*event.storyline, history, causeOf(*event.storyline, event.from, history)).empty())
                generator.started(*event.storyline, history);
            return;
        case SeasonEvent::Kind::End: (void)storylines.end(event.position, history); return;
        }
    }
    void record(SeasonEvent event) {
        showFirst.push_back(event.kind == SeasonEvent::Kind::Show);
        if (!showFirst.back()) {
            others.push_back(std::move(event));
            return;
        }
        shows.push_back(std::move(event.show));
        showTimes.push_back(std::move(event.at));
    }
    void list(const card::ShowRun& show) { listed.push_back({show.showName, show.ratings, show.matches.back()}); }
    // A new entry, the rest of the season already in memory: through the rules, into the record,
    // and onto the list where it is read.
    void take(SeasonEvent event) {
        play(event);
        if (listedRead && event.kind == SeasonEvent::Kind::Show) list(event.show);
        record(std::move(event));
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

Season::~Season() {
    if (!file_ || !state_ || !state_->rulesRead) return;
    // What the rules have come to spares the next launch playing the season through again.
    try {
        file_->keepRules(
            [this] { return storyline::keptState(state_->history, state_->storylines, state_->generator); });
    } catch (const sql::SqlError&) {
        // The next launch replays the record instead: slower, and the same season.
    }
}

std::unique_ptr<Season> Season::resume(const card::FilePath& file, std::uint32_t newSeed, std::string& news) {
    SeasonFile::Opened opened = SeasonFile::open(file, newSeed);
    news = opened.news;
    auto season = std::make_unique<Season>(opened.seed);
    season->path_ = file;
    season->file_ = std::move(opened.file);
    // A season played but not kept was read at once; one kept waits until it is needed.
    if (!season->file_) {
        State& s = season->state();
        for (auto& event : opened.events) s.take(std::move(event));
    }
    return season;
}

std::unique_ptr<Season::State> Season::emptyState() const {
    auto empty = std::make_unique<State>(seed_);
    empty->rulesRead = empty->recordRead = empty->listedRead = true;
    return empty;
}

Season::State& Season::load(bool rules, bool record) {
    if (!state_) state_ = file_ ? std::make_unique<State>(seed_) : emptyState();
    State& s = *state_;
    const bool readRules = rules && !s.rulesRead;
    const bool readRecord = record && !s.recordRead;
    if (!readRules && !readRecord) return s;
    try {
        // The rules take up from the state they were kept in, where it is this record's, and
        // play only what came after it.
        std::int64_t upTo = 0;
        if (readRules) {
            const auto kept = file_->keptRules();
            if (kept && storyline::restoreState(kept->state, s.history, s.storylines, s.generator) &&
                kept->shows == s.history.nights())
                upTo = kept->upTo;
            else if (kept) {
                // A state that is not this record's: the rules play the whole record instead.
                s.history = {};
                s.storylines = {};
                s.generator = storyline::ProposalGenerator(seed_);
            }
        }
        file_->read(readRecord ? 0 : upTo, [&](SeasonEvent& event) {
            if (readRules && event.seq > upTo) s.play(event);
            if (readRecord) s.record(std::move(event));
        });
    } catch (const sql::SqlError& error) {
        unreadable(error);
        return *state_;
    }
    s.rulesRead = s.rulesRead || readRules;
    s.recordRead = s.recordRead || readRecord;
    return s;
}

void Season::unreadable(const sql::SqlError& error) {
    // Nothing half read is played: the windows that showed a part of it follow.
    const bool shown = state_->rulesRead || state_->recordRead || state_->listedRead;
    state_ = emptyState();
    file_.reset();
    if (error.damaged()) {
        SeasonFile::Opened fresh = replaceDamaged(path_, seed_, {});
        file_ = std::move(fresh.file);
        tell(fresh.news);
    } else {
        tell("The season in " + card::pathText(path_) + " could not be read (" + error.what() +
             "); this launch plays without keeping its season.");
    }
    if (shown) changed();
}

Season::State& Season::state() { return load(true, true); }

const std::vector<ShowListed>& Season::shows() {
    State& s = load(false, false);
    if (s.listedRead) return s.listed;
    if (s.recordRead) {
        s.listed.reserve(s.shows.size());
        for (const auto& show : s.shows) s.list(show);
    } else {
        try {
            s.listed = file_->listedShows();
        } catch (const sql::SqlError& error) {
            unreadable(error);
            return state_->listed;
        }
    }
    s.listedRead = true;
    return s.listed;
}
const storyline::History& Season::history() { return load(true, false).history; }
const storyline::Storylines& Season::storylines() { return load(true, false).storylines; }

std::vector<std::string> Season::yearLines() {
    const auto& shows = this->shows();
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
    const ShowListed& show = shows().at(night - 1);
    const auto main = storyline::readBout(show.mainEvent);
    return storyline::nightName(night, show.showName) + ": Korvax " + hundredths(show.ratings.own) + ", Draymor " +
           hundredths(show.ratings.rival) + "; " +
           (main ? "main event won by " + storyline::nameOf(main->winner) : std::string("no main event"));
}

std::string Season::ratingsInWords() {
    const auto& shows = this->shows();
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
    event.show = std::move(show);
    s.take(event);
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
    s.record(event);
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
    s.record(event);
    keep(event, "This storyline");
    return refusal;
}

std::string Season::end(int position) {
    State& s = state();
    std::string refusal = s.storylines.end(position, s.history);
    if (!refusal.empty()) return refusal;
    SeasonEvent event = entry(SeasonEvent::Kind::End);
    event.position = position;
    s.record(event);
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
        const std::string today = utcToday();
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
    state_ = emptyState();
    changed();
    return told;
}

}  // namespace korvax::game

#include "storyline/storylines.h"

#include <algorithm>

namespace korvax::storyline {

namespace {

using card::MatchSlot;

// "Vexen leads 2–1", "level at 1–1", or "no match yet" between a storyline's two men.
std::string score(const StorylineLog& log) {
    const auto [first, second] = log.wins;
    if (first + second == 0) return "no match yet";
    return standing(log.storyline.first, first, log.storyline.second, second);
}

// What one match of a night tells of the storyline, or nothing: a match between the pair, or
// one of them coming out in the other's match; in a title pursuit, also the main event of
// either man.
std::string told(StorylineLog& log, const MatchSlot& m, bool mainEvent) {
    const Storyline& s = log.storyline;
    const bool pursuit = s.kind == kTitlePursuit;
    const std::string_view from = interferer(m.finish);
    const bool thirdMan = !from.empty() && from != m.winner && from != m.loser;
    if (s.samePair(m.winner, m.loser)) {
        log.wins[m.winner == s.first ? 0 : 1] += 1;
        if (pursuit && mainEvent)
            return m.winner == s.first ? s.first + " beat " + s.second + " in the main event and takes the top spot"
                                       : s.second + " beat " + s.first + " in the main event and stays on top";
        // A wrestler "interfering" in his own match is no finish worth telling.
        const bool ownInterference = !from.empty() && !thirdMan;
        return m.winner + " def " + m.loser + (m.finish.empty() || ownInterference ? "" : " " + card::finishLine(m.finish));
    }
    if (thirdMan) {
        const std::string helper(from);
        if (s.kind == kAlliance && s.samePair(helper, m.winner)) {
            ++log.assists;
            return helper + " helped " + m.winner + " beat " + m.loser;
        }
        if (s.kind == kAlliance && s.samePair(helper, m.loser)) {
            if (log.betrayal.empty()) log.betrayal = helper + " turned on " + m.loser;
            return "Betrayal: " + helper + " cost his partner " + m.loser + " his match against " + m.winner;
        }
        if (s.kind != kAlliance && s.samePair(helper, m.loser))
            return helper + " cost " + m.loser + " his match against " + m.winner;
    }
    if (pursuit && mainEvent) {
        if (m.winner == s.first) return s.first + " won the main event against " + m.loser;
        if (m.loser == s.second) return s.second + " lost the main event to " + m.winner;
    }
    return {};
}

}  // namespace

bool Storylines::hasPair(std::string_view a, std::string_view b) const {
    return std::any_of(current_.begin(), current_.end(), [&](const StorylineLog& log) { return log.storyline.samePair(a, b); });
}

bool Storylines::resting(std::string_view a, std::string_view b, std::size_t nightsRun) const {
    return std::any_of(finished_.begin(), finished_.end(), [&](const StorylineLog& log) {
        return log.storyline.samePair(a, b) && nightsRun < *log.endedAfter + kRestingShows;
    });
}

std::string Storylines::refusal(const Storyline& wanted, const History& history) const {
    if (wanted.first.empty() || wanted.second.empty() || wanted.kind.empty())
        return "Pick a wrestler, an opponent and a storyline.";
    if (wanted.first == wanted.second) return wanted.first + " cannot have a storyline with himself.";
    if (hasPair(wanted.first, wanted.second)) return wanted.first + " and " + wanted.second + " already have a storyline.";
    if (wanted.kind == kTitlePursuit) {
        const std::string& top = history.manOnTop();
        if (top.empty()) return "No one has won a main event yet: run a card with a main event first.";
        if (wanted.second != top)
            return "A title pursuit chases the man on top: pick " + top + ", who won the last main event, as the opponent.";
    }
    return {};
}

std::string Storylines::start(const Storyline& wanted, const History& history) {
    if (std::string refused = refusal(wanted, history); !refused.empty()) return refused;
    StorylineLog started;
    started.storyline = wanted;
    current_.push_back(std::move(started));
    return {};
}

std::string Storylines::end(int position, const History& history) {
    if (position < 0 || position >= static_cast<int>(current_.size())) return "Pick a storyline to end.";
    auto ended = current_.begin() + position;
    ended->endedAfter = history.nights();
    finished_.push_back(std::move(*ended));
    current_.erase(ended);
    return {};
}

void Storylines::addNight(const card::RunCard& show, const History& history) {
    for (auto& log : current_) {
        std::string chapter;
        for (std::size_t slot = 0; slot < show.matches.size(); ++slot) {
            const MatchSlot& m = show.matches[slot];
            if (!booked(m)) continue;
            const std::string happened = told(log, m, slot + 1 == show.matches.size());
            if (!happened.empty()) chapter += (chapter.empty() ? "" : "; ") + happened;
        }
        // Nights count every card run this game, so two chapters of different storylines on
        // the same night carry the same number.
        if (!chapter.empty()) log.chapters.push_back(nightName(history.nights(), show.showName) + ": " + chapter);
    }
}

std::string headline(const StorylineLog& log) {
    std::string state;
    if (log.storyline.kind == kAlliance) {
        state = !log.betrayal.empty() ? "broken: " + log.betrayal
                : log.assists == 0    ? "no assist yet"
                                      : "backed each other up " + times(log.assists);
    } else {
        state = score(log);
    }
    if (log.endedAfter) state += "; ended after night " + std::to_string(*log.endedAfter);
    else if (log.storyline.kind == kFeud && log.chapters.size() >= kHotFeud) state += "; hot: book the deciding match";
    return describe(log.storyline) + " (" + state + ")";
}

}  // namespace korvax::storyline

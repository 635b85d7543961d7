#include "storyline/storylines.h"

#include "content/federation.h"

#include <algorithm>

namespace korvax::storyline {

namespace {

// The interference outcomes follow the roster: this many entries in, the first wrestler's.
constexpr std::size_t kFirstInterference = 2;

using card::MatchSlot;

bool booked(const MatchSlot& match) {
    return !match.winner.empty() && !match.loser.empty() && match.winner != match.loser;
}

std::string result(const MatchSlot& match) {
    return match.winner + " def " + match.loser + (match.finish.empty() ? "" : " " + card::finishLine(match.finish));
}

// What one match of a night tells of the storyline, or nothing: a match between the pair, or
// one of them coming out in the other's match, against him in a feud or a pursuit, to help
// him in an alliance.
std::string told(const Storyline& storyline, const MatchSlot& match) {
    if (!booked(match)) return {};
    if (storyline.samePair(match.winner, match.loser)) return result(match);
    const std::string_view from = interferer(match.finish);
    if (from.empty() || from == match.winner || from == match.loser) return {};
    const std::string helper(from);
    if (storyline.kind == kAlliance) {
        if (storyline.samePair(helper, match.winner)) return helper + " helped " + match.winner + " beat " + match.loser;
    } else if (storyline.samePair(helper, match.loser)) {
        return helper + " cost " + match.loser + " his match against " + match.winner;
    }
    return {};
}

}  // namespace

std::string describe(const Storyline& storyline) {
    const char* joiner = storyline.kind == kAlliance ? " and " : " vs ";
    return storyline.kind + ": " + storyline.first + joiner + storyline.second;
}

std::string_view interferer(std::string_view finish) {
    for (std::size_t i = 0; i < content::Roster.size(); ++i)
        if (content::OtherOutcomes[kFirstInterference + i] == finish) return content::Roster[i];
    return {};
}

bool Storylines::hasPair(std::string_view a, std::string_view b) const {
    return std::any_of(current_.begin(), current_.end(), [&](const Storyline& s) { return s.samePair(a, b); });
}

bool Storylines::resting(std::string_view a, std::string_view b, std::size_t showsRunSoFar) const {
    return std::any_of(ended_.begin(), ended_.end(), [&](const Ended& e) {
        return e.storyline.samePair(a, b) && showsRunSoFar < e.atShows + kRestingShows;
    });
}

std::string Storylines::start(const Storyline& wanted, std::size_t showsRunSoFar) {
    if (wanted.first.empty() || wanted.second.empty() || wanted.kind.empty())
        return "Pick a wrestler, an opponent and a storyline.";
    if (wanted.first == wanted.second) return wanted.first + " cannot have a storyline with himself.";
    if (hasPair(wanted.first, wanted.second)) return wanted.first + " and " + wanted.second + " already have a storyline.";
    current_.push_back(wanted);
    since_.push_back(showsRunSoFar);
    return {};
}

std::string Storylines::end(int position, std::size_t showsRunSoFar) {
    if (position < 0 || position >= static_cast<int>(current_.size())) return "Pick a storyline to end.";
    ended_.push_back({current_[static_cast<std::size_t>(position)], showsRunSoFar});
    current_.erase(current_.begin() + position);
    since_.erase(since_.begin() + position);
    return {};
}

std::vector<std::string> Storylines::chapters(int position, const std::vector<card::RunCard>& shows) const {
    std::vector<std::string> nights;
    const auto at = static_cast<std::size_t>(position);
    if (position < 0 || at >= current_.size()) return nights;
    for (std::size_t show = since_[at]; show < shows.size(); ++show) {
        std::string chapter;
        for (const auto& match : shows[show].matches) {
            const std::string happened = told(current_[at], match);
            if (happened.empty()) continue;
            chapter += (chapter.empty() ? "" : "; ") + happened;
        }
        if (chapter.empty()) continue;
        // Nights count every card run this game, this one too, so two chapters of different
        // storylines on the same night carry the same number.
        const std::string& name = shows[show].showName;
        nights.push_back("Night " + std::to_string(show + 1) + (name.empty() ? "" : ", " + name) + ": " + chapter);
    }
    return nights;
}

}  // namespace korvax::storyline

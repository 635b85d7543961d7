#include "storyline/storylines.h"

#include <algorithm>
#include <array>

namespace korvax::storyline {

namespace {

std::string nightName(std::size_t n) {
    static constexpr std::array<const char*, 20> kWords{
        "One",     "Two",     "Three",    "Four",     "Five",    "Six",     "Seven",
        "Eight",   "Nine",    "Ten",      "Eleven",   "Twelve",  "Thirteen", "Fourteen",
        "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
    return "Night " + (n >= 1 && n <= kWords.size() ? std::string(kWords[n - 1]) : std::to_string(n));
}

}  // namespace

std::string describe(const Storyline& storyline) {
    const char* joiner = storyline.kind == "Alliance" ? " and " : " vs ";
    return storyline.kind + ": " + storyline.first + joiner + storyline.second;
}

bool Storylines::hasPair(const std::string& a, const std::string& b) const {
    return std::any_of(current_.begin(), current_.end(), [&](const Storyline& s) { return s.samePair(a, b); });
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

std::string Storylines::end(int position) {
    if (position < 0 || position >= static_cast<int>(current_.size())) return "Pick a storyline to end.";
    current_.erase(current_.begin() + position);
    since_.erase(since_.begin() + position);
    return {};
}

std::vector<std::string> Storylines::chapters(int position, const std::vector<card::RunCard>& shows) const {
    std::vector<std::string> told;
    const auto at = static_cast<std::size_t>(position);
    if (position < 0 || at >= current_.size()) return told;
    for (std::size_t show = since_[at]; show < shows.size(); ++show)
        for (const auto& match : shows[show].matches)
            if (!match.winner.empty() && match.winner != match.loser && current_[at].samePair(match.winner, match.loser))
                told.push_back(nightName(told.size() + 1) + ": " + match.winner + " def " + match.loser +
                               (match.finish.empty() ? "" : " " + card::finishLine(match.finish)));
    return told;
}

}  // namespace korvax::storyline

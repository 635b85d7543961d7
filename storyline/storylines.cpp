#include "storyline/storylines.h"

#include <algorithm>

namespace korvax::storyline {

std::string describe(const Storyline& storyline) {
    const char* joiner = storyline.kind == "Alliance" ? " and " : " vs ";
    return storyline.kind + ": " + storyline.first + joiner + storyline.second;
}

std::string Storylines::start(const Storyline& wanted) {
    if (wanted.first.empty() || wanted.second.empty() || wanted.kind.empty())
        return "Pick a wrestler, an opponent and a storyline.";
    if (wanted.first == wanted.second) return wanted.first + " cannot have a storyline with himself.";
    const bool taken = std::any_of(current_.begin(), current_.end(), [&](const Storyline& s) {
        return (s.first == wanted.first && s.second == wanted.second) ||
               (s.first == wanted.second && s.second == wanted.first);
    });
    if (taken) return wanted.first + " and " + wanted.second + " already have a storyline.";
    current_.push_back(wanted);
    return {};
}

std::string Storylines::end(int position) {
    if (position < 0 || position >= static_cast<int>(current_.size())) return "Pick a storyline to end.";
    current_.erase(current_.begin() + position);
    return {};
}

}  // namespace korvax::storyline

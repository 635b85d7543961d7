#pragma once

// The promoter's storylines: which pairs of wrestlers have one, of which kind. Plain C++, so
// its rules are tested without any window; the storyline window only passes picks through and
// shows what this says.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::storyline {

inline constexpr std::array<std::string_view, 3> StorylineKinds{"Feud", "Alliance", "Title pursuit"};

struct Storyline {
    std::string kind;
    std::string first;
    std::string second;

    friend bool operator==(const Storyline&, const Storyline&) = default;
};

// "Feud: Vexen vs JRZ"; an alliance joins its pair with "and".
std::string describe(const Storyline& storyline);

// The storylines running now, in the order they were started. They last as long as the game
// runs; nothing of them is saved.
class Storylines {
public:
    // Starts a storyline; empty on success, otherwise the plain reason it was refused: a pick
    // is missing, a wrestler cannot have one with himself, or the pair (in either order)
    // already has one.
    std::string start(const Storyline& storyline);
    // Ends the storyline at that position; empty on success, otherwise the reason.
    std::string end(int position);

    const std::vector<Storyline>& current() const { return current_; }

private:
    std::vector<Storyline> current_;
};

}  // namespace korvax::storyline

#pragma once

// Storylines proposed to the promoter: first the angles that the cards run this game made,
// newest first, then pairs from the roster, which say that they are. Every pitch tells the
// pair's history: the night and show of what happened, their record, and the last time one
// went after the other or helped him.

#include "storyline/history.h"
#include "storyline/storylines.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>

namespace korvax::storyline {

struct Proposal {
    Storyline storyline;
    std::string pitch;  // as a booker would put it, and true to what happened on the cards

    friend bool operator==(const Proposal&, const Proposal&) = default;
};

// What a roster proposal's pitch begins with.
inline constexpr std::string_view kFromTheRoster = "From the roster: ";

// Hands out one proposal at a time. An angle from the cards comes once: the newest angle of
// each pair whose pair is free (no storyline running, none ended lately), newest night first,
// within a night from the main event down. A pair gets a new angle whenever a night makes one,
// however it was proposed or started before. When no angle is left, a pair from the roster:
// never a team of enemies nor a feud of partners, each pair and kind once a game, and none the
// shows have pitched already. Its random draws come from its own generator, never from the
// ratings'.
class ProposalGenerator {
public:
    explicit ProposalGenerator(std::uint32_t seed) : seed_(seed), engine_(seed) {}

    // Nothing when nothing new is left to propose (see nothingToPropose).
    std::optional<Proposal> next(const History& history, const Storylines& current);
    // A storyline was started for the pair: the angles made for it so far are spent.
    void started(const Storyline& storyline, const History& history);

    // Its state in bytes and back, for a season file to keep (kept_state.cpp).
    void write(StateWriter& out) const;
    void read(StateReader& in);

private:
    bool canOffer(const Storyline& storyline, const History& history, const Storylines& current) const;
    std::optional<Proposal> fromRoster(const History& history, const Storylines& current);

    // The engine's next number. Its state is its seed and how many it has given: few, as only
    // the roster's pitches draw, two at most each, and each pitches a pair and kind for good.
    std::mt19937::result_type draw() {
        ++draws_;
        return engine_();
    }

    std::uint32_t seed_;
    std::uint64_t draws_ = 0;
    std::mt19937 engine_;
    // For each pair, its angle that was spent, if any: only a pair's newest angle is ever
    // offered, and a newer one is offered afresh.
    std::array<std::optional<std::size_t>, History::kPairs> spent_{};
    std::set<std::pair<std::size_t, StorylineKind>> rosterOffered_;  // a pair's index and a kind
};

// What the storyline tool says when the generator has nothing to hand out.
std::string nothingToPropose(const Storylines& current);

}  // namespace korvax::storyline

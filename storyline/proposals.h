#pragma once

// Storylines proposed to the promoter: first the angles that the shows run since start-up
// suggest, by the rules in proposals.cpp (newest show first), then pairs from the roster,
// which say that they are.

#include "card/shows_run.h"
#include "storyline/storylines.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace korvax::storyline {

struct Proposal {
    Storyline storyline;
    std::string pitch;  // as a booker would put it, and true to what happened on the cards

    friend bool operator==(const Proposal&, const Proposal&) = default;
};

// What a roster proposal's pitch begins with.
inline constexpr std::string_view kFromTheRoster = "From the roster: ";

// Every proposal the shows suggest, best first: newest show first, and within a show from the
// main event (match 6) down to match 1. One per pair, whatever the order of its names: where
// several rules fire for a pair, the most specific wins. Empty slots, a wrestler booked against
// himself, a pair that has a storyline and a pair whose storyline ended lately suggest nothing.
std::vector<Proposal> proposalsFrom(const std::vector<card::RunCard>& shows, const Storylines& current);

// Hands out one proposal at a time: the shows' proposals first, then pairs drawn from the
// roster. Each proposal (a pair and a kind, in either order of the names) comes once a game,
// and a pair comes with one kind only until another card has been run. Its random draws come
// from its own generator, never from the ratings'.
class ProposalGenerator {
public:
    explicit ProposalGenerator(std::uint32_t seed) : engine_(seed) {}

    // Nothing when no pair is left to propose (see nothingToPropose).
    std::optional<Proposal> next(const std::vector<card::RunCard>& shows, const Storylines& current);

private:
    using Pair = std::pair<std::string, std::string>;  // in roster order

    bool handOut(const Storyline& storyline, std::size_t showsRun);
    bool eligible(const Storyline& storyline, const std::vector<card::RunCard>& shows, const Storylines& current) const;

    std::mt19937 engine_;
    std::set<std::pair<Pair, std::string>> handedOut_;          // each pair and kind proposed so far
    std::map<Pair, std::pair<std::string, std::size_t>> lastKind_;  // a pair's last kind, and the shows run then
};

// What the storyline tool says when the generator has nothing to hand out.
std::string nothingToPropose(const Storylines& current);

}  // namespace korvax::storyline

#pragma once

// Storylines proposed to the promoter: first the angles that the shows run since start-up
// suggest, by the rules in proposals.cpp (newest show first), then pairs from the roster.

#include "card/shows_run.h"
#include "storyline/storylines.h"

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace korvax::storyline {

struct Proposal {
    Storyline storyline;
    std::string pitch;  // one line, as a booker would write it

    friend bool operator==(const Proposal&, const Proposal&) = default;
};

// Every proposal the shows suggest, best first: newest show first, and within a show from the
// main event (match 6) down to match 1. Empty slots, a wrestler booked against himself, and a
// pair that already has a storyline suggest nothing; a pair is proposed at most once a kind.
std::vector<Proposal> proposalsFrom(const std::vector<card::RunCard>& shows, const Storylines& current);

// Hands out one proposal at a time: the shows' proposals not handed out yet, then pairs drawn
// from the roster. Its random draws come from its own generator, never from the ratings'.
class ProposalGenerator {
public:
    explicit ProposalGenerator(std::uint32_t seed) : engine_(seed) {}

    // Nothing when every pair on the roster already has a storyline.
    std::optional<Proposal> next(const std::vector<card::RunCard>& shows, const Storylines& current);

private:
    std::mt19937 engine_;
    std::set<std::string> handedOut_;  // describe() of each proposal from the shows given so far
};

}  // namespace korvax::storyline

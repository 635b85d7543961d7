#pragma once

// The game in progress, from its first card: the shows run, what passed between the wrestlers,
// the storylines and the proposals offered. Its operations are what the player does; the
// windows only pass the player's picks to it and show what it says. Plain C++, tested without
// any window.

#include "card/show_run.h"
#include "storyline/proposals.h"
#include "storyline/storylines.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvax::game {

class Season {
public:
    // The proposals draw from a generator of their own with that seed, never the ratings'.
    explicit Season(std::uint32_t proposalSeed) : generator_(proposalSeed) {}
    Season(const Season&) = delete;
    Season& operator=(const Season&) = delete;

    // A card was run: its meetings, acts, angles and chapters are taken at once.
    void showRun(card::ShowRun show);
    // Generate: the next proposal, or nothing when nothing new is left to propose.
    std::optional<storyline::Proposal> propose();
    // Starts a storyline; empty, or the plain reason it was refused.
    std::string start(const storyline::Storyline& storyline);
    // Ends the current storyline at that place; empty, or the reason.
    std::string end(int position);

    const std::vector<card::ShowRun>& shows() const { return shows_; }
    const storyline::History& history() const { return history_; }
    const storyline::Storylines& storylines() const { return storylines_; }

    // Called after every card run, for as long as the season lives.
    void onShowRun(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

private:
    std::vector<card::ShowRun> shows_;
    storyline::History history_;
    storyline::Storylines storylines_;
    storyline::ProposalGenerator generator_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace korvax::game

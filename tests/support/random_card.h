#pragma once

// A card of six random matches from the federation's tables, as a player mashing the lists
// might book it: a season of these is what the storyline tests and benchmarks play.

#include "card/show_run.h"
#include "content/federation.h"

#include <random>
#include <string>

inline korvax::card::ShowRun randomCard(std::mt19937& engine) {
    using korvax::content::FinishingMoves;
    using korvax::content::OtherOutcomes;
    using korvax::content::Roster;
    korvax::card::ShowRun run{"Korvax Rampage", {}};
    for (auto& match : run.matches) {
        const auto winner = engine() % Roster.size();
        const auto loser = (winner + 1 + engine() % (Roster.size() - 1)) % Roster.size();
        const auto finish = engine() % (FinishingMoves.size() + OtherOutcomes.size());
        match = {std::string(Roster[winner]), std::string(Roster[loser]),
                 std::string(finish < FinishingMoves.size() ? FinishingMoves[finish]
                                                            : OtherOutcomes[finish - FinishingMoves.size()])};
    }
    return run;
}

// The random card that a fresh engine seeded with n books.
inline korvax::card::ShowRun randomCardOf(int n) {
    std::mt19937 engine(static_cast<std::uint32_t>(n));
    return randomCard(engine);
}

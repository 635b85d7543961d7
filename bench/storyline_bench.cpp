// The storyline tool's cost late in a long season: a click on Generate, and the chapters and
// angles of one more card, after 1,000 and 10,000 cards of random matches with storylines
// running. Both must cost what a night costs, not what the season does.
#include "content/federation.h"
#include "storyline/proposals.h"
#include "storyline/storylines.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace korvax::storyline;
using korvax::card::RunCard;
using korvax::content::FinishingMoves;
using korvax::content::OtherOutcomes;
using korvax::content::Roster;

namespace {

RunCard randomCard(std::mt19937& engine) {
    RunCard run{"Korvax Rampage", {}};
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

struct Season {
    std::mt19937 engine{2026};
    History history;
    Storylines storylines;
    ProposalGenerator generator{7};

    explicit Season(std::int64_t cards) {
        for (const auto* pair : {"Vexen|JRZ", "Wrenfold|Vell Brimsby", "Garro Thundrel|Ulvar Crowdis"}) {
            const std::string both(pair);
            storylines.start({"Feud", both.substr(0, both.find('|')), both.substr(both.find('|') + 1)}, history);
        }
        storylines.start({"Alliance", "Dunmar Aldrecht", "Ulvar Aldrecht"}, history);
        for (std::int64_t i = 0; i < cards; ++i) night();
    }
    void night() {
        const RunCard show = randomCard(engine);
        history.addNight(show);
        storylines.addNight(show, history);
    }
};

void generateAfter(benchmark::State& state) {
    Season season(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(season.generator.next(season.history, season.storylines));
}
BENCHMARK(generateAfter)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void oneMoreCardAfter(benchmark::State& state) {
    Season season(state.range(0));
    for (auto _ : state) season.night();
}
BENCHMARK(oneMoreCardAfter)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

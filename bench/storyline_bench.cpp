// The storyline tool's cost late in a long season: a click on Generate, and the chapters and
// angles of one more card, after 1,000 and 10,000 cards of random matches with storylines
// running. Both must cost what a night costs, not what the season does.
#include "storyline/proposals.h"
#include "storyline/storylines.h"
#include "support/random_card.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>

using namespace korvax::storyline;
using korvax::card::ShowRun;

namespace {

struct Season {
    std::mt19937 engine{2026};
    History history;
    Storylines storylines;
    ProposalGenerator generator{7};

    explicit Season(std::int64_t cards) {
        for (const auto& [kind, first, second] : {std::array<const char*, 3>{"Feud", "Vexen", "JRZ"},
                                                  {"Feud", "Wrenfold", "Vell Brimsby"},
                                                  {"Feud", "Garro Thundrel", "Ulvar Crowdis"},
                                                  {"Alliance", "Dunmar Aldrecht", "Ulvar Aldrecht"}})
            storylines.start(*readPicks(kind, first, second), history);
        for (std::int64_t i = 0; i < cards; ++i) night();
    }
    void night() {
        const Night show = readNight(randomCard(engine));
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

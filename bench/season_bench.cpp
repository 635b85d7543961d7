// The season file's cost with a long season: a card's save (one durable transaction), a start,
// and the first need of the season, which reads it all back, at 1,000 and 10,000 cards.
#include "game/season.h"
#include "support/random_card.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>

namespace {

namespace fs = std::filesystem;

// A season of that many cards, made once per size in a folder of the benchmark's own.
const fs::path& seasonOf(std::int64_t cards) {
    static std::map<std::int64_t, fs::path> made;
    auto& file = made[cards];
    if (file.empty()) {
        const fs::path folder = fs::temp_directory_path() / ("korvax-season-bench-" + std::to_string(cards));
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "season.sqlite";
        std::string news;
        auto season = korvax::game::Season::resume(file.native(), 7, news);
        std::mt19937 engine(2026);
        for (std::int64_t card = 0; card < cards; ++card) {
            season->showRun(randomCard(engine));
            if (card % 2 == 0) (void)season->propose();
        }
    }
    return file;
}

void saveACardAfter(benchmark::State& state) {
    const auto& file = seasonOf(state.range(0));
    std::string news;
    auto season = korvax::game::Season::resume(file.native(), 7, news);
    std::mt19937 engine(7);
    for (auto _ : state) season->showRun(randomCard(engine));
}
BENCHMARK(saveACardAfter)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(200);

void startWith(benchmark::State& state) {
    const auto& file = seasonOf(state.range(0));
    for (auto _ : state) {
        std::string news;
        benchmark::DoNotOptimize(korvax::game::Season::resume(file.native(), 7, news));
    }
}
BENCHMARK(startWith)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the first window to need the season pays: the start, then the whole season read and played
// through the rules.
void readWith(benchmark::State& state) {
    const auto& file = seasonOf(state.range(0));
    for (auto _ : state) {
        std::string news;
        auto season = korvax::game::Season::resume(file.native(), 7, news);
        benchmark::DoNotOptimize(season->storylines().current().size());
    }
}
BENCHMARK(readWith)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

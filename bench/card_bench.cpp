/*
 * Times a booked match card: a run whose results write fails at once, a run writing a real
 * temporary results file, that file's write on its own, and a run with a very long show name.
 * Every card is booked by bookedCard, and each iteration starts from a cleared recording surface.
 */
#include "card/match_card.h"
#include "content/federation.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace korvax::card;

namespace {

// Books matches 1 to kMatchCount. Match n takes roster entries n and n+7 and finish choice n*5, so
// match 2 takes entries 2 and 9 and finish 10.
MatchCard bookedCard(const std::filesystem::path& file, RatingSource& source) {
    MatchCard card(file, source);
    card.setShowName("Korvax Rampage");
    for (int n = 1; n <= kMatchCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        card.setMatch(n, std::string(korvax::content::entryAt(korvax::content::Roster, i)),
                      std::string(korvax::content::entryAt(korvax::content::Roster, i + 7)),
                      std::string(korvax::content::entryAt(korvax::content::FinishChoices, i * 5)));
    }
    return card;
}

std::filesystem::path benchFile() { return std::filesystem::temp_directory_path() / "korvax-bench-shows.txt"; }

// The report alone: the results file is aimed at a folder that does not exist, so the
// write fails at once and costs next to nothing.
void runCardReport(benchmark::State& state) {
    RatingSource source;
    auto card = bookedCard(std::filesystem::temp_directory_path() / "korvax-no-such-folder" / "shows.txt", source);
    RecordingSurface surface;
    for (auto _ : state) {
        // Cleared each iteration so a run records onto an empty surface rather than one grown by
        // earlier runs.
        surface.clear();
        benchmark::DoNotOptimize(card.runCard(surface));
    }
}
BENCHMARK(runCardReport);

void runCardWithFile(benchmark::State& state) {
    RatingSource source;
    auto card = bookedCard(benchFile(), source);
    RecordingSurface surface;
    for (auto _ : state) {
        surface.clear();
        benchmark::DoNotOptimize(card.runCard(surface));
    }
    // Removed once timing ends, so the temporary folder keeps no results file.
    std::filesystem::remove(benchFile());
}
BENCHMARK(runCardWithFile);

void writeShowResults(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(writeResultsFile(benchFile(), {5.5, 5.25}));
    std::filesystem::remove(benchFile());
}
BENCHMARK(writeShowResults);

void longShowName(benchmark::State& state) {
    RatingSource source;
    auto card = bookedCard(std::filesystem::temp_directory_path() / "korvax-no-such-folder" / "shows.txt", source);
    // Set after booking, replacing "Korvax Rampage" with range(0) copies of 'K'.
    card.setShowName(std::string(static_cast<std::size_t>(state.range(0)), 'K'));
    RecordingSurface surface;
    for (auto _ : state) {
        surface.clear();
        benchmark::DoNotOptimize(card.runCard(surface));
    }
}
BENCHMARK(longShowName)->Arg(100'000);

}  // namespace

BENCHMARK_MAIN();

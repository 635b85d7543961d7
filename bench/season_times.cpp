// The season file's costs in a long season, timed on whichever platform it is built for (the
// Windows build runs it under Wine, where no Google Benchmark is packaged): a start, which
// reads only what tells whether the file can be trusted; the first need of the season, which
// reads and replays it all; and a card's save, durable, with the median of 50.
//
//   season_times FILE      FILE is a season, as make_season makes one; a copy beside it is used
#include "game/season.h"
#include "storyline/kept_state.h"
#include "support/random_card.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: season_times FILE\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(argv[1]).parent_path() / "season-times-copy.sqlite";
    std::vector<double> starts, reads, fileReads, rulesReads, saves;
    std::size_t cards = 0;
    for (int run = 0; run < 7; ++run) {
        fs::remove(copy);  // rather than overwrite_existing, which MinGW's library refuses
        fs::copy_file(argv[1], copy);
        std::string news;
        auto start = Clock::now();
        auto season = korvax::game::Season::resume(copy.native(), 7, news);
        starts.push_back(since(start));
        start = Clock::now();
        cards = season->shows().size();
        reads.push_back(since(start));
        season.reset();
        {
            auto opened = korvax::game::SeasonFile::open(copy.native(), 7);
            start = Clock::now();
            (void)opened.file->events();
            fileReads.push_back(since(start));
            start = Clock::now();
            const auto rules = opened.file->keptRules();
            korvax::storyline::History history;
            korvax::storyline::Storylines storylines;
            korvax::storyline::ProposalGenerator proposals(7);
            if (rules) (void)korvax::storyline::restoreState(rules->state, history, storylines, proposals);
            rulesReads.push_back(since(start));
        }
        if (run > 0) continue;
        season = korvax::game::Season::resume(copy.native(), 7, news);
        std::mt19937 engine(7);
        for (int card = 0; card < 50; ++card) {
            start = Clock::now();
            season->showRun(randomCard(engine));
            saves.push_back(since(start));
        }
    }
    fs::remove(copy);
    fs::remove(copy.parent_path() / "season-times-copy.previous.sqlite");
    std::printf("season of %zu cards\n", cards);
    std::printf("start, median of 7\t%.2f\tms\n", median(starts));
    std::printf("first need of the season (read and replayed), median of 7\t%.1f\tms\n", median(reads));
    std::printf("  of which the file's read, median of 7\t%.1f\tms\n", median(fileReads));
    std::printf("  of which the rules' state kept in it, read and restored, median of 7\t%.1f\tms\n",
                median(rulesReads));
    std::printf("a card's save, median of 50\t%.2f\tms\n", median(saves));
    return 0;
}

// The season file's costs in a long season, timed on whichever platform it is built for (the
// Windows build runs it under Wine, where no Google Benchmark is packaged): a start, which
// reads only what tells whether the file can be trusted; what the storyline tools, the season
// window and the first write each read; the same rules played through the whole record, as
// when no state of them was kept; a card's save, durable; and a launch's end.
//
//   season_times FILE      FILE is a season, as make_season makes one; a copy beside it is used
#include "game/season.h"
#include "storyline/kept_state.h"
#include "support/random_card.h"

#include <sqlite3.h>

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

void dropRules(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.string().c_str(), &db) == SQLITE_OK)
        sqlite3_exec(db, "DELETE FROM rules", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: season_times FILE\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(argv[1]).parent_path() / "season-times-copy.sqlite";
    std::vector<double> starts, rules, listed, record, replays, saves, ends;
    std::size_t cards = 0;
    for (int run = 0; run < 7; ++run) {
        fs::remove(copy);  // rather than overwrite_existing, which MinGW's library refuses
        fs::copy_file(argv[1], copy);
        std::string news;
        auto start = Clock::now();
        auto season = korvax::game::Season::resume(copy.native(), 7, news);
        starts.push_back(since(start));
        start = Clock::now();
        (void)season->storylines();
        rules.push_back(since(start));
        start = Clock::now();
        cards = season->shows().size();
        listed.push_back(since(start));
        start = Clock::now();
        (void)season->propose();  // the first write: the whole record is read for it
        record.push_back(since(start));
        std::mt19937 engine(7);
        for (int card = 0; card < (run == 0 ? 50 : 1); ++card) {
            start = Clock::now();
            season->showRun(randomCard(engine));
            saves.push_back(since(start));
        }
        start = Clock::now();
        season.reset();
        ends.push_back(since(start));
    }
    for (int run = 0; run < 7; ++run) {
        // As after a launch that was killed, or a file kept by another build: no rules' state
        // fits, and the record is played through.
        fs::remove(copy);
        fs::copy_file(argv[1], copy);
        dropRules(copy);
        std::string news;
        auto season = korvax::game::Season::resume(copy.native(), 7, news);
        const auto start = Clock::now();
        (void)season->storylines();
        replays.push_back(since(start));
    }
    fs::remove(copy);
    fs::remove(copy.parent_path() / "season-times-copy.previous.sqlite");
    std::printf("season of %zu cards\n", cards);
    std::printf("start, median of 7\t%.2f\tms\n", median(starts));
    std::printf("the storyline tools' need: the rules' state kept at the last launch's end, median of 7\t%.1f\tms\n",
                median(rules));
    std::printf("the season window's need: every show's line, median of 7\t%.1f\tms\n", median(listed));
    std::printf("the first write's need: the whole record, median of 7\t%.1f\tms\n", median(record));
    std::printf(
        "the storyline tools' need with no rules' state kept: the record played through, median of 7\t%.1f\tms\n",
        median(replays));
    std::printf("a card's save, median of 56\t%.2f\tms\n", median(saves));
    std::printf("a launch's end, the rules' state kept, median of 7\t%.1f\tms\n", median(ends));
    return 0;
}

#pragma once

// The season file: an SQLite database that keeps everything the player did this season, as it
// happens, so the next launch continues it. What is kept is the season's own record, in order:
// every card run (name, matches, both ratings, date and time), every proposal offered, every
// storyline started (and how) or ended. A launch replays it, which gives the same storylines,
// proposals and record as one long launch would.

#include "card/file_path.h"
#include "card/show_run.h"
#include "game/sqlite.h"
#include "storyline/proposals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace korvax::game {

// How a storyline came to be started.
enum class StartedFrom { Proposal, Picks };

// One entry of the season's record, as the file gives it back, oldest first.
struct SeasonEvent {
    enum class Kind { Show, Offer, Start, End };
    Kind kind = Kind::Show;
    card::ShowRun show;                             // Show
    std::optional<storyline::Storyline> storyline;  // Start
    StartedFrom from = StartedFrom::Picks;          // Start
    int position = 0;                               // End
};

class SeasonFile {
public:
    // The file's application id ("Kvzz") and the version of its tables.
    static constexpr std::int32_t kApplicationId = 0x4b767a7a;
    static constexpr std::int32_t kVersion = 1;

    // What opening the file came to. A file that was kept as it is gives no SeasonFile: the
    // launch plays without keeping its season.
    struct Opened {
        std::unique_ptr<SeasonFile> file;  // null: this launch keeps nothing
        std::uint32_t seed = 0;            // the season's own proposal seed
        std::vector<SeasonEvent> events;   // the season so far, to replay
        std::string news;                  // for the player, when something was not as it should be
    };
    // Opens the season at that path, or starts a new one with that seed. Damaged files are
    // moved aside; no file the game did not make in this launch is deleted or overwritten.
    static Opened open(const card::FilePath& path, std::uint32_t newSeed);

    ~SeasonFile();

    // Each is kept in one transaction before it returns; throws sql::SqlError when it could not be.
    void showRun(const card::ShowRun& show);
    void offered(const std::optional<storyline::Proposal>& proposal);
    void started(const storyline::Storyline& storyline, StartedFrom from);
    void ended(int position);

private:
    explicit SeasonFile(std::unique_ptr<sql::Database> db);
    struct Statements;
    // Keeps one entry of the record, its details written by detail, in one transaction.
    template <class Detail>
    void record(std::string_view what, Detail detail);

    std::unique_ptr<sql::Database> db_;
    std::unique_ptr<Statements> statements_;
};

// The file's names beside the season: the copy kept before the first write of each launch,
// and where a damaged file is moved (with the day it was found).
card::FilePath previousSeasonPath(const card::FilePath& season);
card::FilePath damagedSeasonPath(const card::FilePath& season, const std::string& day);

// Where the season lives for this account, its folder made if need be: on Linux
// $XDG_DATA_HOME/korvax-zuzizidu/season.sqlite (~/.local/share/... by default), on Windows the
// Saved Games folder's Korvax Zuzizidu\season.sqlite. Empty when there is no such place.
card::FilePath defaultSeasonPath();
// Renames a file, replacing nothing; false when it could not.
bool moveAside(const card::FilePath& from, const card::FilePath& to);
bool fileExists(const card::FilePath& path);

}  // namespace korvax::game

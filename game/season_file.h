#pragma once

// The season file: an SQLite database that keeps everything the player did this season, as it
// happens, so the next launch continues it. What is kept is the season's own record, in order:
// every card run (name, matches, both ratings, date and time), every proposal offered, every
// storyline started (and how) or ended. The game replays it when it first needs the season,
// which gives the same storylines, proposals and record as one long launch would.

#include "card/file_path.h"
#include "card/show_run.h"
#include "game/sqlite.h"
#include "storyline/proposals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvax::game {

// How a storyline came to be started.
enum class StartedFrom { Proposal, Picks };

// One entry of the season's record, oldest first.
struct SeasonEvent {
    enum class Kind { Show, Offer, Start, End };
    Kind kind = Kind::Show;
    std::int64_t seq = 0;                           // its place in the file's record, once kept
    std::string at;                                 // when, in UTC: "2026-12-13T20:15:00Z"
    card::ShowRun show;                             // Show
    std::string offered, pitch;                     // Offer: what was proposed, or nothing
    std::optional<storyline::Storyline> storyline;  // Start
    StartedFrom from = StartedFrom::Picks;          // Start
    int position = 0;                               // End
};

// A show as the season lists it: what the season's list, chart and year need of it.
struct ShowListed {
    std::string showName;
    card::ShowRatings ratings{};
    card::MatchSlot mainEvent;
};

// Now, as the record keeps it; and today, as a file name carries it: "2026-12-13".
std::string utcNow();
std::string utcToday();

class SeasonFile {
public:
    // The file's application id ("Kvzz") and the version of its tables.
    static constexpr std::int32_t kApplicationId = 0x4b767a7a;
    // 2 keeps the rules' state beside the record; a file of version 1 is brought up to it, a
    // copy of it kept beside, before the first write of a launch.
    static constexpr std::int32_t kVersion = 2;

    // What opening the file came to. A file that was kept as it is gives no SeasonFile: the
    // launch plays without keeping its season.
    struct Opened {
        std::unique_ptr<SeasonFile> file;  // null: this launch keeps nothing
        std::uint32_t seed = 0;            // the season's own proposal seed
        std::vector<SeasonEvent> events;   // a season played but not kept: its record, read now
        std::string news;                  // for the player, when something was not as it should be
    };
    // Opens the season at that path, or starts a new one with that seed. It reads only what
    // tells whether the file can be trusted; the record waits for events(). Damaged files are
    // moved aside; no file the game did not make in this launch is deleted or overwritten.
    static Opened open(const card::FilePath& path, std::uint32_t newSeed);
    // A season file made at that path, which must be free, holding that record in one
    // transaction. Throws sql::SqlError.
    static std::unique_ptr<SeasonFile> create(const card::FilePath& path, std::uint32_t seed,
                                              std::span<const SeasonEvent> record);

    ~SeasonFile();

    // The record, oldest first, each show with its card: the whole of it, or the entries after
    // that one, given to `take` one at a time. Throws sql::SqlError.
    void read(std::int64_t after, const std::function<void(SeasonEvent&)>& take);
    // The same, all at once.
    std::vector<SeasonEvent> events(std::int64_t after = 0);
    // Every show as the season lists it, oldest first: far less to read than the record.
    std::vector<ShowListed> listedShows();
    // Keeps the entry in one transaction before it returns; throws sql::SqlError when it could
    // not be. The first of a launch copies the season as it was to season.previous.sqlite first.
    void keep(const SeasonEvent& event);

    // The rules' state that a launch kept when it ended, and the newest entry of the record it
    // takes in; nothing when there is none, or when it was kept by another build's rules.
    struct KeptRules {
        std::int64_t upTo = 0;
        std::size_t shows = 0;  // the shows of the record up to there
        std::string state;
    };
    std::optional<KeptRules> keptRules();
    // Keeps the rules' state, taking in the whole record as it stands, if this launch wrote to
    // the file: one that wrote nothing leaves it as it was. Throws sql::SqlError.
    void keepRules(const std::function<std::string()>& state);

private:
    SeasonFile(std::unique_ptr<sql::Database> db, card::FilePath path, bool madeNow);
    struct Statements;
    void write(const SeasonEvent& event);
    void upgrade();

    std::unique_ptr<sql::Database> db_;
    std::unique_ptr<Statements> statements_;
    card::FilePath path_;
    bool launchBegun_;  // this launch has copied the season and marked it in use
    std::int32_t version_ = kVersion;
};

// A damaged season file moved aside (with the day it was found), and a new one in its place
// holding that record: what the game had of the season when it met the damage, or nothing.
SeasonFile::Opened replaceDamaged(const card::FilePath& path, std::uint32_t seed, std::span<const SeasonEvent> record);

// The file's names beside the season: the copy kept before the first write of each launch,
// where a damaged file is moved (with the day it was found), where a season over is kept (with
// its first and last nights' days: "2026-12-01-to-2026-12-13"), and an older version's file
// ("season.version-1.sqlite").
card::FilePath previousSeasonPath(const card::FilePath& season);
card::FilePath damagedSeasonPath(const card::FilePath& season, const std::string& day);
card::FilePath pastSeasonPath(const card::FilePath& season, const std::string& days);
// A season file as an older version of the game kept it, before it was brought up to date.
card::FilePath olderSeasonPath(const card::FilePath& season, const std::string& version);
// The first free name of those: the name itself, or with "-2", "-3" ... after the days.
card::FilePath freeName(const std::function<card::FilePath(const std::string&)>& name, const std::string& days);

// Where the season lives for this account, its folder made if need be: on Linux
// $XDG_DATA_HOME/korvax-zuzizidu/season.sqlite (~/.local/share/... by default), on Windows the
// Saved Games folder's Korvax Zuzizidu\season.sqlite. Empty when there is no such place.
card::FilePath defaultSeasonPath();
// Renames a file, replacing nothing; false when it could not.
bool moveAside(const card::FilePath& from, const card::FilePath& to);
bool fileExists(const card::FilePath& path);

}  // namespace korvax::game

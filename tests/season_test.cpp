// The season kept from one launch to the next: the same play split across launches gives the same
// season as one long launch, and a season file that is not as it should be costs the player
// nothing but a sentence.
#include "game/season.h"
#include "faulty_disk.h"
#include "small_disk.h"
#include "support/random_card.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <optional>
#include <random>

using namespace korvax;
using game::Season;
namespace fs = std::filesystem;

namespace {

std::string utf8(const fs::path& path) {
    const auto text = path.u8string();
    return {text.begin(), text.end()};
}

// What the player sees of a season: the shows, the storylines listed, the proposal offered.
struct Seen {
    std::size_t shows = 0;
    std::vector<std::string> current;
    std::vector<std::string> finished;
    std::vector<std::string> proposals;

    friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<std::string> headlines(const std::vector<storyline::StorylineLog>& logs) {
    std::vector<std::string> lines;
    for (const auto& log : logs) {
        lines.push_back(storyline::headline(log));
        for (const auto& chapter : log.chapters) lines.push_back("    " + chapter);
    }
    return lines;
}

void sqliteFile(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(utf8(file).c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The first column of the first row, or -1.
std::int64_t sqlInteger(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* row = nullptr;
    std::int64_t value = -1;
    if (sqlite3_open_v2(utf8(file).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &row, nullptr) == SQLITE_OK && sqlite3_step(row) == SQLITE_ROW)
        value = sqlite3_column_int64(row, 0);
    sqlite3_finalize(row);
    sqlite3_close(db);
    return value;
}

// How one launch ends and the next begins: File > Exit, unless something is done between.
using Relaunch = std::function<void(std::unique_ptr<Season>& season, const fs::path& file)>;
void exitTheGame(std::unique_ptr<Season>& season, const fs::path&) { season.reset(); }

// Plays `steps` actions of a random season (the same for the same engine seed), relaunching the
// game from its file after every action in `relaunches`.
Seen play(const fs::path& file, int steps, const std::vector<int>& relaunches, const Relaunch& relaunch = exitTheGame) {
    std::mt19937 engine(2026);
    std::string news;
    auto season = Season::resume(file.native(), 7, news);
    EXPECT_EQ(news, "");
    Seen seen;
    for (int step = 0; step < steps; ++step) {
        switch (engine() % 4) {
        case 0:
        case 1: {
            auto show = randomCard(engine);
            show.ratings = {5.0 + step / 100.0, 5.5};
            season->showRun(show);
            break;
        }
        case 2:
            if (const auto proposal = season->propose()) {
                seen.proposals.push_back(describe(proposal->storyline) + ". " + proposal->pitch);
                if (engine() % 2 == 0) (void)season->start(proposal->storyline, game::StartedFrom::Proposal);
            }
            break;
        default:
            if (engine() % 4 == 0) (void)season->end(static_cast<int>(engine() % 3));
            break;
        }
        if (std::find(relaunches.begin(), relaunches.end(), step) != relaunches.end()) {
            relaunch(season, file);
            season.reset();
            season = Season::resume(file.native(), 99, news);  // another launch's seed: the season keeps its own
            EXPECT_EQ(news, "");
        }
    }
    seen.shows = season->shows().size();
    seen.current = headlines(season->storylines().current());
    seen.finished = headlines(season->storylines().finished());
    return seen;
}

// A launch keeps what the rules have come to when it ends, and the next takes up from there; one
// that ended otherwise, or a state that is not this build's or this record's, costs a replay.
struct RelaunchCase {
    const char* name;
    Relaunch relaunch;
    friend void PrintTo(const RelaunchCase& row, std::ostream* os) { *os << row.name; }
};

class Relaunches : public ::testing::TestWithParam<RelaunchCase> {};

// Between launches, after File > Exit.
Relaunch exitThen(const char* sql) {
    return [sql](std::unique_ptr<Season>& season, const fs::path& file) {
        season.reset();
        sqliteFile(file, sql);
    };
}

const RelaunchCase kRelaunches[] = {
    {"ByExit", exitTheGame},
    {"ByExitOrAKill",
     [](std::unique_ptr<Season>& season, const fs::path& file) {
         // Every other launch is killed: the file is left as it was with the game still running.
         static int launch = 0;
         const fs::path killed = file.parent_path() / "killed.sqlite";
         if (++launch % 2 == 0) fs::copy_file(file, killed, fs::copy_options::overwrite_existing);
         season.reset();
         if (fs::exists(killed)) fs::rename(killed, file);
     }},
    {"ByExitWithTheRulesOfAnotherBuild", exitThen("UPDATE rules SET stamp = 'another build'")},
    {"ByExitWithTheRulesCutShort", exitThen("UPDATE rules SET state = substr(state, 1, length(state) / 2)")},
    {"ByExitWithTheRulesGarbled", exitThen("UPDATE rules SET state = randomblob(length(state))")},
    {"ByExitWithTheRulesOfALongerRecord", exitThen("UPDATE rules SET up_to = up_to + 1000")},
    {"ByExitWithoutTheRules", exitThen("DELETE FROM rules")},
};

TEST_P(Relaunches, GiveTheSeasonOfOneLaunch) {
    TempFolder one, many;
    const Seen whole = play(one.path() / "season.sqlite", 200, {});
    ASSERT_GT(whole.shows, 50u);
    ASSERT_FALSE(whole.current.empty());
    ASSERT_FALSE(whole.finished.empty());
    EXPECT_EQ(play(many.path() / "season.sqlite", 200, {0, 1, 17, 60, 61, 120, 150, 199}, GetParam().relaunch), whole);
    // Each launch after the first kept the season as it found it beside it.
    EXPECT_TRUE(fs::exists(many.path() / "season.previous.sqlite"));
}

INSTANTIATE_TEST_SUITE_P(Launches, Relaunches, ::testing::ValuesIn(kRelaunches),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SeasonFile, TheNextLaunchTakesUpTheRulesWhereTheLastLeftThem) {
    TempFolder folder;
    const auto file = folder.path() / "season.sqlite";
    const Seen whole = play(file, 200, {});
    ASSERT_FALSE(whole.current.empty());
    // With the starts and ends gone from the record, only the kept rules still know the storylines.
    sqliteFile(file, "DELETE FROM storylines; DELETE FROM events WHERE what IN ('start', 'end')");
    std::string news;
    EXPECT_EQ(headlines(Season::resume(file.native(), 7, news)->storylines().current()), whole.current);
    sqliteFile(file, "DELETE FROM rules");
    EXPECT_TRUE(Season::resume(file.native(), 7, news)->storylines().current().empty());
}

TEST(SeasonFile, AFileOfTheFirstVersionIsBroughtUpToDateWithTheOldOneKeptBeside) {
    TempFolder folder;
    const auto file = folder.path() / "season.sqlite";
    const Seen whole = play(file, 60, {});
    sqliteFile(file, "DROP TABLE rules; PRAGMA user_version = 1");
    const std::string older = readBytes(file);
    std::string news;
    auto season = Season::resume(file.native(), 7, news);
    EXPECT_EQ(news, "");
    EXPECT_EQ(headlines(season->storylines().current()), whole.current);
    season.reset();
    EXPECT_EQ(readBytes(file), older);  // a launch that writes nothing leaves it as it was

    season = Season::resume(file.native(), 7, news);
    season->showRun(randomCardOf(2));
    season.reset();
    const auto copy = folder.path() / "season.version-1.sqlite";
    EXPECT_EQ(sqlInteger(copy, "PRAGMA user_version"), 1);
    EXPECT_EQ(sqlInteger(copy, "SELECT count(*) FROM shows"), static_cast<std::int64_t>(whole.shows));
    EXPECT_EQ(sqlInteger(file, "PRAGMA user_version"), game::SeasonFile::kVersion);
    season = Season::resume(file.native(), 7, news);
    EXPECT_EQ(news, "");
    EXPECT_EQ(season->shows().size(), whole.shows + 1);
}

TEST(SeasonFile, KeepsEveryCardWithItsMatchesRatingsAndTime) {
    TempFolder folder;
    const auto file = folder.path() / "season.sqlite";
    std::string news;
    {
        auto season = Season::resume(file.native(), 7, news);
        season->showRun({"Korvax Rampage", {{{"Vexen", "JRZ", "by DQ"}}}, {5.25, 5.5}});
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(utf8(file).c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT name, korvax, draymor, winner, loser, finish, at FROM shows JOIN matches "
                                 "USING (seq) JOIN events USING (seq) WHERE slot = 1",
                                 -1, &row, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    auto text = [&](int column) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
    };
    EXPECT_EQ(text(0), "Korvax Rampage");
    EXPECT_EQ(sqlite3_column_double(row, 1), 5.25);
    EXPECT_EQ(sqlite3_column_double(row, 2), 5.5);
    EXPECT_EQ(text(3) + "|" + text(4) + "|" + text(5), "Vexen|JRZ|by DQ");
    EXPECT_EQ(text(6).size(), std::string("2026-12-13T12:00:00Z").size());
    sqlite3_finalize(row);
    sqlite3_close(db);
}

// The meeting's challenge, a year of fifty-two shows: the year so far, week by week, then each
// year's verdict, which stays as the next year begins.
TEST(SeasonYear, IsTheMeetingsChallengeWeekByWeekThenItsVerdict) {
    struct Case {
        std::size_t shows;
        double korvax, draymor;  // every show's ratings
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, 0, 0, {"Week 0 of 52: no show run yet this year"}},
        {12, 5.48, 5.52, {"Week 12 of 52: Korvax averages 5.48, Draymor 5.52"}},
        {52,
         5.5,
         5.25,
         {"Year 1: Korvax caught up with the Draymor, averaging 5.50 to 5.25, and rated higher on 52 of 52 nights",
          "Week 0 of 52: no show run yet this year"}},
        {105,
         5.0,
         5.125,
         {"Year 1: Korvax did not catch up with the Draymor, averaging 5.00 to 5.13, and rated higher on 0 of 52 "
          "nights",
          "Year 2: Korvax did not catch up with the Draymor, averaging 5.00 to 5.13, and rated higher on 0 of 52 "
          "nights",
          "Week 1 of 52: Korvax averages 5.00, Draymor 5.13"}},
    };
    for (const auto& c : cases) {
        Season season(7);
        for (std::size_t show = 0; show < c.shows; ++show) {
            auto card = randomCardOf(static_cast<int>(show));
            card.ratings = {c.korvax, c.draymor};
            season.showRun(card);
        }
        EXPECT_EQ(season.yearLines(), c.lines) << c.shows << " shows";
    }
    // Rated higher on some nights and not on others, the count says which.
    Season season(7);
    for (int show = 0; show < 52; ++show) {
        auto card = randomCardOf(show);
        card.ratings = {show % 4 == 0 ? 5.9 : 5.1, 5.5};
        season.showRun(card);
    }
    EXPECT_EQ(season.yearLines().front(),
              "Year 1: Korvax did not catch up with the Draymor, averaging 5.30 to 5.50, and rated higher on 13 of 52 "
              "nights");
}

// ---- Files that are not as they should be: one sentence, play goes on, nothing lost.

struct BadFile {
    const char* name;
    std::function<void(const fs::path& file)> arrange;
    const char* told;  // a part of what the player is told
    bool kept;         // this launch keeps its season
    bool leftAsItWas;  // the file's bytes are as they were before the launch
    bool movedAside;   // it is kept as season.damaged-<day>.sqlite, a new season in its place
    friend void PrintTo(const BadFile& row, std::ostream* os) { *os << row.name; }
};

void aSeasonOfOneCard(const fs::path& file) {
    std::string news;
    Season::resume(file.native(), 7, news)->showRun(randomCardOf(1));
}

const BadFile kBadFiles[] = {
    {"NotADatabase", [](const fs::path& f) { writeBytes(f, "These are my notes, not a season.\n"); }, "was damaged",
     true, false, true},
    {"Truncated",
     [](const fs::path& f) {
         aSeasonOfOneCard(f);
         fs::resize_file(f, 1000);
     },
     "was damaged", true, false, true},
    {"AnotherProgramsDatabase",
     [](const fs::path& f) { sqliteFile(f, "CREATE TABLE notes(text); INSERT INTO notes VALUES ('mine');"); },
     "is not a Korvax Zuzizidu season", false, true, false},
    {"FromANewerGame",
     [](const fs::path& f) {
         aSeasonOfOneCard(f);
         sqliteFile(f, ("PRAGMA user_version = " + std::to_string(game::SeasonFile::kVersion + 1)).c_str());
     },
     "kept by a newer version of the game", false, true, false},
};

class SeasonFileFault : public ::testing::TestWithParam<BadFile> {};

TEST_P(SeasonFileFault, IsToldInOneSentenceAndPlayGoesOn) {
    const auto& row = GetParam();
    TempFolder folder;
    const auto file = folder.path() / "season.sqlite";
    row.arrange(file);
    const std::string before = readBytes(file);
    std::string news;
    auto season = Season::resume(file.native(), 7, news);
    EXPECT_NE(news.find(row.told), std::string::npos) << news;
    EXPECT_NE(news.find(utf8(file)), std::string::npos) << news;  // it names the file
    EXPECT_EQ(season->kept(), row.kept);
    season->showRun(randomCardOf(2));  // play goes on
    EXPECT_EQ(season->shows().size(), 1u);
    if (row.leftAsItWas) {
        EXPECT_EQ(readBytes(file), before);
    }
    const auto entries = folderEntries(folder.path());
    const bool aside = std::any_of(entries.begin(), entries.end(),
                                   [](const std::string& n) { return n.starts_with("season.damaged-"); });
    EXPECT_EQ(aside, row.movedAside);
    for (const auto& n : entries) {
        if (n.starts_with("season.damaged-")) {
            EXPECT_EQ(readBytes(folder.path() / n), before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SeasonFileFault, ::testing::ValuesIn(kBadFiles),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SeasonFile, ASecondCopyOfTheGameKeepsNothing) {
    TempFolder folder;
    const auto file = folder.path() / "season.sqlite";
    std::string news;
    auto first = Season::resume(file.native(), 7, news);
    first->showRun(randomCardOf(1));
    auto second = Season::resume(file.native(), 7, news);
    EXPECT_NE(news.find("Another copy of Korvax Zuzizidu"), std::string::npos) << news;
    EXPECT_FALSE(second->kept());
    second->showRun(randomCardOf(2));
    first->showRun(randomCardOf(3));
    first.reset();
    second.reset();
    EXPECT_EQ(Season::resume(file.native(), 7, news)->shows().size(), 2u);  // the first copy's two cards
}

// A new season keeps the old one beside, named by its nights' days, and begins empty, in this
// launch and the next.
TEST(SeasonFile, ANewSeasonKeepsTheOldOneBesideAndBeginsEmpty) {
    TempFolder folder;
    const auto file = folder.path() / "season.sqlite";
    std::string news;
    auto season = Season::resume(file.native(), 7, news);
    for (int card = 1; card <= 3; ++card) season->showRun(randomCardOf(card));
    ASSERT_EQ(season->start({storyline::StorylineKind::Feud, storyline::Wrestler::at(0), storyline::Wrestler::at(1)}),
              "");
    int changes = 0;
    season->onChange([&] { ++changes; });
    const std::string told = season->beginNew();
    const std::string day = game::utcNow().substr(0, 10);
    const std::string kept = "season." + day + "-to-" + day + ".sqlite";
    EXPECT_NE(told.find(kept), std::string::npos) << told;
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(season->shows().empty());
    EXPECT_TRUE(season->storylines().current().empty());
    EXPECT_TRUE(season->kept());
    season->showRun(randomCardOf(4));
    season.reset();
    EXPECT_EQ(Season::resume(file.native(), 7, news)->shows().size(), 1u);
    auto old = Season::resume((folder.path() / kept).native(), 7, news);
    EXPECT_EQ(old->shows().size(), 3u);
    EXPECT_EQ(old->storylines().current().size(), 1u);
}

// ---- A disk that fails in the middle of a season: the card stays in play, the player is told
// once, and the season kept before it is whole. A file found damaged then is kept aside, and
// the season as played goes into a new file in its place.

struct DiskFault {
    const char* name;
    void (*arm)(fault::FaultyDisk& disk);
    const char* told;
    std::size_t keptAfter;  // cards the next launch finds, of the 4 played
    bool movedAside;
    friend void PrintTo(const DiskFault& row, std::ostream* os) { *os << row.name; }
};

const DiskFault kDiskFaults[] = {
    {"AWriteFails", [](fault::FaultyDisk& d) { d.failWrite(1); }, "This card could not be kept", 3, false},
    {"ALaterWriteFails", [](fault::FaultyDisk& d) { d.failWrite(3); }, "This card could not be kept", 3, false},
    {"ASyncFails", [](fault::FaultyDisk& d) { d.failSync(1); }, "This card could not be kept", 3, false},
    {"TheFileIsFoundDamaged", [](fault::FaultyDisk& d) { d.failWrite(1, SQLITE_CORRUPT); }, "kept in its place", 4,
     true},
};

class SeasonDiskFault : public ::testing::TestWithParam<DiskFault> {};

TEST_P(SeasonDiskFault, CostsNoCardKeptBefore) {
    const auto& row = GetParam();
    TempFolder folder;
    const auto file = folder.path() / "season.sqlite";
    std::vector<std::string> told;
    {
        fault::FaultyDisk disk;
        std::string news;
        auto season = Season::resume(file.native(), 7, news);
        season->onKeepFailed([&](const std::string& said) { told.push_back(said); });
        for (int card = 1; card <= 3; ++card) season->showRun(randomCardOf(card));
        ASSERT_TRUE(told.empty());
        row.arm(disk);
        season->showRun(randomCardOf(4));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(row.told), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(utf8(file)), std::string::npos) << told[0];
        EXPECT_EQ(season->shows().size(), 4u);  // the card stays in play
    }
    std::string news;
    auto again = Season::resume(file.native(), 7, news);
    EXPECT_EQ(news, "");
    EXPECT_EQ(again->shows().size(), row.keptAfter);
    const auto entries = folderEntries(folder.path());
    EXPECT_EQ(std::any_of(entries.begin(), entries.end(),
                          [](const std::string& n) { return n.starts_with("season.damaged-"); }),
              row.movedAside);
}

INSTANTIATE_TEST_SUITE_P(Disks, SeasonDiskFault, ::testing::ValuesIn(kDiskFaults),
                         [](const auto& row) { return std::string(row.param.name); });

// A file damaged after the start found it sound is met when the season is first read: kept
// aside, and a new season begins in its place.
TEST(SeasonFile, DamageMetWhenTheSeasonIsFirstReadIsToldAndANewSeasonBegins) {
    TempFolder folder;
    const auto file = folder.path() / "season.sqlite";
    {
        std::string news;
        auto season = Season::resume(file.native(), 7, news);
        for (int card = 1; card <= 40; ++card) season->showRun(randomCardOf(card));
    }
    std::string news;
    auto season = Season::resume(file.native(), 7, news);
    ASSERT_EQ(news, "");
    std::vector<std::string> told;
    season->onKeepFailed([&](const std::string& said) { told.push_back(said); });
    // Every page after the first two scribbled over, as a failing disk might.
    std::string bytes = readBytes(file);
    for (std::size_t at = 8192; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7);
    writeBytes(file, bytes);
    EXPECT_TRUE(season->shows().empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("was damaged"), std::string::npos) << told[0];
    EXPECT_TRUE(season->kept());
    season->showRun(randomCardOf(41));
    season.reset();
    EXPECT_EQ(Season::resume(file.native(), 7, news)->shows().size(), 1u);
}

// The season's folder on a small disk of its own, which can fill up or turn read-only.
class SeasonOnASmallDisk : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder.path() / "data");
        disk.emplace(folder.path() / "data", "96k");
        if (!disk->mounted())
            GTEST_SKIP() << "a small disk cannot be mounted here (a tmpfs, which needs root on Linux)";
    }

    TempFolder folder;
    std::optional<SmallDisk> disk;
    const fs::path file = folder.path() / "data" / "season.sqlite";
};

// A read-only disk: the season is played as it was, and this launch adds nothing to it.
TEST_F(SeasonOnASmallDisk, AReadOnlySeasonIsPlayedWithoutKeeping) {
    aSeasonOfOneCard(file);
    ASSERT_TRUE(disk->makeReadOnly());
    const std::string before = readBytes(file);
    std::string news;
    auto season = Season::resume(file.native(), 7, news);
    EXPECT_NE(news.find("is read-only"), std::string::npos) << news;
    EXPECT_FALSE(season->kept());
    EXPECT_EQ(season->shows().size(), 1u);
    season->showRun(randomCardOf(2));
    season.reset();
    EXPECT_EQ(readBytes(file), before);
}

// A full disk in the middle of a season: the player is told once, the card stays in play, and the
// season kept before it is whole.
TEST_F(SeasonOnASmallDisk, AFullDiskCostsTheCardNotTheSeason) {
    std::string news;
    auto season = Season::resume(file.native(), 7, news);
    ASSERT_TRUE(season->kept()) << news;
    std::vector<std::string> told;
    season->onKeepFailed([&](const std::string& said) { told.push_back(said); });
    std::size_t played = 0;
    for (; played < 200 && told.empty(); ++played) {
        auto show = randomCardOf(static_cast<int>(played));
        show.showName = std::string(400, 'K');
        season->showRun(show);
    }
    ASSERT_EQ(told.size(), 1u) << "the disk never filled";
    EXPECT_NE(told[0].find("This card could not be kept"), std::string::npos) << told[0];
    season->showRun(randomCardOf(500));  // told once: no second box
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(season->shows().size(), played + 1);
    season.reset();
    // The full disk has no room for the copy a launch keeps before its first write: the season
    // is read whole, and the next card is told not kept.
    auto again = Season::resume(file.native(), 7, news);
    EXPECT_EQ(again->shows().size(), played - 1);  // every card kept before the one that failed
    told.clear();
    again->onKeepFailed([&](const std::string& said) { told.push_back(said); });
    again->showRun(randomCardOf(600));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("could not first be copied to"), std::string::npos) << told[0];
    again.reset();
    EXPECT_EQ(Season::resume(file.native(), 7, news)->shows().size(), played - 1);
}

#ifndef _WIN32
// Killed at any moment, the game never leaves a season that fails SQLite's check, and never
// loses a card whose save had returned: a child plays cards and tells each one kept; it is
// killed without warning, again and again, and each new launch goes on from the file.
TEST(SeasonFile, AKillAtAnyMomentLosesNoCardThatWasKept) {
    TempFolder folder;
    const auto file = folder.path() / "season.sqlite";
    std::mt19937 engine(9);
    std::size_t keptBefore = 0;
    for (int kill = 0; kill < 25; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            std::string news;
            auto season = Season::resume(file.native(), 7, news);
            for (int card = 0;; ++card) {
                season->showRun(randomCardOf(card));
                const std::size_t kept = season->shows().size();
                if (::write(pipeEnds[1], &kept, sizeof kept) != sizeof kept) ::_exit(1);
            }
        }
        ::close(pipeEnds[1]);
        // A few cards, then the kill at once: during a save, as often as not.
        const auto cards = 1 + engine() % 6;
        std::size_t told = keptBefore;
        for (std::size_t read = 0; read < cards && ::read(pipeEnds[0], &told, sizeof told) == sizeof told;) ++read;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (std::size_t more; ::read(pipeEnds[0], &more, sizeof more) == sizeof more;) told = more;
        ::close(pipeEnds[0]);

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(utf8(file).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") << "after kill " << kill;
        sqlite3_finalize(check);
        sqlite3_close(db);
        std::string news;
        const std::size_t kept = Season::resume(file.native(), 7, news)->shows().size();
        // Every card told kept is there; at most the one in flight when the kill came is too.
        EXPECT_GE(kept, told) << "after kill " << kill;
        EXPECT_LE(kept, told + 1) << "after kill " << kill;
        keptBefore = kept;
    }
    EXPECT_GT(keptBefore, 25u);
}
#endif

}  // namespace

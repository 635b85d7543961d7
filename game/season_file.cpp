/*
 * Keeps the season's record in an SQLite file. open checks a file's application id, version and
 * clean flag before trusting it, and makes the tables for a new file; a damaged file is moved
 * aside and a fresh one made through replaceDamaged. Each keep writes one event in its own
 * transaction, using statements prepared once in Statements. The first keep of a launch copies the
 * file to its previous name, upgrades an older version and marks the file unclean; the destructor
 * marks it clean again only if this launch began writing. read walks the events join and a sorted
 * walk of matches side by side, and the rules' state sits in one row beside the record.
 */
#include "game/season_file.h"

#include "storyline/kept_state.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>

namespace korvax::game {

namespace {

using sql::Database;
using sql::SqlError;
using sql::Statement;

// events.seq gives the record its order, and shows, offers and storylines reuse that seq as their
// key. storylines columns are nullable because an end row fills only seq and position.
constexpr std::string_view kSchema = R"(
CREATE TABLE season(seed INTEGER NOT NULL, begun TEXT NOT NULL, clean INTEGER NOT NULL);
CREATE TABLE events(seq INTEGER PRIMARY KEY, at TEXT NOT NULL,
                    what TEXT NOT NULL CHECK (what IN ('show', 'offer', 'start', 'end')));
CREATE TABLE shows(seq INTEGER PRIMARY KEY REFERENCES events, name TEXT NOT NULL,
                   korvax REAL NOT NULL, draymor REAL NOT NULL);
CREATE TABLE matches(seq INTEGER NOT NULL REFERENCES shows, slot INTEGER NOT NULL, winner TEXT NOT NULL,
                     loser TEXT NOT NULL, finish TEXT NOT NULL, PRIMARY KEY (seq, slot)) WITHOUT ROWID;
CREATE TABLE offers(seq INTEGER PRIMARY KEY REFERENCES events, storyline TEXT NOT NULL, pitch TEXT NOT NULL);
CREATE TABLE storylines(seq INTEGER PRIMARY KEY REFERENCES events, kind TEXT, first TEXT, second TEXT,
                        started_from TEXT, position INTEGER);
)";
// Since version 2: the rules' state as a launch left it, one row at most.
constexpr std::string_view kRulesTable =
    "CREATE TABLE rules(stamp TEXT NOT NULL, up_to INTEGER NOT NULL, state BLOB NOT NULL);";

// Indexed by SeasonEvent::Kind, so its order must stay Show, Offer, Start, End; it must also match
// the CHECK list in events.
constexpr std::string_view kWhat[] = {"show", "offer", "start", "end"};

}  // namespace

std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    // If gmtime fails, the buffer stays empty and the empty string is returned.
    char text[32] = "";
    if (const std::tm* utc = std::gmtime(&now)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", utc);
    return text;
}

// Takes the first ten characters of the timestamp, the date part; an empty utcNow gives an empty
// result.
std::string utcToday() { return utcNow().substr(0, 10); }

// A file made by an earlier launch may not be dropped: one kept beside under another name, and
// a name already used gets a number.
card::FilePath freeName(const std::function<card::FilePath(const std::string&)>& name, const std::string& days) {
    card::FilePath free = name(days);
    // Tries the suffixes -2 up to -999 while the name is taken; after that it returns the last
    // name it tried.
    for (int n = 2; fileExists(free) && n < 1000; ++n) free = name(days + "-" + std::to_string(n));
    return free;
}

// Prepared once per open file, which needs the tables to exist first. create therefore builds the
// file only after makeTables.
struct SeasonFile::Statements {
    explicit Statements(Database& db)
        : event(db, "INSERT INTO events(at, what) VALUES (?, ?)"),
          show(db, "INSERT INTO shows(seq, name, korvax, draymor) VALUES (?, ?, ?, ?)"),
          match(db, "INSERT INTO matches(seq, slot, winner, loser, finish) VALUES (?, ?, ?, ?, ?)"),
          offer(db, "INSERT INTO offers(seq, storyline, pitch) VALUES (?, ?, ?)"),
          storyline(
              db, "INSERT INTO storylines(seq, kind, first, second, started_from, position) VALUES (?, ?, ?, ?, ?, ?)"),
          begin(db, "BEGIN IMMEDIATE"),
          commit(db, "COMMIT") {}

    Statement event, show, match, offer, storyline, begin, commit;
};

namespace {

// A name beside the season's: "season.sqlite" becomes "season" + middle + ".sqlite".
card::FilePath besideSeason(const card::FilePath& season, std::string_view middle) {
    constexpr std::string_view kEnding = ".sqlite";
    // Only a name ending in ".sqlite" loses that ending. "season.sqlite" with ".previous" gives
    // "season.previous.sqlite", but "save.db" gives "save.db.previous.sqlite".
    const std::size_t stem =
        season.size() >= kEnding.size() && std::equal(kEnding.begin(), kEnding.end(), season.end() - kEnding.size())
            ? season.size() - kEnding.size()
            : season.size();
    card::FilePath name = season.substr(0, stem);
    name.append(middle.begin(), middle.end());
    name.append(kEnding.begin(), kEnding.end());
    return name;
}

}  // namespace

card::FilePath previousSeasonPath(const card::FilePath& season) { return besideSeason(season, ".previous"); }

card::FilePath damagedSeasonPath(const card::FilePath& season, const std::string& day) {
    return besideSeason(season, ".damaged-" + day);
}

card::FilePath pastSeasonPath(const card::FilePath& season, const std::string& days) {
    return besideSeason(season, "." + days);
}

card::FilePath olderSeasonPath(const card::FilePath& season, const std::string& version) {
    return besideSeason(season, ".version-" + version);
}

SeasonFile::SeasonFile(std::unique_ptr<Database> db, card::FilePath path, bool madeNow)
    : db_(std::move(db)),
      statements_(std::make_unique<Statements>(*db_)),
      path_(std::move(path)),
      launchBegun_(madeNow) {}

SeasonFile::~SeasonFile() {
    // A launch that wrote nothing leaves the file as it found it.
    if (!launchBegun_) return;
    try {
        // The prepared statements are released before the final update.
        statements_.reset();
        // Only a file this launch wrote to, or made, gets here, so the clean mark it set to 0 is
        // set back to 1.
        db_->exec("UPDATE season SET clean = 1");
    } catch (const SqlError&) {
        // Marked unclean, the next launch checks the file: nothing is lost.
    }
}

namespace {

// A new file's tables, its id and version, and its seed, in the transaction already begun.
void makeTables(Database& db, std::uint32_t seed) {
    db.exec(kSchema);
    db.exec(kRulesTable);
    // Set inside the caller's transaction along with the tables, so a new file has either all of
    // these or none.
    db.exec("PRAGMA application_id = " + std::to_string(SeasonFile::kApplicationId));
    db.exec("PRAGMA user_version = " + std::to_string(SeasonFile::kVersion));
    Statement row(db, "INSERT INTO season(seed, begun, clean) VALUES (?, ?, 0)");
    // Widened to int64 so every uint32 seed is stored as a positive integer. clean starts at 0
    // until the destructor runs.
    row.bind(1, static_cast<std::int64_t>(seed)).bind(2, utcNow()).run();
}

void rollBack(Database& db) {
    try {
        db.exec("ROLLBACK");
    } catch (const SqlError&) {
        // No transaction was left to roll back: the failure ended it.
    }
}

// The work in one transaction, undone whole if it fails.
template <class Work>
void inTransaction(Database& db, Work work) {
    // A deferred BEGIN. Any SqlError from the work rolls back and is rethrown; other exceptions
    // pass through without a rollback.
    db.exec("BEGIN");
    try {
        work();
        db.exec("COMMIT");
    } catch (const SqlError&) {
        rollBack(db);
        throw;
    }
}

// The season as it is, copied to another file before a change that cannot be taken back.
void copySeason(Database& db, const card::FilePath& to) {
    const std::string copy = card::pathText(to);
    try {
        db.backUpTo(copy);
    } catch (const SqlError& error) {
        // Rethrown with the same code, so busy and damaged checks on it still hold, and with the
        // destination added to the message.
        throw SqlError(error.code(), "the season could not first be copied to " + copy + ": " + error.what());
    }
}

std::unique_ptr<Database> openExclusive(const std::string& name) {
    auto db = std::make_unique<Database>(name, false);
    // The file is this launch's alone: a second copy of the game finds it held.
    // A season is written a card at a time and read once, front to back: a small page cache does.
    db->exec(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA cache_size = "
        "-512");
    // With locking_mode EXCLUSIVE, the lock taken by this empty exclusive transaction is kept
    // after COMMIT. A second launch therefore fails here with busy, not at its first write.
    db->exec("BEGIN EXCLUSIVE; COMMIT");
    return db;
}

}  // namespace

SeasonFile::Opened SeasonFile::open(const card::FilePath& path, std::uint32_t newSeed) {
    Opened opened;
    opened.seed = newSeed;
    // An empty path means no file: the launch plays with newSeed and keeps nothing.
    if (path.empty()) return opened;
    const std::string name = card::pathText(path);
    // Checked before opening, because opening creates a missing file. A damaged file that was not
    // there before is not moved aside (see the catch).
    const bool existed = fileExists(path);
    std::unique_ptr<Database> db;
    try {
        db = openExclusive(name);
        const auto id = db->integer("PRAGMA application_id");
        const auto version = db->integer("PRAGMA user_version");
        // A file counts as fresh only with id 0, version 0 and no schema objects. An id-0 file
        // that already has tables falls to the next test and is left alone.
        const bool fresh = id == 0 && version == 0 && db->integer("SELECT count(*) FROM sqlite_schema") == 0;
        if (!fresh && id != kApplicationId) {
            opened.news = name +
                          " is not a Korvax Zuzizidu season; it was left as it is, and this launch plays "
                          "without keeping its season.";
            return opened;
        }
        if (version > kVersion) {
            opened.news = "The season in " + name +
                          " was kept by a newer version of the game; it was left as it "
                          "is, and this launch plays without keeping its season.";
            return opened;
        }
        const bool readOnly = db->readOnly();
        // A fresh file that is read-only gets no tables, and the launch plays unkept.
        if (fresh && !readOnly) {
            db->exec("BEGIN");
            makeTables(*db, newSeed);
            db->exec("COMMIT");
        } else if (!fresh) {
            // A launch that did not end cleanly leaves the file to be checked before it is trusted.
            if (db->integer("SELECT clean FROM season") == 0) {
                Statement check(*db, "PRAGMA quick_check");
                if (!check.step() || check.text(0) != "ok") throw SqlError::damagedFile("the season failed its check");
            }
            // An existing season's own seed replaces newSeed.
            opened.seed = static_cast<std::uint32_t>(db->integer("SELECT seed FROM season"));
        }
        // madeNow is true only for a new writable file. An existing file sets launchBegun_ at its
        // first keep, so a launch that never writes leaves the clean flag untouched.
        auto file = std::unique_ptr<SeasonFile>(new SeasonFile(std::move(db), path, fresh && !readOnly));
        if (!fresh) file->version_ = static_cast<std::int32_t>(version);
        if (readOnly) {
            // Played, not kept: the season is read now, as this launch will never write it.
            opened.news = "The season in " + name + " is read-only: this launch plays without keeping it.";
            // The whole record is read before file goes out of scope at return. Its destructor
            // writes nothing, since launchBegun_ is false.
            if (!fresh) opened.events = file->events();
            return opened;
        }
        opened.file = std::move(file);
        return opened;
    } catch (const SqlError& error) {
        // The handle and its exclusive lock are dropped before the file may be moved aside.
        db.reset();
        // Nothing half read is played.
        opened.events.clear();
        opened.seed = newSeed;
        if (error.busy()) {
            opened.news = "Another copy of Korvax Zuzizidu is playing the season in " + name +
                          "; this copy plays without keeping its season.";
            return opened;
        }
        if (!error.damaged() || !existed) {
            opened.news = "The season in " + name + " could not be opened (" + error.what() +
                          "); this launch plays without keeping its season.";
            return opened;
        }
    }
    // Reached only from the catch, when the error was damage to a file that existed before this
    // launch.
    return replaceDamaged(path, newSeed, {});
}

// The moved-aside name carries today's date with a number added if taken. If the move fails, no
// new file is made, so the damaged one is never overwritten.
SeasonFile::Opened replaceDamaged(const card::FilePath& path, std::uint32_t seed, std::span<const SeasonEvent> record) {
    SeasonFile::Opened opened;
    opened.seed = seed;
    const std::string name = card::pathText(path);
    const card::FilePath aside =
        freeName([&](const std::string& day) { return damagedSeasonPath(path, day); }, utcToday());
    if (!moveAside(path, aside)) {
        opened.news = "The season in " + name +
                      " is damaged and could not be moved aside; this launch plays "
                      "without keeping its season.";
        return opened;
    }
    const std::string told = "The season in " + name + " was damaged. It was kept as " + card::pathText(aside);
    try {
        opened.file = SeasonFile::create(path, seed, record);
        // An empty record starts a new season; otherwise the caller's in-memory record becomes the
        // new file.
        opened.news = told + (record.empty() ? ", and a new season begins."
                                             : ", and the season as this launch has it is kept in its place.");
    } catch (const SqlError& error) {
        opened.news = told + "; a new season could not be made there (" + error.what() +
                      "), and this launch plays without keeping its season.";
    }
    return opened;
}

std::unique_ptr<SeasonFile> SeasonFile::create(const card::FilePath& path, std::uint32_t seed,
                                               std::span<const SeasonEvent> record) {
    // Refuses to overwrite. replaceDamaged depends on this after moving the old file away.
    if (fileExists(path)) throw SqlError(SQLITE_CANTOPEN, card::pathText(path) + " is in the way");
    auto db = openExclusive(card::pathText(path));
    db->exec("BEGIN");
    makeTables(*db, seed);
    // The statements need the tables; the transaction stays open until the whole record is in.
    auto file = std::unique_ptr<SeasonFile>(new SeasonFile(std::move(db), path, true));
    // Every event goes into the one transaction begun above, so a failure commits none of the
    // record.
    for (const auto& event : record) file->write(event);
    file->db_->exec("COMMIT");
    return file;
}

std::vector<SeasonEvent> SeasonFile::events(std::int64_t after) {
    std::vector<SeasonEvent> events;
    // after = 0 takes the whole record, since seq values start at 1.
    read(after, [&](SeasonEvent& event) { events.push_back(std::move(event)); });
    return events;
}

void SeasonFile::read(std::int64_t after, const std::function<void(SeasonEvent&)>& take) {
    // Two walks in the record's order: each entry with its details, and every match beside.
    Statement entries(
        *db_,
        "SELECT e.seq, e.at, e.what, s.name, s.korvax, s.draymor, o.storyline, o.pitch, st.kind, st.first,"
        " st.second, st.started_from, st.position FROM events e LEFT JOIN shows s ON s.seq = e.seq"
        " LEFT JOIN offers o ON o.seq = e.seq LEFT JOIN storylines st ON st.seq = e.seq WHERE e.seq > ? ORDER BY "
        "e.seq");
    // Sorted by seq then slot, so one forward walk can hand each show its matches as entries
    // arrive in seq order.
    Statement matches(*db_, "SELECT seq, slot, winner, loser, finish FROM matches WHERE seq > ? ORDER BY seq, slot");
    entries.bind(1, after);
    matches.bind(1, after);
    bool match = matches.step();
    while (entries.step()) {
        const auto seq = entries.integer(0);
        const std::string what = entries.text(2);
        SeasonEvent event;
        event.seq = seq;
        event.at = entries.text(1);
        if (what == "show") {
            event.kind = SeasonEvent::Kind::Show;
            event.show.showName = entries.text(3);
            event.show.ratings = {entries.real(4), entries.real(5)};
            // Match rows up to the current seq are consumed. Rows with a smaller seq, left with no
            // show entry, are skipped. With shows at seq 3 and 5 and an offer at 4, the entry at 3
            // takes every (3, slot) row, and the entry at 5 then starts at (5, 1).
            for (; match && matches.integer(0) <= seq; match = matches.step()) {
                const auto slot = matches.integer(1);
                // Slots outside 1..kMatchCount are dropped instead of indexing past the array.
                if (matches.integer(0) < seq || slot < 1 || slot > card::kMatchCount) continue;
                event.show.matches[static_cast<std::size_t>(slot - 1)] = {matches.text(2), matches.text(3),
                                                                          matches.text(4)};
            }
        } else if (what == "offer") {
            event.kind = SeasonEvent::Kind::Offer;
            event.offered = entries.text(6);
            event.pitch = entries.text(7);
        } else {
            // The CHECK on events.what allows only four values, so anything not start here is end.
            event.kind = what == "start" ? SeasonEvent::Kind::Start : SeasonEvent::Kind::End;
            event.storyline = storyline::readPicks(entries.text(8), entries.text(9), entries.text(10));
            // Any other value, including the null of an end row, reads as Picks.
            event.from = entries.text(11) == "proposal" ? StartedFrom::Proposal : StartedFrom::Picks;
            event.position = static_cast<int>(entries.integer(12));
            // A start whose picks readPicks cannot turn into a storyline is not passed to take at
            // all.
            if (event.kind == SeasonEvent::Kind::Start && !event.storyline) continue;
        }
        take(event);
    }
}

std::vector<ShowListed> SeasonFile::listedShows() {
    Statement rows(*db_,
                   "SELECT s.name, s.korvax, s.draymor, m.winner, m.loser, m.finish FROM shows s"
                   " LEFT JOIN matches m ON m.seq = s.seq AND m.slot = " +
                       std::to_string(card::kMatchCount) + " ORDER BY s.seq");
    std::vector<ShowListed> shows;
    shows.reserve(static_cast<std::size_t>(db_->integer("SELECT count(*) FROM shows")));
    while (rows.step())
        shows.push_back({rows.text(0), {rows.real(1), rows.real(2)}, {rows.text(3), rows.text(4), rows.text(5)}});
    return shows;
}

void SeasonFile::keep(const SeasonEvent& event) {
    // A mistake never costs more than one launch's play: the season as it was is kept before
    // this launch first writes to it. Without that copy, this launch writes nothing.
    if (!launchBegun_) {
        copySeason(*db_, previousSeasonPath(path_));
        // Order matters: the copy comes first, then the upgrade, then the unclean mark. If the
        // copy throws, launchBegun_ stays false, nothing is written, and the next keep tries
        // again.
        if (version_ < kVersion) upgrade();
        db_->exec("UPDATE season SET clean = 0");
        launchBegun_ = true;
    }
    auto& s = *statements_;
    try {
        // BEGIN IMMEDIATE, taken from the prepared statements. A failure rolls back the whole
        // entry and is rethrown to the caller.
        s.begin.run();
        write(event);
        s.commit.run();
    } catch (const SqlError&) {
        rollBack(*db_);
        throw;
    }
}

void SeasonFile::upgrade() {
    // The file as the older version left it stays beside, whatever becomes of this one.
    copySeason(*db_, freeName([&](const std::string& version) { return olderSeasonPath(path_, version); },
                              std::to_string(version_)));
    inTransaction(*db_, [&] {
        db_->exec(kRulesTable);
        db_->exec("PRAGMA user_version = " + std::to_string(kVersion));
    });
    // Updated only after the transaction commits; if it fails, version_ stays older and the next
    // launch upgrades again.
    version_ = kVersion;
}

std::optional<SeasonFile::KeptRules> SeasonFile::keptRules() {
    // Files below version 2 have no rules table to read.
    if (version_ < 2) return std::nullopt;
    Statement row(*db_, "SELECT stamp, up_to, state FROM rules");
    if (!row.step() || row.text(0) != storyline::kRulesStamp) return std::nullopt;
    KeptRules kept{row.integer(1), 0, row.bytes(2)};
    // A state of more than the record holds is not this record's.
    if (kept.upTo > db_->integer("SELECT coalesce(max(seq), 0) FROM events")) return std::nullopt;
    Statement shows(*db_, "SELECT count(*) FROM shows WHERE seq <= ?");
    shows.bind(1, kept.upTo).step();
    // Counts the shows with seq at or below upTo, so the caller knows how many shows the kept
    // state already covers.
    kept.shows = static_cast<std::size_t>(shows.integer(0));
    return kept;
}

void SeasonFile::keepRules(const std::function<std::string()>& state) {
    // A launch that never wrote leaves the file byte for byte as it found it.
    if (!launchBegun_) return;
    Statement kept(*db_,
                   "INSERT INTO rules(stamp, up_to, state) VALUES (?, (SELECT coalesce(max(seq), 0) FROM events), ?)");
    kept.bind(1, storyline::kRulesStamp).bindBytes(2, state());
    inTransaction(*db_, [&] {
        // Delete and insert in one transaction keep at most one rules row.
        db_->exec("DELETE FROM rules");
        kept.run();
    });
}

void SeasonFile::write(const SeasonEvent& event) {
    auto& s = *statements_;
    s.event.bind(1, event.at).bind(2, kWhat[static_cast<std::size_t>(event.kind)]).run();
    // seq is an INTEGER PRIMARY KEY, so the last inserted rowid is the new entry's seq, shared
    // with its detail rows.
    const std::int64_t seq = db_->lastRow();
    switch (event.kind) {
    case SeasonEvent::Kind::Show: {
        const auto& show = event.show;
        s.show.bind(1, seq).bind(2, show.showName).bind(3, show.ratings.own).bind(4, show.ratings.rival).run();
        for (std::size_t slot = 0; slot < show.matches.size(); ++slot) {
            const auto& m = show.matches[slot];
            // Slots are stored from 1, the inverse of the slot - 1 used in read.
            s.match.bind(1, seq).bind(2, static_cast<std::int64_t>(slot + 1)).bind(3, m.winner).bind(4, m.loser);
            s.match.bind(5, m.finish).run();
        }
        break;
    }
    case SeasonEvent::Kind::Offer: s.offer.bind(1, seq).bind(2, event.offered).bind(3, event.pitch).run(); break;
    case SeasonEvent::Kind::Start: {
        const auto& storyline = *event.storyline;
        s.storyline.bind(1, seq)
            .bind(2, storyline::kindName(storyline.kind))
            .bind(3, storyline.first.name())
            .bind(4, storyline.second.name())
            .bind(5, std::string_view(event.from == StartedFrom::Proposal ? "proposal" : "picks"))
            .bind(6, std::int64_t{0})
            .run();
        break;
    }
    case SeasonEvent::Kind::End:
        s.storyline.bind(1, seq).bind(6, static_cast<std::int64_t>(event.position)).run();
        break;
    }
}

}  // namespace korvax::game

#include "game/season_file.h"

#include <algorithm>
#include <ctime>

namespace korvax::game {

namespace {

using sql::Database;
using sql::SqlError;
using sql::Statement;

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

constexpr std::string_view kNewEvent = "INSERT INTO events(at, what) VALUES (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'), ?)";

// Today, as a file name may carry it: 2026-12-13.
std::string today() {
    const std::time_t now = std::time(nullptr);
    char day[16] = "";
    if (const std::tm* utc = std::gmtime(&now)) std::strftime(day, sizeof day, "%Y-%m-%d", utc);
    return day;
}

// A file made by an earlier launch may not be dropped: the damaged one is kept beside, under
// another name, and a name already used gets a number.
card::FilePath freeDamagedName(const card::FilePath& path) {
    card::FilePath name = damagedSeasonPath(path, today());
    for (int n = 2; fileExists(name) && n < 100; ++n) name = damagedSeasonPath(path, today() + "-" + std::to_string(n));
    return name;
}

}  // namespace

struct SeasonFile::Statements {
    explicit Statements(Database& db)
        : event(db, kNewEvent),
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

SeasonFile::SeasonFile(std::unique_ptr<Database> db)
    : db_(std::move(db)), statements_(std::make_unique<Statements>(*db_)) {}

SeasonFile::~SeasonFile() {
    try {
        statements_.reset();
        db_->exec("UPDATE season SET clean = 1");
    } catch (const SqlError&) {
        // Marked unclean, the next launch checks the file: nothing is lost.
    }
}

SeasonFile::Opened SeasonFile::open(const card::FilePath& path, std::uint32_t newSeed) {
    Opened opened;
    opened.seed = newSeed;
    if (path.empty()) return opened;
    const std::string name = card::pathText(path);
    const bool existed = fileExists(path);
    std::unique_ptr<Database> db;
    try {
        db = std::make_unique<Database>(name, false);
        // The file is this launch's alone: a second copy of the game finds it held.
        db->exec("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        db->exec("BEGIN EXCLUSIVE; COMMIT");
        const auto id = db->integer("PRAGMA application_id");
        const auto version = db->integer("PRAGMA user_version");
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
        const std::string readOnly = "The season in " + name + " is read-only: this launch plays without keeping it.";
        if (fresh && db->readOnly()) {
            opened.news = readOnly;
            return opened;
        }
        if (fresh) {
            db->exec("BEGIN");
            db->exec(kSchema);
            db->exec("PRAGMA application_id = " + std::to_string(kApplicationId));
            db->exec("PRAGMA user_version = " + std::to_string(kVersion));
            Statement seed(
                *db, "INSERT INTO season(seed, begun, clean) VALUES (?, strftime('%Y-%m-%dT%H:%M:%SZ', 'now'), 0)");
            seed.bind(1, static_cast<std::int64_t>(newSeed)).run();
            db->exec("COMMIT");
        } else {
            // A launch that did not end cleanly leaves the file to be checked before it is trusted.
            if (db->integer("SELECT clean FROM season") == 0) {
                Statement check(*db, "PRAGMA quick_check");
                if (!check.step() || check.text(0) != "ok") throw SqlError::damagedFile("the season failed its check");
            }
            opened.seed = static_cast<std::uint32_t>(db->integer("SELECT seed FROM season"));
            Statement events(*db, "SELECT seq, what FROM events ORDER BY seq");
            Statement show(*db, "SELECT name, korvax, draymor FROM shows WHERE seq = ?");
            Statement matches(*db, "SELECT slot, winner, loser, finish FROM matches WHERE seq = ? ORDER BY slot");
            Statement storyline(*db,
                                "SELECT kind, first, second, started_from, position FROM storylines WHERE seq = ?");
            while (events.step()) {
                const auto seq = events.integer(0);
                const std::string what = events.text(1);
                SeasonEvent event;
                if (what == "show") {
                    event.kind = SeasonEvent::Kind::Show;
                    show.bind(1, seq);
                    if (show.step()) {
                        event.show.showName = show.text(0);
                        event.show.ratings = {show.real(1), show.real(2)};
                    }
                    show.reset();
                    matches.bind(1, seq);
                    while (matches.step()) {
                        const auto slot = matches.integer(0);
                        if (slot < 1 || slot > card::kMatchCount) continue;
                        event.show.matches[static_cast<std::size_t>(slot - 1)] = {matches.text(1), matches.text(2),
                                                                                  matches.text(3)};
                    }
                    matches.reset();
                } else if (what == "offer") {
                    event.kind = SeasonEvent::Kind::Offer;
                } else {
                    storyline.bind(1, seq);
                    if (storyline.step()) {
                        event.kind = what == "start" ? SeasonEvent::Kind::Start : SeasonEvent::Kind::End;
                        event.storyline = storyline::readPicks(storyline.text(0), storyline.text(1), storyline.text(2));
                        event.from = storyline.text(3) == "proposal" ? StartedFrom::Proposal : StartedFrom::Picks;
                        event.position = static_cast<int>(storyline.integer(4));
                    }
                    storyline.reset();
                    if (event.kind == SeasonEvent::Kind::Start && !event.storyline) continue;
                }
                opened.events.push_back(std::move(event));
            }
            if (db->readOnly()) {
                opened.news = readOnly;
                return opened;
            }
            // A mistake never costs more than one launch's play: the season as it was is kept
            // before this launch writes to it. Without that copy, this launch writes nothing.
            try {
                db->backUpTo(card::pathText(previousSeasonPath(path)));
            } catch (const SqlError& error) {
                opened.news = "The season in " + name + " could not be copied to " +
                              card::pathText(previousSeasonPath(path)) + " (" + error.what() +
                              "); this launch plays it without keeping what it adds.";
                return opened;
            }
            db->exec("UPDATE season SET clean = 0");
        }
        opened.file = std::unique_ptr<SeasonFile>(new SeasonFile(std::move(db)));
        return opened;
    } catch (const SqlError& error) {
        db.reset();
        // Nothing half read is played: the launch starts from an empty season.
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
    // Damaged: kept beside under another name, and a new season begins in its place.
    const card::FilePath aside = freeDamagedName(path);
    if (!moveAside(path, aside)) {
        opened.news = "The season in " + name +
                      " is damaged and could not be moved aside; this launch plays "
                      "without keeping its season.";
        return opened;
    }
    Opened fresh = open(path, newSeed);
    fresh.news = "The season in " + name + " was damaged. It was kept as " + card::pathText(aside) +
                 ", and a new season begins." + (fresh.news.empty() ? "" : " " + fresh.news);
    return fresh;
}

template <class Detail>
void SeasonFile::record(std::string_view what, Detail detail) {
    auto& s = *statements_;
    try {
        s.begin.run();
        s.event.bind(1, what).run();
        detail(s, db_->lastRow());
        s.commit.run();
    } catch (const SqlError&) {
        try {
            db_->exec("ROLLBACK");
        } catch (const SqlError&) {
            // No transaction was left to roll back: the failure ended it.
        }
        throw;
    }
}

void SeasonFile::showRun(const card::ShowRun& show) {
    record("show", [&](Statements& s, std::int64_t seq) {
        s.show.bind(1, seq).bind(2, show.showName).bind(3, show.ratings.own).bind(4, show.ratings.rival).run();
        for (std::size_t slot = 0; slot < show.matches.size(); ++slot) {
            const auto& m = show.matches[slot];
            s.match.bind(1, seq).bind(2, static_cast<std::int64_t>(slot + 1)).bind(3, m.winner).bind(4, m.loser);
            s.match.bind(5, m.finish).run();
        }
    });
}

void SeasonFile::offered(const std::optional<storyline::Proposal>& proposal) {
    record("offer", [&](Statements& s, std::int64_t seq) {
        s.offer.bind(1, seq)
            .bind(2, proposal ? describe(proposal->storyline) : std::string())
            .bind(3, proposal ? proposal->pitch : std::string())
            .run();
    });
}

void SeasonFile::started(const storyline::Storyline& storyline, StartedFrom from) {
    record("start", [&](Statements& s, std::int64_t seq) {
        s.storyline.bind(1, seq)
            .bind(2, storyline::kindName(storyline.kind))
            .bind(3, storyline.first.name())
            .bind(4, storyline.second.name())
            .bind(5, std::string_view(from == StartedFrom::Proposal ? "proposal" : "picks"))
            .bind(6, std::int64_t{0})
            .run();
    });
}

void SeasonFile::ended(int position) {
    record("end", [&](Statements& s, std::int64_t seq) {
        s.storyline.bind(1, seq).bind(6, static_cast<std::int64_t>(position)).run();
    });
}

}  // namespace korvax::game

#pragma once

// What the cards run this game did between every two wrestlers, kept up to date night by night:
// who won their meetings, the last time one went after the other or helped him, and the angles
// each night made. A night costs the same to add however long the season is, and every
// question is answered without reading the season again.

#include "card/show_run.h"
#include "content/entries.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::storyline {

using content::Finish;
using content::kWrestlers;
using content::Wrestler;

// The wrestler's name, for the sentences the rules write.
inline std::string nameOf(Wrestler w) { return std::string(w.name()); }

enum class StorylineKind {
    Feud,
    Alliance,
    TitlePursuit,  // one wrestler chasing the man on top: the winner of the last main event
};
inline constexpr std::array<StorylineKind, 3> kStorylineKinds{StorylineKind::Feud, StorylineKind::Alliance,
                                                              StorylineKind::TitlePursuit};
// "Feud", "Alliance", "Title pursuit": as the storyline list shows it.
std::string_view kindName(StorylineKind kind);
// The kind a list's text names, or nothing.
std::optional<StorylineKind> kindNamed(std::string_view name);

// A booked match as the storylines read it, once, from the card: two men of the roster and how
// it was won. An interference by either man in his own match is no finish: no one came out.
struct Bout {
    Wrestler winner;
    Wrestler loser;
    Finish finish;
};
// Nothing unless both men are picked, are two, and are of the roster.
std::optional<Bout> readBout(const card::MatchSlot& match);

// A card as the storylines read it: its name and its bouts, matches 1 to 6.
struct Night {
    std::string showName;
    std::array<std::optional<Bout>, card::kMatchCount> bouts{};

    const std::optional<Bout>& mainEvent() const { return bouts.back(); }
};
Night readNight(const card::ShowRun& show);

// "once", "twice", "three times" ... "ten times", then digits.
std::string times(int n);

// Who is ahead in meetings between two men: "Vexen leads 3–1", or "level at 1–1".
std::string standing(std::string_view a, int winsOfA, std::string_view b, int winsOfB);
// A count of wins, the higher first: "3–1".
std::string tally(int a, int b);

// "Night 3, Korvax Rampage", or "Night 3" for a show without a name. Nights count every card
// run this game, from 1.
std::string nightName(std::size_t night, const std::string& showName);

// The pair-and-kind of a storyline, and who is who: in a feud the first wants the second, in a
// title pursuit the first chases the second.
struct Storyline {
    StorylineKind kind;
    Wrestler first;
    Wrestler second;

    friend bool operator==(const Storyline&, const Storyline&) = default;
    bool samePair(Wrestler a, Wrestler b) const { return (first == a && second == b) || (first == b && second == a); }
};

// What the player asks to start when he clicks "Start storyline": the kind and the two
// wrestlers picked in the lists. Nothing when a pick is missing or names nothing the game knows.
std::optional<Storyline> readPicks(std::string_view kind, std::string_view first, std::string_view second);
// What the tool says then.
inline constexpr std::string_view kMissingPick = "Pick a wrestler, an opponent and a storyline.";

// "Feud: Vexen vs JRZ"; an alliance joins its pair with "and".
std::string describe(const Storyline& storyline);

// Something one wrestler did to or for another on a night: a chair, a table, a DQ, a stolen
// finisher, an interference against him, or one for him.
struct Act {
    std::size_t night = 0;
    std::string text;  // "JRZ cost Vexen his match against Wrenfold"
    bool hostile = false;
    std::optional<Wrestler> actor;  // who did it (JRZ), to whom (Vexen)
    std::optional<Wrestler> target;
};

// Two wrestlers' history: their meetings won by each (the lower roster place first), what
// passed between them, and whether what passed last was a fight.
struct PairRecord {
    std::array<int, 2> wins{};
    // Each meeting's night and its winner (0: the lower roster place), oldest first: the record
    // as it stood on any night.
    std::vector<std::pair<std::size_t, int>> meetings;
    std::vector<Act> acts;  // one a night, oldest first: the fight, or else the help
    bool enemies = false;   // the last night anything passed between them, it was a fight
    bool partners = false;  // ... it was help, and nothing hostile that night

    // The last act on a night before that one, if any.
    const Act* lastActBefore(std::size_t night) const;
};

// An angle: a pair, a kind and the night that made it, with what happened as a booker puts it.
struct Angle {
    Storyline storyline;
    std::size_t night = 0;
    int slot = 0;  // the match it came from, 1 to 6
    std::string event;
    int rank = 0;        // on one night the more specific reason for a pair wins
    std::size_t id = 0;  // the angles made this season before it
};

class StateWriter;
class StateReader;

class History {
public:
    // Takes the next card run: its meetings, acts and angles.
    void addNight(const Night& night);

    std::size_t nights() const { return showNames_.size(); }
    const std::string& showName(std::size_t night) const { return showNames_.at(night - 1); }
    // The winner of the newest main event, if any card has had one.
    const std::optional<Wrestler>& manOnTop() const { return manOnTop_; }

    // The record of two men; throws std::logic_error for one man twice.
    const PairRecord& record(Wrestler a, Wrestler b) const { return records_[pairIndex(a, b)]; }
    int meetings(Wrestler a, Wrestler b) const;
    // "Vexen leads 3–1.", "They are level at 1–1.", "They have never met on your cards."
    std::string recordLine(Wrestler a, Wrestler b) const;
    // The record as it stood after that night, and what has changed since: "Vexen led 1–0 then;
    // since then, JRZ leads 2–1." Where nothing has, the same as recordLine.
    std::string recordLineAt(Wrestler a, Wrestler b, std::size_t night) const;
    // The matches the wrestler has won on the cards run.
    int winsOf(Wrestler w) const { return winsOf_[w.index()]; }

    // The newest angle of the pair, if any: a later night speaks for the pair, so older ones
    // are not kept. And how many angles the season has made.
    const Angle* latestAngle(Wrestler a, Wrestler b) const {
        const auto& latest = latestAngle_[pairIndex(a, b)];
        return latest ? &*latest : nullptr;
    }
    std::size_t anglesMade() const { return anglesMade_; }

    // Its state in bytes and back, for a season file to keep (kept_state.cpp).
    void write(StateWriter& out) const;
    void read(StateReader& in);

    static constexpr std::size_t kPairs = kWrestlers * (kWrestlers - 1) / 2;
    // Pairs (0,1), (0,2) ... (0,14), (1,2) ...: a pair's place in that order, either way round.
    static std::size_t pairIndex(Wrestler a, Wrestler b);

private:
    std::vector<std::string> showNames_;
    std::optional<Wrestler> manOnTop_;
    std::array<PairRecord, kPairs> records_{};
    std::array<std::optional<Angle>, kPairs> latestAngle_{};
    std::size_t anglesMade_ = 0;
    std::array<int, kWrestlers> winsOf_{};
    std::size_t lastPursuit_ = 0;  // the night of the newest pursuit angle; 0 for none
};

}  // namespace korvax::storyline

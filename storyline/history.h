#pragma once

// What the cards run this game did between every two wrestlers, kept up to date night by night:
// who won their meetings, the last time one went after the other or helped him, and the angles
// each night made. A night costs the same to add however long the season is, and every
// question is answered without reading the season again.

#include "card/shows_run.h"
#include "content/federation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::storyline {

inline constexpr std::string_view kFeud = "Feud";
inline constexpr std::string_view kAlliance = "Alliance";
// One wrestler chasing the man on top: the winner of the last main event (match 6).
inline constexpr std::string_view kTitlePursuit = "Title pursuit";
inline constexpr std::array<std::string_view, 3> StorylineKinds{kFeud, kAlliance, kTitlePursuit};

inline constexpr std::size_t kWrestlers = content::Roster.size();

// A wrestler's place in the roster, or nothing for a name the roster lacks.
std::optional<std::size_t> wrestlerIndex(std::string_view name);

// A match both of whose wrestlers are picked and are two men.
bool booked(const card::MatchSlot& match);

// The wrestler an interference names ("interference from JRZ": JRZ), or empty for any other
// finish.
std::string_view interferer(std::string_view finish);

// "once", "twice", "three times" ... "ten times", then digits.
std::string times(int n);

// Who is ahead in meetings between two men: "Vexen leads 3–1", or "level at 1–1".
std::string standing(std::string_view a, int winsOfA, std::string_view b, int winsOfB);

// "Night 3, Korvax Rampage", or "Night 3" for a show without a name. Nights count every card
// run this game, from 1.
std::string nightName(std::size_t night, const std::string& showName);

// The pair-and-kind of a storyline, and who is who: in a feud the first wants the second, in a
// title pursuit the first chases the second.
struct Storyline {
    std::string kind;
    std::string first;
    std::string second;

    friend bool operator==(const Storyline&, const Storyline&) = default;
    bool samePair(std::string_view a, std::string_view b) const {
        return (first == a && second == b) || (first == b && second == a);
    }
};

// "Feud: Vexen vs JRZ"; an alliance joins its pair with "and".
std::string describe(const Storyline& storyline);

// Something one wrestler did to or for another on a night: a chair, a table, a DQ, a stolen
// finisher, an interference against him, or one for him.
struct Act {
    std::size_t night = 0;
    std::string text;  // "JRZ cost Vexen his match against Wrenfold"
};

// Two wrestlers' history: their meetings won by each (the lower roster place first), what
// passed between them, and whether what passed last was a fight.
struct PairRecord {
    std::array<int, 2> wins{};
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
    int rank = 0;  // on one night the more specific reason for a pair wins
};

class History {
public:
    // Takes the next card run: its meetings, acts and angles.
    void addNight(const card::RunCard& show);

    std::size_t nights() const { return showNames_.size(); }
    const std::string& showName(std::size_t night) const { return showNames_.at(night - 1); }
    // The winner of the newest main event, if any card has had one.
    const std::string& manOnTop() const { return manOnTop_; }

    const PairRecord& record(std::size_t a, std::size_t b) const { return records_[pairIndex(a, b)]; }
    const PairRecord* record(std::string_view a, std::string_view b) const;
    int meetings(std::string_view a, std::string_view b) const;
    // "Vexen leads 3–1.", "They are level at 1–1.", "They have never met on your cards."
    std::string recordLine(std::string_view a, std::string_view b) const;

    // Every angle made so far, oldest night first, and the newest one of each pair.
    const std::vector<Angle>& angles() const { return angles_; }
    std::optional<std::size_t> latestAngle(std::size_t a, std::size_t b) const;

    static constexpr std::size_t kPairs = kWrestlers * (kWrestlers - 1) / 2;
    static std::size_t pairIndex(std::size_t a, std::size_t b);

private:
    std::vector<std::string> showNames_;
    std::string manOnTop_;
    std::array<PairRecord, kPairs> records_{};
    std::array<std::optional<std::size_t>, kPairs> latestAngle_{};
    std::vector<Angle> angles_;
};

}  // namespace korvax::storyline

#include "storyline/history.h"

#include <algorithm>
#include <utility>

namespace korvax::storyline {

namespace {

using card::MatchSlot;

// The outcomes the rules read, as the federation's tables spell them.
constexpr std::string_view kThroughATable = content::OtherOutcomes[0];
constexpr std::string_view kWithAChair = content::OtherOutcomes[1];
constexpr std::string_view kDisqualification = content::OtherOutcomes[17];
// The interference outcomes follow the roster: this many entries in, the first wrestler's.
constexpr std::size_t kFirstInterference = 2;
static_assert(content::OtherOutcomes.size() == kFirstInterference + content::Roster.size() + 1,
              "one interference a wrestler, between the table and chair and the DQ");
static_assert(kThroughATable == "by putting his opponent through a table" && kWithAChair == "by use of a chair" &&
              kDisqualification == "by DQ");

// Finishing moves that belong to someone. A family's move is the whole family's; a move may
// spell its owner's name otherwise than the roster does ("the Thundril Bomb" is Garro
// Thundrel's), which is why owners are listed here rather than guessed from the words.
struct Signature {
    std::string_view move;
    std::array<std::string_view, 2> owners;  // a second owner only for a family's move
};
constexpr Signature kSignatures[] = {
    {content::FinishingMoves[6], {content::Roster[5], content::Roster[6]}},  // the Aldrecht Lounger
    {content::FinishingMoves[10], {content::Roster[10], {}}},                 // the Thundril Bomb
    {content::FinishingMoves[11], {content::Roster[11], {}}},                 // a Fenn Bockbuster
};
static_assert(kSignatures[0].move == "the Aldrecht Lounger" && kSignatures[0].owners[0] == "Dunmar Aldrecht" &&
              kSignatures[0].owners[1] == "Ulvar Aldrecht");
static_assert(kSignatures[1].move == "the Thundril Bomb" && kSignatures[1].owners[0] == "Garro Thundrel");
static_assert(kSignatures[2].move == "a Fenn Bockbuster" && kSignatures[2].owners[0] == "Fenn Quistor");

// On one night the more specific reason for a pair wins.
enum Rank { kRivalry, kPursuit, kHelp, kDisqualified, kRevenge, kInterference, kStolenFinisher };

// What passed between a pair on the night being added.
struct Tonight {
    std::optional<Act> hostile;
    std::optional<Act> help;
};

class NightReader {
public:
    NightReader(std::size_t night, std::array<PairRecord, History::kPairs>& records) : night_(night), records_(records) {}

    void hostile(std::size_t a, std::size_t b, std::string text) {
        auto& pair = tonight_[History::pairIndex(a, b)];
        if (!pair.hostile) pair.hostile = Act{night_, std::move(text)};
    }
    void help(std::size_t a, std::size_t b, std::string text) {
        auto& pair = tonight_[History::pairIndex(a, b)];
        if (!pair.help) pair.help = Act{night_, std::move(text)};
    }
    void angle(std::string_view kind, const std::string& first, const std::string& second, int slot, std::string event,
               Rank rank) {
        made_.push_back({{std::string(kind), first, second}, night_, slot, std::move(event), rank});
    }

    // The night's acts go into the records; of its angles, one a pair, the most specific, and
    // no alliance for a pair that fought that night: a fight outweighs help.
    std::vector<Angle> finish() {
        for (std::size_t i = 0; i < History::kPairs; ++i) {
            auto& record = records_[i];
            const auto& pair = tonight_[i];
            if (!pair.hostile && !pair.help) continue;
            record.acts.push_back(pair.hostile ? *pair.hostile : *pair.help);
            record.enemies = pair.hostile.has_value();
            record.partners = !record.enemies;
        }
        std::vector<Angle> kept;
        for (auto& angle : made_) {
            const auto a = *wrestlerIndex(angle.storyline.first), b = *wrestlerIndex(angle.storyline.second);
            if (angle.storyline.kind == kAlliance && tonight_[History::pairIndex(a, b)].hostile) continue;
            auto same = std::find_if(kept.begin(), kept.end(), [&](const Angle& k) {
                return k.storyline.samePair(angle.storyline.first, angle.storyline.second);
            });
            // Of equal reasons the later match, which knows more, speaks for the pair.
            if (same == kept.end()) kept.push_back(std::move(angle));
            else if (angle.rank >= same->rank) *same = std::move(angle);
        }
        return kept;
    }

private:
    std::size_t night_;
    std::array<PairRecord, History::kPairs>& records_;
    std::array<Tonight, History::kPairs> tonight_{};
    std::vector<Angle> made_;
};

void readFinish(const MatchSlot& m, std::size_t w, std::size_t l, int slot, NightReader& night) {
    if (m.finish == kWithAChair) {
        night.hostile(w, l, m.winner + " beat " + m.loser + " with a chair");
        night.angle(kFeud, m.loser, m.winner, slot, m.winner + " beat " + m.loser + " with a chair. " + m.loser + " wants revenge.",
                    kRevenge);
    } else if (m.finish == kThroughATable) {
        night.hostile(w, l, m.winner + " put " + m.loser + " through a table");
        night.angle(kFeud, m.loser, m.winner, slot,
                    m.winner + " put " + m.loser + " through a table. " + m.loser + " wants revenge.", kRevenge);
    } else if (m.finish == kDisqualification) {
        night.hostile(w, l, m.loser + " was disqualified against " + m.winner);
        night.angle(kFeud, m.winner, m.loser, slot,
                    m.winner + " only beat " + m.loser + " by disqualification. " + m.winner + " wants a clean rematch.",
                    kDisqualified);
    } else if (const std::string_view from = interferer(m.finish); !from.empty()) {
        const auto x = wrestlerIndex(from);
        // A wrestler "interfering" in his own match is no third man: nothing happened.
        if (!x || *x == w || *x == l) return;
        const std::string helper(from);
        night.hostile(*x, l, helper + " cost " + m.loser + " his match against " + m.winner);
        night.help(*x, w, helper + " helped " + m.winner + " beat " + m.loser);
        night.angle(kFeud, m.loser, helper, slot,
                    helper + " cost " + m.loser + " his match against " + m.winner + ". " + m.loser + " wants him in the ring.",
                    kInterference);
        night.angle(kAlliance, m.winner, helper, slot,
                    helper + " came out to help " + m.winner + " beat " + m.loser + ". Are they in it together?", kHelp);
    } else {
        for (const auto& signature : kSignatures) {
            if (signature.move != m.finish) continue;
            const auto& owners = signature.owners;
            if (std::find(owners.begin(), owners.end(), m.winner) != owners.end()) return;  // his own move
            const bool family = !owners[1].empty();
            // Used on its owner, the owner answers; otherwise the first of the family does.
            const bool onOwner = std::find(owners.begin(), owners.end(), m.loser) != owners.end();
            const std::string owner(onOwner ? std::string_view(m.loser) : owners[0]);
            const std::string whose =
                family ? "the " + owner.substr(owner.rfind(' ') + 1) + " family's own move" : owner + "'s own move";
            const std::string act = m.winner + " beat " + m.loser + " with " + m.finish + ", " + whose;
            night.hostile(w, *wrestlerIndex(owner), act);
            night.angle(kFeud, m.winner, owner, slot, act + ". " + owner + " wants it back.", kStolenFinisher);
            return;
        }
    }
}

}  // namespace

std::optional<std::size_t> wrestlerIndex(std::string_view name) {
    for (std::size_t i = 0; i < content::Roster.size(); ++i)
        if (content::Roster[i] == name) return i;
    return std::nullopt;
}

bool booked(const MatchSlot& match) {
    return !match.winner.empty() && !match.loser.empty() && match.winner != match.loser;
}

std::string_view interferer(std::string_view finish) {
    for (std::size_t i = 0; i < content::Roster.size(); ++i)
        if (content::OtherOutcomes[kFirstInterference + i] == finish) return content::Roster[i];
    return {};
}

std::string times(int n) {
    static constexpr std::string_view kWords[] = {"", "once", "twice", "three times", "four times", "five times",
                                                  "six times", "seven times", "eight times", "nine times", "ten times"};
    if (n >= 1 && n <= 10) return std::string(kWords[n]);
    return std::to_string(n) + " times";
}

std::string standing(std::string_view a, int winsOfA, std::string_view b, int winsOfB) {
    const std::string count =
        std::to_string(std::max(winsOfA, winsOfB)) + "\u2013" + std::to_string(std::min(winsOfA, winsOfB));
    if (winsOfA == winsOfB) return "level at " + count;
    return std::string(winsOfA > winsOfB ? a : b) + " leads " + count;
}

std::string nightName(std::size_t night, const std::string& showName) {
    return "Night " + std::to_string(night) + (showName.empty() ? "" : ", " + showName);
}

std::string describe(const Storyline& storyline) {
    const char* joiner = storyline.kind == kAlliance ? " and " : " vs ";
    return storyline.kind + ": " + storyline.first + joiner + storyline.second;
}

const Act* PairRecord::lastActBefore(std::size_t night) const {
    for (auto act = acts.rbegin(); act != acts.rend(); ++act)
        if (act->night < night) return &*act;
    return nullptr;
}

std::size_t History::pairIndex(std::size_t a, std::size_t b) {
    if (a > b) std::swap(a, b);
    // Pairs (0,1), (0,2) ... (0,14), (1,2) ...: the rows before a, then b's place in row a.
    return a * (2 * kWrestlers - a - 1) / 2 + (b - a - 1);
}

const PairRecord* History::record(std::string_view a, std::string_view b) const {
    const auto x = wrestlerIndex(a), y = wrestlerIndex(b);
    if (!x || !y || *x == *y) return nullptr;
    return &record(*x, *y);
}

int History::meetings(std::string_view a, std::string_view b) const {
    const PairRecord* pair = record(a, b);
    return pair == nullptr ? 0 : pair->wins[0] + pair->wins[1];
}

std::string History::recordLine(std::string_view a, std::string_view b) const {
    const PairRecord* pair = record(a, b);
    if (pair == nullptr || pair->wins[0] + pair->wins[1] == 0) return "They have never met on your cards.";
    // wins[0] is the one of the lower roster place.
    const bool aFirst = *wrestlerIndex(a) < *wrestlerIndex(b);
    const int forA = pair->wins[aFirst ? 0 : 1], forB = pair->wins[aFirst ? 1 : 0];
    return (forA == forB ? "They are " : "") + standing(a, forA, b, forB) + ".";
}

std::optional<std::size_t> History::latestAngle(std::size_t a, std::size_t b) const {
    return latestAngle_[pairIndex(a, b)];
}

void History::addNight(const card::RunCard& show) {
    showNames_.push_back(show.showName);
    NightReader night(nights(), records_);
    for (int slot = 1; slot <= static_cast<int>(show.matches.size()); ++slot) {
        const MatchSlot& m = show.matches[static_cast<std::size_t>(slot - 1)];
        if (!booked(m)) continue;
        const auto w = wrestlerIndex(m.winner), l = wrestlerIndex(m.loser);
        if (!w || !l) continue;
        records_[pairIndex(*w, *l)].wins[*w < *l ? 0 : 1] += 1;
        readFinish(m, *w, *l, slot, night);
        if (const int met = meetings(m.winner, m.loser); met >= 2)
            night.angle(kFeud, m.winner, m.loser, slot,
                        m.winner + " and " + m.loser + " have met " + times(met) + " on your cards. Time to settle it.",
                        kRivalry);
    }
    // The winner of the main event is the man on top; the winner of the match before it wants
    // his spot.
    const MatchSlot& mainEvent = show.matches[5];
    const MatchSlot& before = show.matches[4];
    if (booked(mainEvent) && booked(before) && before.winner != mainEvent.winner && wrestlerIndex(before.winner) &&
        wrestlerIndex(mainEvent.winner))
        night.angle(kTitlePursuit, before.winner, mainEvent.winner, 5,
                    mainEvent.winner + " won the main event. " + before.winner +
                        " won the match before it and wants the spot at the top.",
                    kPursuit);
    if (booked(mainEvent)) manOnTop_ = mainEvent.winner;

    for (auto& angle : night.finish()) {
        const auto pair = pairIndex(*wrestlerIndex(angle.storyline.first), *wrestlerIndex(angle.storyline.second));
        latestAngle_[pair] = angles_.size();
        angles_.push_back(std::move(angle));
    }
}

}  // namespace korvax::storyline

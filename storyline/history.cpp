#include "storyline/history.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace korvax::storyline {

namespace {

constexpr std::array<std::string_view, 3> kKindNames{"Feud", "Alliance", "Title pursuit"};

// Finishing moves that belong to someone. A family's move is the whole family's; a move may
// spell its owner's name otherwise than the roster does ("the Thundril Bomb" is Garro
// Thundrel's), which is why owners are listed here rather than guessed from the words.
struct Signature {
    std::size_t move;                               // its place in FinishingMoves
    std::array<std::optional<Wrestler>, 2> owners;  // a second owner only for a family's move
};
const Signature kSignatures[] = {
    {6, {Wrestler::at(5), Wrestler::at(6)}},  // the Aldrecht Lounger: Dunmar and Ulvar Aldrecht
    {10, {Wrestler::at(10), std::nullopt}},   // the Thundril Bomb: Garro Thundrel
    {11, {Wrestler::at(11), std::nullopt}},   // a Fenn Bockbuster: Fenn Quistor
};
static_assert(content::FinishingMoves[6] == "the Aldrecht Lounger" && content::Roster[5] == "Dunmar Aldrecht" &&
              content::Roster[6] == "Ulvar Aldrecht");
static_assert(content::FinishingMoves[10] == "the Thundril Bomb" && content::Roster[10] == "Garro Thundrel");
static_assert(content::FinishingMoves[11] == "a Fenn Bockbuster" && content::Roster[11] == "Fenn Quistor");

// On one night the more specific reason for a pair wins.
enum Rank { kRivalry, kPursuit, kHelp, kDisqualified, kRevenge, kInterference, kStolenFinisher };

// What passed between a pair on the night being added.
struct Tonight {
    std::optional<Act> hostile;
    std::optional<Act> help;
};

class NightReader {
public:
    NightReader(std::size_t night, std::array<PairRecord, History::kPairs>& records)
        : night_(night), records_(records) {}

    // One of a few wordings of the same ending, turning every other night, so that a season's
    // pitches do not all say the same.
    std::string worded(std::initializer_list<std::string_view> wordings) const {
        const std::size_t turn = (night_ - 1) / 2 % wordings.size();
        return std::string(*(wordings.begin() + static_cast<std::ptrdiff_t>(turn)));
    }

    void hostile(Wrestler a, Wrestler b, std::string text) {
        auto& pair = tonight_[History::pairIndex(a, b)];
        if (!pair.hostile) pair.hostile = Act{night_, std::move(text), true, a, b};
    }
    void help(Wrestler a, Wrestler b, std::string text) {
        auto& pair = tonight_[History::pairIndex(a, b)];
        if (!pair.help) pair.help = Act{night_, std::move(text), false, a, b};
    }
    void angle(StorylineKind kind, Wrestler first, Wrestler second, int slot, std::string event, Rank rank) {
        made_.push_back({{kind, first, second}, night_, slot, std::move(event), rank});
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
            const Storyline& s = angle.storyline;
            if (s.kind == StorylineKind::Alliance && tonight_[History::pairIndex(s.first, s.second)].hostile) continue;
            auto same = std::find_if(kept.begin(), kept.end(),
                                     [&](const Angle& k) { return k.storyline.samePair(s.first, s.second); });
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

void readFinish(const Bout& bout, int slot, NightReader& night) {
    const std::string winner = nameOf(bout.winner), loser = nameOf(bout.loser);
    const Wrestler w = bout.winner, l = bout.loser;
    switch (bout.finish.kind) {
    case Finish::Kind::Chair:
        night.hostile(w, l, winner + " beat " + loser + " with a chair");
        night.angle(StorylineKind::Feud, l, w, slot,
                    winner + " beat " + loser + " with a chair. " + loser +
                        night.worded({" wants revenge.", " has not forgotten it.", " wants payback."}),
                    kRevenge);
        return;
    case Finish::Kind::Table:
        night.hostile(w, l, winner + " put " + loser + " through a table");
        night.angle(StorylineKind::Feud, l, w, slot,
                    winner + " put " + loser + " through a table. " + loser +
                        night.worded({" wants revenge.", " wants payback.", " has not forgotten it."}),
                    kRevenge);
        return;
    case Finish::Kind::Disqualification:
        night.hostile(l, w, loser + " was disqualified against " + winner);
        night.angle(StorylineKind::Feud, w, l, slot,
                    winner + " only beat " + loser + " by disqualification. " + winner +
                        night.worded({" wants a clean rematch.", " wants to win it cleanly this time.",
                                      " wants a rematch with no way out."}),
                    kDisqualified);
        return;
    case Finish::Kind::Interference: {
        const Wrestler x = *bout.finish.wrestler;
        const std::string helper = nameOf(x);
        night.hostile(x, l, helper + " cost " + loser + " his match against " + winner);
        night.help(x, w, helper + " helped " + winner + " beat " + loser);
        night.angle(StorylineKind::Feud, l, x, slot,
                    helper + " cost " + loser + " his match against " + winner + ". " + loser +
                        night.worded({" wants him in the ring.", " is calling him out.", " wants a piece of him."}),
                    kInterference);
        night.angle(StorylineKind::Alliance, w, x, slot,
                    helper + " came out to help " + winner + " beat " + loser + "." +
                        night.worded({" Are they in it together?", " Is something brewing between them?",
                                      " A team in the making?"}),
                    kHelp);
        return;
    }
    case Finish::Kind::Move:
        for (const auto& signature : kSignatures) {
            if (signature.move != bout.finish.move) continue;
            const auto& owners = signature.owners;
            if (std::find(owners.begin(), owners.end(), w) != owners.end()) return;  // his own move
            const bool family = owners[1].has_value();
            // Used on its owner, the owner answers; otherwise the first of the family does.
            const bool onOwner = std::find(owners.begin(), owners.end(), l) != owners.end();
            const Wrestler owner = onOwner ? l : *owners[0];
            const std::string ownerName = nameOf(owner);
            const std::string whose = family
                                          ? "the " + ownerName.substr(ownerName.rfind(' ') + 1) + " family's own move"
                                          : ownerName + "'s own move";
            const std::string act = winner + " beat " + loser + " with " + std::string(bout.finish.text) + ", " + whose;
            night.hostile(w, owner, act);
            // The man who wants the other is named first: the owner, who wants his move back.
            night.angle(StorylineKind::Feud, owner, w, slot, act + ". " + ownerName + " wants it back.",
                        kStolenFinisher);
            return;
        }
        return;
    case Finish::Kind::None: return;
    }
}

// "twice", "six times" ... "ten times", then "more than ten times": no count in a sentence grows
// for ever.
std::string boundedTimes(int n) { return n <= 10 ? times(n) : std::string("more than ten times"); }

// "six tries", or "more than ten tries".
std::string tries(int n) {
    if (n > 10) return "more than ten tries";
    std::string said = times(n);
    return said.substr(0, said.rfind(' ')) + " tries";
}

// The angle a meeting makes of two men who have met before, stepping up as they meet again: the
// second meeting asks to settle it, the next ones a rematch, and from the fifth on, the final. A
// man who has never beaten the other wants one win. The first man named is the one who wants it.
std::tuple<Wrestler, Wrestler, std::string> rivalry(const Bout& bout, const PairRecord& record) {
    const Wrestler w = bout.winner, l = bout.loser;
    const int forW = record.wins[w < l ? 0 : 1], forL = record.wins[w < l ? 1 : 0];
    const int met = forW + forL;
    const std::string winner = nameOf(w), loser = nameOf(l);
    if (forL == 0 && met >= 3)
        return {l, w, loser + " has never beaten " + winner + " in " + tries(met) + ". He wants one win."};
    // The man behind wants the next one; level, tonight's loser does.
    const Wrestler behind = forW >= forL ? l : w, ahead = forW >= forL ? w : l;
    const std::string met_ = winner + " and " + loser + " have met " + boundedTimes(met) + " on your cards. ";
    if (met == 2) return {behind, ahead, met_ + "Time to settle it."};
    if (met <= 4) return {behind, ahead, met_ + nameOf(behind) + " wants a rematch."};
    return {behind, ahead, met_ + "Book the final: one last match between them."};
}

}  // namespace

std::string_view kindName(StorylineKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::optional<StorylineKind> kindNamed(std::string_view name) {
    for (const StorylineKind kind : kStorylineKinds)
        if (kindName(kind) == name) return kind;
    return std::nullopt;
}

std::optional<Bout> readBout(const card::MatchSlot& match) {
    const auto winner = Wrestler::named(match.winner), loser = Wrestler::named(match.loser);
    if (!winner || !loser || *winner == *loser) return std::nullopt;
    Finish finish = Finish::read(match.finish);
    // A wrestler "interfering" in his own match is no third man: nothing happened.
    if (finish.kind == Finish::Kind::Interference && (finish.wrestler == winner || finish.wrestler == loser))
        finish = {};
    return Bout{*winner, *loser, finish};
}

Night readNight(const card::ShowRun& show) {
    Night night{show.showName, {}};
    for (std::size_t i = 0; i < night.bouts.size(); ++i) night.bouts[i] = readBout(show.matches[i]);
    return night;
}

std::optional<Storyline> readPicks(std::string_view kind, std::string_view first, std::string_view second) {
    const auto k = kindNamed(kind);
    const auto a = Wrestler::named(first), b = Wrestler::named(second);
    if (!k || !a || !b) return std::nullopt;
    return Storyline{*k, *a, *b};
}

std::string times(int n) {
    static constexpr std::string_view kWords[] = {"",           "once",      "twice",       "three times", "four times",
                                                  "five times", "six times", "seven times", "eight times", "nine times",
                                                  "ten times"};
    if (n >= 1 && n <= 10) return std::string(kWords[n]);
    return std::to_string(n) + " times";
}

std::string tally(int a, int b) { return std::to_string(std::max(a, b)) + "\u2013" + std::to_string(std::min(a, b)); }

std::string standing(std::string_view a, int winsOfA, std::string_view b, int winsOfB) {
    const std::string count = tally(winsOfA, winsOfB);
    if (winsOfA == winsOfB) return "level at " + count;
    return std::string(winsOfA > winsOfB ? a : b) + " leads " + count;
}

std::string nightName(std::size_t night, const std::string& showName) {
    return "Night " + std::to_string(night) + (showName.empty() ? "" : ", " + showName);
}

std::string describe(const Storyline& storyline) {
    const char* joiner = storyline.kind == StorylineKind::Alliance ? " and " : " vs ";
    return std::string(kindName(storyline.kind)) + ": " + nameOf(storyline.first) + joiner + nameOf(storyline.second);
}

const Act* PairRecord::lastActBefore(std::size_t night) const {
    for (auto act = acts.rbegin(); act != acts.rend(); ++act)
        if (act->night < night) return &*act;
    return nullptr;
}

std::size_t History::pairIndex(Wrestler first, Wrestler second) {
    std::size_t a = first.index(), b = second.index();
    if (a == b) throw std::logic_error("a pair of wrestlers is two men");
    if (a > b) std::swap(a, b);
    // The rows before a, then b's place in row a.
    return a * (2 * kWrestlers - a - 1) / 2 + (b - a - 1);
}

int History::meetings(Wrestler a, Wrestler b) const {
    const PairRecord& pair = record(a, b);
    return pair.wins[0] + pair.wins[1];
}

std::string History::recordLineAt(Wrestler a, Wrestler b, std::size_t night) const {
    const PairRecord& pair = record(a, b);
    std::array<int, 2> then{};
    for (const auto& [when, winner] : pair.meetings)
        if (when <= night) ++then[static_cast<std::size_t>(winner)];
    if (then == pair.wins) return recordLine(a, b);
    const bool aFirst = a < b;
    const int forA = then[aFirst ? 0 : 1], forB = then[aFirst ? 1 : 0];
    const std::string count = tally(forA, forB);
    const std::string before = forA + forB == 0 ? "They had not met before then"
                               : forA == forB   ? "They were level at " + count + " then"
                                                : nameOf(forA > forB ? a : b) + " led " + count + " then";
    std::string now = recordLine(a, b);
    if (now.starts_with("They")) now[0] = 't';
    return before + "; since then, " + now;
}

std::string History::recordLine(Wrestler a, Wrestler b) const {
    const PairRecord& pair = record(a, b);
    if (pair.wins[0] + pair.wins[1] == 0) return "They have never met on your cards.";
    // wins[0] is the one of the lower roster place.
    const bool aFirst = a < b;
    const int forA = pair.wins[aFirst ? 0 : 1], forB = pair.wins[aFirst ? 1 : 0];
    return (forA == forB ? "They are " : "") + standing(a.name(), forA, b.name(), forB) + ".";
}

void History::addNight(const Night& show) {
    showNames_.push_back(show.showName);
    NightReader night(nights(), records_);
    for (int slot = 1; slot <= static_cast<int>(show.bouts.size()); ++slot) {
        const auto& bout = show.bouts[static_cast<std::size_t>(slot - 1)];
        if (!bout) continue;
        auto& record = records_[pairIndex(bout->winner, bout->loser)];
        const int winnerSide = bout->winner < bout->loser ? 0 : 1;
        record.wins[static_cast<std::size_t>(winnerSide)] += 1;
        record.meetings.emplace_back(nights(), winnerSide);
        winsOf_[bout->winner.index()] += 1;
        readFinish(*bout, slot, night);
        if (meetings(bout->winner, bout->loser) >= 2) {
            const auto [wanting, wanted, event] = rivalry(*bout, record);
            night.angle(StorylineKind::Feud, wanting, wanted, slot, event, kRivalry);
        }
    }
    // The winner of the main event is the man on top; the winner of the match before it wants
    // his spot.
    const auto& mainEvent = show.mainEvent();
    const auto& before = show.bouts[4];
    // A claim beyond one win: the chaser has won before on the cards; and a pursuit is pitched
    // at most every other night.
    const bool claim = before && winsOf_[before->winner.index()] >= 2;
    const bool rested = lastPursuit_ == 0 || nights() >= lastPursuit_ + 2;
    if (mainEvent && before && before->winner != mainEvent->winner && claim && rested) {
        lastPursuit_ = nights();
        night.angle(StorylineKind::TitlePursuit, before->winner, mainEvent->winner, 5,
                    nameOf(mainEvent->winner) + " won the main event. " + nameOf(before->winner) +
                        " won the match before it and wants the spot at the top.",
                    kPursuit);
    }
    if (mainEvent) manOnTop_ = mainEvent->winner;

    for (auto& angle : night.finish()) {
        angle.id = anglesMade_++;
        latestAngle_[pairIndex(angle.storyline.first, angle.storyline.second)] = std::move(angle);
    }
}

}  // namespace korvax::storyline

#include "storyline/storylines.h"

#include "card/match_card.h"

#include <algorithm>

namespace korvax::storyline {

namespace {

// "Vexen leads 2–1", "level at 1–1", or "no match yet" between a storyline's two men.
std::string score(const StorylineLog& log) {
    const auto [first, second] = log.wins;
    if (first + second == 0) return "no match yet";
    return standing(log.storyline.first.name(), first, log.storyline.second.name(), second);
}

// What a bout changes in the storyline's score: a meeting of the pair won; in an alliance, one
// man coming out for the other.
void keepScore(StorylineLog& log, const Bout& bout) {
    const Storyline& s = log.storyline;
    if (s.samePair(bout.winner, bout.loser)) {
        log.wins[bout.winner == s.first ? 0 : 1] += 1;
        return;
    }
    if (s.kind != StorylineKind::Alliance || bout.finish.kind != Finish::Kind::Interference) return;
    const Wrestler helper = *bout.finish.wrestler;
    if (s.samePair(helper, bout.winner)) ++log.helped[helper == s.first ? 0 : 1];
}

// A feud's deciding match won: "decided: Vexen won it, 5–4", told truly however the meetings before
// it had gone.
std::string decided(const StorylineLog& log, Wrestler winner) {
    const bool first = winner == log.storyline.first;
    const int won = log.wins[first ? 0 : 1], lost = log.wins[first ? 1 : 0];
    const std::string name = nameOf(winner);
    const std::string loser = nameOf(first ? log.storyline.second : log.storyline.first);
    if (won > lost) return "decided: " + name + " won it, " + tally(won, lost);
    if (won == lost) return "decided: " + name + " won the deciding match, level at " + tally(won, lost);
    return "decided: " + name + " won the deciding match; " + loser + " leads " + tally(won, lost);
}

// What a bout tells of the storyline, or nothing: a match between the pair, or one of them
// coming out in the other's match; in a title pursuit, also the main event of either man.
std::string chapterOf(const Storyline& s, const Bout& bout, bool mainEvent) {
    // Most bouts of a night are none of a storyline's business: told apart before any sentence is made.
    const auto ours = [&](Wrestler w) { return w == s.first || w == s.second; };
    const bool helperOurs = bout.finish.kind == Finish::Kind::Interference && ours(*bout.finish.wrestler);
    if (!ours(bout.winner) && !ours(bout.loser) && !helperOurs) return {};
    const bool pursuit = s.kind == StorylineKind::TitlePursuit;
    const std::string winner = nameOf(bout.winner), loser = nameOf(bout.loser);
    const std::string first = nameOf(s.first), second = nameOf(s.second);
    if (s.samePair(bout.winner, bout.loser)) {
        if (pursuit && mainEvent)
            return bout.winner == s.first ? first + " beat " + second + " in the main event and takes the top spot"
                                          : second + " beat " + first + " in the main event and stays on top";
        const std::string finish(bout.finish.text);
        return winner + " def " + loser + (finish.empty() ? "" : " " + card::finishLine(finish));
    }
    if (bout.finish.kind == Finish::Kind::Interference) {
        const Wrestler helper = *bout.finish.wrestler;
        const std::string name = nameOf(helper);
        if (s.kind == StorylineKind::Alliance && s.samePair(helper, bout.winner))
            return name + " helped " + winner + " beat " + loser;
        if (s.kind == StorylineKind::Alliance && s.samePair(helper, bout.loser))
            return "Betrayal: " + name + " cost his partner " + loser + " his match against " + winner;
        if (s.kind != StorylineKind::Alliance && s.samePair(helper, bout.loser))
            return name + " cost " + loser + " his match against " + winner;
    }
    if (pursuit && mainEvent) {
        if (bout.winner == s.first) return first + " won the main event against " + loser;
        if (bout.loser == s.second) return second + " lost the main event to " + winner;
    }
    return {};
}

}  // namespace

bool Storylines::hasPair(Wrestler a, Wrestler b) const { return a != b && paired_[History::pairIndex(a, b)]; }

bool Storylines::resting(Wrestler a, Wrestler b, std::size_t nightsRun) const {
    if (a == b) return false;
    const auto& ended = lastEnded_[History::pairIndex(a, b)];
    return ended && nightsRun < *ended + kRestingShows;
}

std::string Storylines::refusal(const Storyline& wanted, const History& history) const {
    // Names are put into words only for a refusal: the generator asks this of every pair it weighs.
    if (wanted.first == wanted.second) return nameOf(wanted.first) + " cannot have a storyline with himself.";
    if (hasPair(wanted.first, wanted.second))
        return nameOf(wanted.first) + " and " + nameOf(wanted.second) + " already have a storyline.";
    if (wanted.kind == StorylineKind::TitlePursuit) {
        const auto& top = history.manOnTop();
        if (!top) return "No one has won a main event yet: run a card with a main event first.";
        // The man on top chases no one: he is the one to pick as the opponent, with another man
        // to chase him.
        if (wanted.first == *top)
            return nameOf(*top) +
                   " is on top, having won the last main event: pick him as the opponent, and "
                   "another wrestler to chase him.";
        if (wanted.second != *top)
            return "A title pursuit chases the man on top: pick " + nameOf(*top) +
                   ", who won the last main event, as the opponent.";
    }
    return {};
}

std::string Storylines::start(const Storyline& wanted, const History& history, std::string cause) {
    if (std::string refused = refusal(wanted, history); !refused.empty()) return refused;
    const int run = 1 + ended_[History::pairIndex(wanted.first, wanted.second)];
    current_.push_back(StorylineLog{
        wanted, std::nullopt, {}, {}, {}, {}, {}, history.nights(), 0, history.nights(), std::move(cause), run});
    paired_[History::pairIndex(wanted.first, wanted.second)] = true;
    return {};
}

std::string Storylines::end(int position, const History& history) {
    if (position < 0 || position >= static_cast<int>(current_.size())) return "Pick a storyline to end.";
    auto ended = current_.begin() + position;
    ended->endedAfter = history.nights();
    const std::size_t pair = History::pairIndex(ended->storyline.first, ended->storyline.second);
    paired_[pair] = false;
    lastEnded_[pair] = history.nights();
    ++ended_[pair];
    finished_.push_back(std::move(*ended));
    current_.erase(ended);
    return {};
}

void Storylines::addNight(const Night& night, const History& history) {
    const std::size_t tonight = history.nights();
    for (auto& log : current_) {
        const Storyline& s = log.storyline;
        log.nightsNow = tonight;
        // A pursuit whose story is over, won or lost, tells no more.
        if (s.kind == StorylineKind::TitlePursuit && !log.outcome.empty()) continue;
        const bool hotBefore = s.kind == StorylineKind::Feud && log.chapters.size() >= kHotFeud && log.outcome.empty();
        std::string chapter;
        const auto add = [&chapter](const std::string& happened) {
            if (!happened.empty()) chapter += (chapter.empty() ? "" : "; ") + happened;
        };
        for (std::size_t slot = 0; slot < night.bouts.size(); ++slot) {
            const auto& bout = night.bouts[slot];
            if (!bout) continue;
            keepScore(log, *bout);
            const bool mainEvent = slot + 1 == night.bouts.size();
            // The pair meeting while their feud is hot is the deciding match.
            if (hotBefore && log.outcome.empty() && s.samePair(bout->winner, bout->loser)) {
                log.outcome = decided(log, bout->winner);
                add(nameOf(bout->winner) + " won the deciding match against " + nameOf(bout->loser));
                continue;
            }
            const std::string happened = chapterOf(s, *bout, mainEvent);
            add(happened);
            // A pursuit ends with the top spot taken, by the chaser or by another man.
            if (s.kind == StorylineKind::TitlePursuit && mainEvent && log.outcome.empty() && bout->winner != s.second) {
                const bool won = bout->winner == s.first;
                log.outcome = won ? "won: " + nameOf(s.first) + " took the top spot on night " + std::to_string(tonight)
                                  : "over: " + nameOf(bout->winner) + " is on top now";
                if (!won && happened.empty()) add(nameOf(bout->winner) + " won the main event and is on top now");
            }
        }
        // Partners who fought tonight are partners no more; help after that brings them back.
        if (s.kind == StorylineKind::Alliance) {
            const PairRecord& record = history.record(s.first, s.second);
            const Act* last = record.acts.empty() ? nullptr : &record.acts.back();
            if (last != nullptr && last->night == tonight && record.enemies) {
                log.betrayal = "broken on night " + std::to_string(tonight) + ": " + last->text;
                if (chapter.find("Betrayal") == std::string::npos) chapter = "Betrayal: " + chapter;
            } else if (last != nullptr && last->night == tonight && record.partners && !log.betrayal.empty()) {
                log.betrayal.clear();
                chapter = "Reunion: " + chapter;
            }
        }
        // Nights count every card run this game, so two chapters of different storylines on
        // the same night carry the same number.
        if (!chapter.empty()) {
            log.chapters.push_back(nightName(tonight, night.showName) + ": " + chapter);
            log.lastChapter = tonight;
        }
    }
}

namespace {

// "Vell Brimsby has backed JRZ up once", for each man who helped the other, or "no assist yet".
std::string assists(const StorylineLog& log) {
    const Storyline& s = log.storyline;
    std::string told;
    for (int man = 0; man < 2; ++man) {
        const int times = log.helped[static_cast<std::size_t>(man)];
        if (times == 0) continue;
        const Wrestler helper = man == 0 ? s.first : s.second, helped = man == 0 ? s.second : s.first;
        told += (told.empty() ? "" : ", and ") + nameOf(helper) + " has backed " + nameOf(helped) + " up " +
                storyline::times(times);
    }
    return told.empty() ? "no assist yet" : told;
}

// 11th, 21st, 22nd, 23rd, 111th.
std::string ordinal(int n) {
    const int tens = n % 100, units = n % 10;
    const char* suffix = tens >= 11 && tens <= 13 ? "th"
                         : units == 1             ? "st"
                         : units == 2             ? "nd"
                         : units == 3             ? "rd"
                                                  : "th";
    return std::to_string(n) + suffix;
}

}  // namespace

std::string sinceLine(const StorylineLog& log, const History& history) {
    const Storyline& s = log.storyline;
    static constexpr std::string_view kOrdinals[] = {"",      "",        "second", "third", "fourth", "fifth",
                                                     "sixth", "seventh", "eighth", "ninth", "tenth"};
    std::string line = log.startedAfter == 0 ? std::string("Since the season began")
                                             : "Since night " + std::to_string(log.startedAfter);
    // A pair back for another run says which: the earlier ones are among the finished.
    if (log.run >= 2)
        line += " (their " + (log.run <= 10 ? std::string(kOrdinals[log.run]) : ordinal(log.run)) + " storyline)";
    line += log.cause.empty() ? "." : ": " + log.cause + ".";
    const PairRecord& record = history.record(s.first, s.second);
    const bool firstLower = s.first < s.second;
    const std::array<int, 2> allTold{record.wins[firstLower ? 0 : 1], record.wins[firstLower ? 1 : 0]};
    if (s.kind != StorylineKind::Alliance && allTold != log.wins && allTold[0] + allTold[1] > 0)
        line += " Its score counts from then; all told, " + std::string(allTold[0] == allTold[1] ? "they are " : "") +
                standing(s.first.name(), allTold[0], s.second.name(), allTold[1]) + ".";
    return line;
}

std::string headline(const StorylineLog& log) {
    const StorylineKind kind = log.storyline.kind;
    std::string state;
    if (kind == StorylineKind::Alliance) {
        state = !log.betrayal.empty() ? log.betrayal : assists(log);
    } else if (kind == StorylineKind::Feud && !log.outcome.empty()) {
        state = log.outcome;
    } else if (kind == StorylineKind::Feud && log.endedAfter && log.wins[0] != log.wins[1]) {
        // A feud over says who won it.
        const bool first = log.wins[0] > log.wins[1];
        state =
            nameOf(first ? log.storyline.first : log.storyline.second) + " won it, " + tally(log.wins[0], log.wins[1]);
    } else {
        state = score(log);
        if (kind == StorylineKind::TitlePursuit && !log.outcome.empty()) state += "; " + log.outcome;
    }
    const bool settled = !log.outcome.empty();
    if (log.endedAfter) {
        state += "; ended after night " + std::to_string(*log.endedAfter);
    } else if (kind == StorylineKind::Feud && !settled && log.chapters.size() >= kHotFeud) {
        state += "; hot: book the deciding match";
    } else if (!settled && std::max(log.startedAfter, log.lastChapter) + kColdShows <= log.nightsNow) {
        state += "; cold: no match in five shows";
    }
    return describe(log.storyline) + " (" + state + ")";
}

}  // namespace korvax::storyline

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
// man coming out for the other, or against him.
void keepScore(StorylineLog& log, const Bout& bout) {
    const Storyline& s = log.storyline;
    if (s.samePair(bout.winner, bout.loser)) {
        log.wins[bout.winner == s.first ? 0 : 1] += 1;
        return;
    }
    if (s.kind != StorylineKind::Alliance || bout.finish.kind != Finish::Kind::Interference) return;
    const Wrestler helper = *bout.finish.wrestler;
    if (s.samePair(helper, bout.winner)) ++log.assists;
    else if (s.samePair(helper, bout.loser) && log.betrayal.empty())
        log.betrayal = nameOf(helper) + " turned on " + nameOf(bout.loser);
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
    const std::string first = nameOf(wanted.first), second = nameOf(wanted.second);
    if (wanted.first == wanted.second) return first + " cannot have a storyline with himself.";
    if (hasPair(wanted.first, wanted.second)) return first + " and " + second + " already have a storyline.";
    if (wanted.kind == StorylineKind::TitlePursuit) {
        const auto& top = history.manOnTop();
        if (!top) return "No one has won a main event yet: run a card with a main event first.";
        if (wanted.second != *top)
            return "A title pursuit chases the man on top: pick " + nameOf(*top) +
                   ", who won the last main event, as the opponent.";
    }
    return {};
}

std::string Storylines::start(const Storyline& wanted, const History& history) {
    if (std::string refused = refusal(wanted, history); !refused.empty()) return refused;
    current_.push_back(StorylineLog{wanted, std::nullopt, {}, {}, 0, {}});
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
    finished_.push_back(std::move(*ended));
    current_.erase(ended);
    return {};
}

void Storylines::addNight(const Night& night, const History& history) {
    for (auto& log : current_) {
        std::string chapter;
        for (std::size_t slot = 0; slot < night.bouts.size(); ++slot) {
            const auto& bout = night.bouts[slot];
            if (!bout) continue;
            keepScore(log, *bout);
            const std::string happened = chapterOf(log.storyline, *bout, slot + 1 == night.bouts.size());
            if (!happened.empty()) chapter += (chapter.empty() ? "" : "; ") + happened;
        }
        // Nights count every card run this game, so two chapters of different storylines on
        // the same night carry the same number.
        if (!chapter.empty()) log.chapters.push_back(nightName(history.nights(), night.showName) + ": " + chapter);
    }
}

std::string headline(const StorylineLog& log) {
    std::string state;
    if (log.storyline.kind == StorylineKind::Alliance) {
        state = !log.betrayal.empty() ? "broken: " + log.betrayal
                : log.assists == 0    ? "no assist yet"
                                      : "backed each other up " + times(log.assists);
    } else {
        state = score(log);
    }
    if (log.endedAfter) state += "; ended after night " + std::to_string(*log.endedAfter);
    else if (log.storyline.kind == StorylineKind::Feud && log.chapters.size() >= kHotFeud)
        state += "; hot: book the deciding match";
    return describe(log.storyline) + " (" + state + ")";
}

}  // namespace korvax::storyline

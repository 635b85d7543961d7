#include "storyline/proposals.h"

#include <algorithm>
#include <tuple>

namespace korvax::storyline {

namespace {

std::string pairOf(const Storyline& s) { return nameOf(s.first) + " and " + nameOf(s.second); }

// What happened on a night, told with the pair's record as it stood then (and since, where it has
// changed) and the last act between them before that night.
std::string anglePitch(const Angle& angle, const History& history) {
    const Storyline& s = angle.storyline;
    std::string pitch = nightName(angle.night, history.showName(angle.night)) + ": " + angle.event + " " +
                        history.recordLineAt(s.first, s.second, angle.night);
    const PairRecord& record = history.record(s.first, s.second);
    const Act* act = record.lastActBefore(angle.night);
    if (act == nullptr) return pitch;
    const Act* tonight = nullptr;
    for (auto later = record.acts.rbegin(); later != record.acts.rend() && later->night >= angle.night; ++later)
        if (later->night == angle.night) tonight = &*later;
    if (tonight == nullptr || tonight->hostile == act->hostile || !tonight->actor || !act->actor)
        return pitch + " Before that, on night " + std::to_string(act->night) + ", " + act->text + ".";
    // Tonight undid what passed before: the turn is told.
    const Wrestler turned = *tonight->actor, other = *tonight->target;
    const bool same = *act->actor == turned;
    const std::string night = " on night " + std::to_string(act->night) + ".";
    if (tonight->hostile)
        return pitch + " " + nameOf(turned) + " turned on " + nameOf(other) +
               (same ? ", whom he helped" : ", who helped him") + night;
    return pitch + " " + nameOf(turned) + " came to the aid of " + nameOf(other) +
           (same ? ", whom he went after" : ", who went after him") + night;
}

std::string rosterPitch(const Storyline& s, const History& history) {
    const PairRecord& record = history.record(s.first, s.second);
    const int met = record.wins[0] + record.wins[1];
    std::string pitch;
    if (s.kind == StorylineKind::TitlePursuit)
        pitch = nameOf(s.second) + " won the last main event. " + nameOf(s.first) + " wants his spot at the top.";
    else if (s.kind == StorylineKind::Feud)
        pitch = record.enemies ? pairOf(s) + " have unfinished business. Book them against each other."
                : met == 0     ? pairOf(s) + " have never met on your cards. Book them against each other."
                           : pairOf(s) + " have met " + times(met) + " on your cards. Book the one that settles it.";
    else
        pitch = record.partners ? pairOf(s) + " have had each other's backs. Team them up."
                : met == 0      ? pairOf(s) + " have never faced each other on your cards. Team them up."
                                : pairOf(s) + " have met " + times(met) + " and know each other's moves. Team them up.";
    if (met > 0) pitch += " " + history.recordLine(s.first, s.second);
    if (!record.acts.empty())
        pitch += " Last, on night " + std::to_string(record.acts.back().night) + ", " + record.acts.back().text + ".";
    return std::string(kFromTheRoster) + pitch;
}

std::size_t pairIndex(const Storyline& s) { return History::pairIndex(s.first, s.second); }

}  // namespace

bool ProposalGenerator::canOffer(const Storyline& s, const History& history, const Storylines& current) const {
    // Whatever is offered can be started: a pursuit only of the man on top, only a pair without
    // a storyline; and a pair whose storyline ended lately rests.
    return current.refusal(s, history).empty() && !current.resting(s.first, s.second, history.nights());
}

std::optional<Proposal> ProposalGenerator::next(const History& history, const Storylines& current) {
    // Only each pair's newest angle counts: a later night speaks for the pair. At most one a
    // pair, so this costs the same however long the season.
    const Angle* best = nullptr;
    for (std::size_t a = 0; a < kWrestlers; ++a) {
        for (std::size_t b = a + 1; b < kWrestlers; ++b) {
            const Angle* latest = history.latestAngle(Wrestler::at(a), Wrestler::at(b));
            if (latest == nullptr || spent_[pairIndex(latest->storyline)] == latest->id) continue;
            const Angle& angle = *latest;
            if (!canOffer(angle.storyline, history, current)) continue;
            if (best == nullptr ||
                std::tie(angle.night, angle.slot, angle.rank) > std::tie(best->night, best->slot, best->rank)) {
                best = &angle;
            }
        }
    }
    if (best != nullptr) {
        spent_[pairIndex(best->storyline)] = best->id;
        // The roster does not pitch again what the shows have just pitched.
        rosterOffered_.insert({pairIndex(best->storyline), best->storyline.kind});
        return Proposal{best->storyline, anglePitch(*best, history)};
    }
    return fromRoster(history, current);
}

std::optional<Proposal> ProposalGenerator::fromRoster(const History& history, const Storylines& current) {
    // Feuds and alliances for any free pair, as their history allows; a pursuit of the man on
    // top by anyone else.
    std::vector<Storyline> open;
    auto consider = [&](Storyline s) {
        if (canOffer(s, history, current) && rosterOffered_.count({pairIndex(s), s.kind}) == 0)
            open.push_back(std::move(s));
    };
    for (std::size_t a = 0; a < kWrestlers; ++a) {
        for (std::size_t b = a + 1; b < kWrestlers; ++b) {
            const Wrestler first = Wrestler::at(a), second = Wrestler::at(b);
            const PairRecord& record = history.record(first, second);
            if (!record.partners) consider({StorylineKind::Feud, first, second});
            if (!record.enemies) consider({StorylineKind::Alliance, first, second});
        }
    }
    if (const auto& top = history.manOnTop())
        for (std::size_t w = 0; w < kWrestlers; ++w)
            if (Wrestler::at(w) != *top) consider({StorylineKind::TitlePursuit, Wrestler::at(w), *top});
    if (open.empty()) return std::nullopt;
    // The engine's raw output, not a distribution: its numbers are the same on every platform.
    Storyline drawn = open[draw() % open.size()];
    if (drawn.kind != StorylineKind::TitlePursuit && draw() % 2 == 1) std::swap(drawn.first, drawn.second);
    rosterOffered_.insert({pairIndex(drawn), drawn.kind});
    return Proposal{drawn, rosterPitch(drawn, history)};
}

void ProposalGenerator::started(const Storyline& s, const History& history) {
    if (s.first == s.second) return;
    if (const Angle* latest = history.latestAngle(s.first, s.second)) spent_[pairIndex(s)] = latest->id;
}

std::string nothingToPropose(const Storylines& current) {
    if (current.current().size() >= History::kPairs) return "Every pair on the roster already has a storyline.";
    return "Nothing new to propose: every angle from your cards and every pairing on the roster has been offered. "
           "New angles come from what happens on your next cards.";
}

}  // namespace korvax::storyline

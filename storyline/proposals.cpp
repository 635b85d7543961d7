#include "storyline/proposals.h"

#include "content/federation.h"

#include <algorithm>
#include <string_view>

namespace korvax::storyline {

namespace {

using card::MatchSlot;

constexpr std::string_view kInterference = "interference from ";

// The words of a text, split at spaces.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const auto space = text.find(' ');
        if (space != 0) found.push_back(text.substr(0, space));
        if (space == std::string_view::npos) break;
        text.remove_prefix(space + 1);
    }
    return found;
}

// The wrestler whose name a finishing move carries ("the Aldrecht Lounger", "a Fenn
// Bockbuster"): a roster name that shares a whole word with the move. Where two fit (both
// Aldrechts), the move is taken to be the first of them in roster order who did not win with
// it. A name spelled otherwise ("the Thundril Bomb" beside Garro Thundrel) is not his.
std::string finisherOwner(const MatchSlot& match) {
    if (std::find(content::FinishingMoves.begin(), content::FinishingMoves.end(), match.finish) ==
        content::FinishingMoves.end())
        return {};
    const auto moveWords = words(match.finish);
    for (std::string_view wrestler : content::Roster) {
        if (wrestler == match.winner) continue;
        for (auto word : words(wrestler))
            if (std::find(moveWords.begin(), moveWords.end(), word) != moveWords.end()) return std::string(wrestler);
    }
    return {};
}

Proposal feud(const std::string& a, const std::string& b, std::string pitch) { return {{"Feud", a, b}, std::move(pitch)}; }

// The rules, one a function: each gives what one match suggests. Kept in this order.
using Rule = void (*)(const MatchSlot&, const std::vector<card::RunCard>&, std::vector<Proposal>&);

void interference(const MatchSlot& m, const std::vector<card::RunCard>&, std::vector<Proposal>& out) {
    if (!m.finish.starts_with(kInterference)) return;
    const std::string x = m.finish.substr(kInterference.size());
    if (x == m.winner || x == m.loser) return;
    out.push_back(feud(m.loser, x, x + " cost " + m.loser + " his match against " + m.winner + ". " + m.loser +
                                       " wants him in the ring."));
    out.push_back({{"Alliance", m.winner, x},
                   x + " came out to help " + m.winner + " beat " + m.loser + ". Are they in it together?"});
}

void revenge(const MatchSlot& m, const std::vector<card::RunCard>&, std::vector<Proposal>& out) {
    if (m.finish == "by use of a chair")
        out.push_back(feud(m.loser, m.winner, m.winner + " beat " + m.loser + " with a chair. " + m.loser + " wants revenge."));
    else if (m.finish == "by putting his opponent through a table")
        out.push_back(feud(m.loser, m.winner,
                           m.winner + " put " + m.loser + " through a table. " + m.loser + " wants revenge."));
}

void disqualification(const MatchSlot& m, const std::vector<card::RunCard>&, std::vector<Proposal>& out) {
    if (m.finish != "by DQ") return;
    out.push_back(feud(m.winner, m.loser, m.winner + " only beat " + m.loser + " by disqualification. " + m.winner +
                                             " wants a clean rematch."));
}

void rivalry(const MatchSlot& m, const std::vector<card::RunCard>& shows, std::vector<Proposal>& out) {
    int meetings = 0;
    for (const auto& show : shows)
        for (const auto& other : show.matches)
            meetings += (other.winner == m.winner && other.loser == m.loser) ||
                        (other.winner == m.loser && other.loser == m.winner);
    if (meetings < 2) return;
    out.push_back(feud(m.winner, m.loser, m.winner + " and " + m.loser + " keep meeting in the ring. Time to settle it."));
}

void stolenFinisher(const MatchSlot& m, const std::vector<card::RunCard>&, std::vector<Proposal>& out) {
    const std::string owner = finisherOwner(m);
    if (owner.empty()) return;
    out.push_back(feud(m.winner, owner, m.winner + " beat " + m.loser + " with " + m.finish + ". " + owner +
                                            " wants his finisher back."));
}

constexpr Rule kRules[] = {interference, revenge, disqualification, rivalry, stolenFinisher};

// A pair from the roster, with a pitch for its kind.
Proposal fromRoster(const std::string& a, const std::string& b, std::string_view kind) {
    if (kind == "Alliance")
        return {{"Alliance", a, b}, a + " and " + b + " share a locker room and a grudge against everyone else. Team them up."};
    if (kind == "Title pursuit")
        return {{"Title pursuit", a, b}, a + " is chasing " + b + "'s spot at the top of the card. Let him earn his shot."};
    return feud(a, b, a + " and " + b + " have never settled who is better. Book them against each other.");
}

}  // namespace

std::vector<Proposal> proposalsFrom(const std::vector<card::RunCard>& shows, const Storylines& current) {
    std::vector<Proposal> proposals;
    for (auto show = shows.rbegin(); show != shows.rend(); ++show) {
        for (auto match = show->matches.rbegin(); match != show->matches.rend(); ++match) {
            if (match->winner.empty() || match->loser.empty() || match->winner == match->loser) continue;
            std::vector<Proposal> suggested;
            for (Rule rule : kRules) rule(*match, shows, suggested);
            for (auto& proposal : suggested) {
                const auto& s = proposal.storyline;
                if (current.hasPair(s.first, s.second)) continue;
                const bool known = std::any_of(proposals.begin(), proposals.end(), [&](const Proposal& p) {
                    return p.storyline.kind == s.kind && p.storyline.samePair(s.first, s.second);
                });
                if (!known) proposals.push_back(std::move(proposal));
            }
        }
    }
    return proposals;
}

std::optional<Proposal> ProposalGenerator::next(const std::vector<card::RunCard>& shows, const Storylines& current) {
    for (auto& proposal : proposalsFrom(shows, current))
        if (handedOut_.insert(describe(proposal.storyline)).second) return proposal;

    // Nothing new from the shows: a free pair from the roster, and a kind, drawn at random.
    std::vector<std::pair<std::size_t, std::size_t>> free;
    for (std::size_t a = 0; a < content::Roster.size(); ++a)
        for (std::size_t b = a + 1; b < content::Roster.size(); ++b)
            if (!current.hasPair(std::string(content::Roster[a]), std::string(content::Roster[b]))) free.emplace_back(a, b);
    if (free.empty()) return std::nullopt;
    // The engine's raw output, not a distribution: its numbers are the same on every platform.
    const auto [a, b] = free[engine_() % free.size()];
    const bool swap = engine_() % 2 == 1;
    const auto kind = StorylineKinds[engine_() % StorylineKinds.size()];
    const std::string first(content::Roster[swap ? b : a]), second(content::Roster[swap ? a : b]);
    return fromRoster(first, second, kind);
}

}  // namespace korvax::storyline

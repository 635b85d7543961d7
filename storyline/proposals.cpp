#include "storyline/proposals.h"

#include "content/federation.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace korvax::storyline {

namespace {

using card::MatchSlot;
using card::RunCard;

// The outcomes the rules read, as the federation's tables spell them.
constexpr std::string_view kThroughATable = content::OtherOutcomes[0];
constexpr std::string_view kWithAChair = content::OtherOutcomes[1];
constexpr std::string_view kDisqualification = content::OtherOutcomes[17];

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

bool booked(const MatchSlot& match) {
    return !match.winner.empty() && !match.loser.empty() && match.winner != match.loser;
}

int meetings(const std::vector<RunCard>& shows, std::string_view a, std::string_view b) {
    int met = 0;
    for (const auto& show : shows)
        for (const auto& match : show.matches)
            met += booked(match) && ((match.winner == a && match.loser == b) || (match.winner == b && match.loser == a));
    return met;
}

std::string times(int n) { return n == 1 ? "once" : n == 2 ? "twice" : std::to_string(n) + " times"; }

// One rule's reading of a match. The newest show's reason for a pair is its pitch (what came
// after answers what came before); on one show the more specific reason, of higher rank.
struct Reason {
    Proposal proposal;
    int rank = 0;
    bool aboutTheirMeeting = false;  // the pitch already speaks of the pair's own match
    const RunCard* show = nullptr;
};

enum Rank { kRivalry, kPursuit, kDisqualified, kRevenge, kInterference, kStolenFinisher };

Reason feud(const std::string& a, const std::string& b, std::string pitch, Rank rank, bool aboutTheirMeeting) {
    return {{{std::string(kFeud), a, b}, std::move(pitch)}, rank, aboutTheirMeeting};
}

void interference(const MatchSlot& m, std::vector<Reason>& out) {
    const std::string x(interferer(m.finish));
    if (x.empty() || x == m.winner || x == m.loser) return;
    out.push_back(feud(m.loser, x, x + " cost " + m.loser + " his match against " + m.winner + ". " + m.loser +
                                       " wants him in the ring.",
                       kInterference, false));
    out.push_back({{{std::string(kAlliance), m.winner, x},
                    x + " came out to help " + m.winner + " beat " + m.loser + ". Are they in it together?"},
                   kInterference,
                   false});
}

void revenge(const MatchSlot& m, std::vector<Reason>& out) {
    if (m.finish == kWithAChair)
        out.push_back(feud(m.loser, m.winner, m.winner + " beat " + m.loser + " with a chair. " + m.loser + " wants revenge.",
                           kRevenge, true));
    else if (m.finish == kThroughATable)
        out.push_back(feud(m.loser, m.winner,
                           m.winner + " put " + m.loser + " through a table. " + m.loser + " wants revenge.", kRevenge, true));
}

void disqualification(const MatchSlot& m, std::vector<Reason>& out) {
    if (m.finish != kDisqualification) return;
    out.push_back(feud(m.winner, m.loser,
                       m.winner + " only beat " + m.loser + " by disqualification. " + m.winner + " wants a clean rematch.",
                       kDisqualified, true));
}

void stolenFinisher(const MatchSlot& m, std::vector<Reason>& out) {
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
        out.push_back(feud(m.winner, owner,
                           m.winner + " beat " + m.loser + " with " + m.finish + ", " + whose + ". " + owner +
                               " wants it back.",
                           kStolenFinisher, onOwner));
        return;
    }
}

void rivalry(const MatchSlot& m, const std::vector<RunCard>& shows, std::vector<Reason>& out) {
    const int met = meetings(shows, m.winner, m.loser);
    if (met < 2) return;
    out.push_back(feud(m.winner, m.loser,
                       m.winner + " and " + m.loser + " have met " + times(met) + " on your cards. Time to settle it.",
                       kRivalry, true));
}

// The winner of the last main event is the man on top; the winner of the match before it
// wants his spot.
void pursuit(const RunCard& lastShow, std::vector<Reason>& out) {
    const MatchSlot& mainEvent = lastShow.matches[5];
    const MatchSlot& before = lastShow.matches[4];
    if (!booked(mainEvent) || !booked(before) || before.winner == mainEvent.winner) return;
    const std::string show = lastShow.showName.empty() ? "the last card" : lastShow.showName;
    out.push_back({{{std::string(kTitlePursuit), before.winner, mainEvent.winner},
                    mainEvent.winner + " won the main event of " + show + ". " + before.winner +
                        " won the match before it and wants the spot at the top."},
                   kPursuit,
                   false});
}

std::pair<std::string, std::string> pairOf(const Storyline& s) { return std::minmax(s.first, s.second); }

// The pitch says what the cards say of the pair's meetings, when its own reason does not.
std::string withMeetings(Reason reason, const std::vector<RunCard>& shows) {
    const auto& s = reason.proposal.storyline;
    const int met = meetings(shows, s.first, s.second);
    if (met >= 2 && reason.rank != kRivalry) return reason.proposal.pitch + " They have met " + times(met) + " on your cards.";
    if (met == 1 && !reason.aboutTheirMeeting) return reason.proposal.pitch + " They have met once on your cards.";
    return reason.proposal.pitch;
}

// The main event's winner of the last card run, if it had one.
std::string_view manOnTop(const std::vector<RunCard>& shows) {
    if (shows.empty() || !booked(shows.back().matches.back())) return {};
    return shows.back().matches.back().winner;
}

Proposal fromRoster(const Storyline& s, const std::vector<RunCard>& shows) {
    const int met = meetings(shows, s.first, s.second);
    const std::string both = s.first + " and " + s.second;
    std::string pitch;
    if (s.kind == kTitlePursuit)
        pitch = s.second + " won the last main event. " + s.first + " wants his spot at the top.";
    else if (s.kind == kAlliance)
        pitch = met == 0 ? both + " have never faced each other on your cards. Team them up."
                         : both + " have met " + times(met) + " on your cards and know each other's moves. Team them up.";
    else
        pitch = met == 0 ? both + " have never met on your cards. Book them against each other."
                         : both + " have met " + times(met) + " on your cards. Book the one that settles it.";
    return {s, std::string(kFromTheRoster) + pitch};
}

}  // namespace

std::vector<Proposal> proposalsFrom(const std::vector<RunCard>& shows, const Storylines& current) {
    std::vector<Reason> chosen;  // one a pair, in the order the pairs were first suggested
    for (auto show = shows.rbegin(); show != shows.rend(); ++show) {
        const bool last = show == shows.rbegin();
        for (auto match = show->matches.rbegin(); match != show->matches.rend(); ++match) {
            if (!booked(*match)) continue;
            std::vector<Reason> reasons;
            interference(*match, reasons);
            revenge(*match, reasons);
            disqualification(*match, reasons);
            stolenFinisher(*match, reasons);
            rivalry(*match, shows, reasons);
            if (last && match == show->matches.rbegin() + 1) pursuit(*show, reasons);
            for (auto& reason : reasons) {
                const auto& s = reason.proposal.storyline;
                if (current.hasPair(s.first, s.second) || current.resting(s.first, s.second, shows.size())) continue;
                reason.show = &*show;
                auto same = std::find_if(chosen.begin(), chosen.end(),
                                         [&](const Reason& r) { return pairOf(r.proposal.storyline) == pairOf(s); });
                if (same == chosen.end()) chosen.push_back(std::move(reason));
                else if (same->show == reason.show && reason.rank > same->rank) *same = std::move(reason);
            }
        }
    }
    std::vector<Proposal> proposals;
    for (auto& reason : chosen) proposals.push_back({reason.proposal.storyline, withMeetings(reason, shows)});
    return proposals;
}

bool ProposalGenerator::eligible(const Storyline& s, const std::vector<RunCard>& shows, const Storylines& current) const {
    const auto pair = pairOf(s);
    if (current.hasPair(s.first, s.second) || current.resting(s.first, s.second, shows.size())) return false;
    if (handedOut_.count({pair, s.kind}) != 0) return false;
    const auto last = lastKind_.find(pair);
    return last == lastKind_.end() || last->second.first == s.kind || last->second.second != shows.size();
}

bool ProposalGenerator::handOut(const Storyline& s, std::size_t showsRun) {
    const auto pair = pairOf(s);
    if (!handedOut_.insert({pair, s.kind}).second) return false;
    lastKind_[pair] = {s.kind, showsRun};
    return true;
}

std::optional<Proposal> ProposalGenerator::next(const std::vector<RunCard>& shows, const Storylines& current) {
    for (auto& proposal : proposalsFrom(shows, current))
        if (eligible(proposal.storyline, shows, current) && handOut(proposal.storyline, shows.size())) return proposal;

    // Nothing new from the shows: a pair from the roster, drawn at random. Feuds and alliances
    // for any pair; a pursuit only of the man who won the last main event.
    std::vector<Storyline> open;
    const std::string_view top = manOnTop(shows);
    for (std::size_t a = 0; a < content::Roster.size(); ++a) {
        for (std::size_t b = a + 1; b < content::Roster.size(); ++b) {
            const std::string first(content::Roster[a]), second(content::Roster[b]);
            for (std::string_view kind : {kFeud, kAlliance})
                if (Storyline s{std::string(kind), first, second}; eligible(s, shows, current)) open.push_back(std::move(s));
            if (first == top || second == top) {
                Storyline s{std::string(kTitlePursuit), first == top ? second : first, std::string(top)};
                if (eligible(s, shows, current)) open.push_back(std::move(s));
            }
        }
    }
    if (open.empty()) return std::nullopt;
    // The engine's raw output, not a distribution: its numbers are the same on every platform.
    Storyline drawn = open[engine_() % open.size()];
    if (drawn.kind != kTitlePursuit && engine_() % 2 == 1) std::swap(drawn.first, drawn.second);
    handOut(drawn, shows.size());
    return fromRoster(drawn, shows);
}

std::string nothingToPropose(const Storylines& current) {
    const std::size_t pairs = content::Roster.size() * (content::Roster.size() - 1) / 2;
    if (current.current().size() >= pairs) return "Every pair on the roster already has a storyline.";
    return "Every storyline the cards and the roster suggest has been proposed. Run another card for new angles.";
}

}  // namespace korvax::storyline

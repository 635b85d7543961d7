/*
 * Tests the storyline rules by replaying what a promoter does in one game season. A Season helper
 * feeds a list of steps (cards run, Generate clicks, picks from the lists, ends) to
 * korvax::game::Season in order; it collects each start's and end's refusal and keeps the last
 * proposal. Three tables of cases then check the refusals and listings, the proposals' text as the
 * window shows it, and the chapters of current and finished storylines. Further tests play seeded
 * random seasons to check that no pitch repeats and that the same play gives the same proposals.
 * The last tests check that the rules' state kept in bytes can be put back and plays on
 * identically, and that bytes that are not such a state are refused.
 */
#include "game/season.h"
#include "storyline/kept_state.h"

#include <gtest/gtest.h>

#include "content/federation.h"
#include "support/random_card.h"

#include <map>
#include <ostream>
#include <random>
#include <set>
#include <variant>

using namespace korvax::storyline;
using korvax::card::MatchSlot;
using korvax::card::ShowRun;
using korvax::content::FinishingMoves;
using korvax::content::OtherOutcomes;
using korvax::content::Roster;
using korvax::content::Wrestler;

namespace {

// The finishes the rows use, from the tables, as the card generator books them.
const std::string kNightfall(FinishingMoves[14]), kRivetgun(FinishingMoves[4]), kThundrilBomb(FinishingMoves[10]),
    kLounger(FinishingMoves[6]), kTable(OtherOutcomes[0]), kChair(OtherOutcomes[1]), kDQ(OtherOutcomes[17]);
// Builds the outcome text of an interference, which the rows put where a finish goes: from("JRZ")
// gives "interference from JRZ".
std::string from(const char* wrestler) { return "interference from " + std::string(wrestler); }

// A card whose matches fill slots 1, 2, ... in order; the main event (slot 6) only when six
// are given.
ShowRun card(std::vector<MatchSlot> matches, std::string name = "Korvax Rampage") {
    // The show's name comes first; the matches start empty, so any slot not filled below stays
    // unbooked.
    ShowRun run{std::move(name), {}};
    // Match i goes to slot i+1: card({a, b}) books slots 1 and 2 and leaves the main event empty.
    // An empty MatchSlot {} in the list keeps its slot unbooked too, which is how rows reach slot
    // 5 or 6 alone.
    for (std::size_t i = 0; i < matches.size(); ++i) run.matches[i] = matches[i];
    return run;
}
// A card with only a main event, which makes its winner the man on top.
ShowRun mainEvent(MatchSlot match) {
    // Same default show name as card(), so chapters read "Korvax Rampage" either way.
    ShowRun run{"Korvax Rampage", {}};
    // Index 5 is slot 6, the main event; slots 1 to 5 stay unbooked.
    run.matches[5] = std::move(match);
    return run;
}
// A night on which nothing was booked: it counts, and nothing happens.
ShowRun quiet() { return card({}); }

// What the promoter does, in order: runs a card, clicks Generate, starts a storyline from his
// picks in the lists (a kind, a wrestler, an opponent), or ends one.
struct Generate {};
// The three texts exactly as picked; an empty text stands for no pick, which the rows expect to be
// refused with kNoPick.
struct Picks {
    std::string kind;
    std::string first;
    std::string second;
};
// Position in the current listing, counted from 0; a position with no storyline (such as -1, or 1
// when only one is listed) is refused with "Pick a storyline to end.".
struct End {
    int position;
};
using Step = std::variant<ShowRun, Generate, Picks, End>;

// The season in progress, played as the storyline window plays it.
struct Season {
    // Every Season is built with the same argument, so two Seasons given the same steps draw the
    // same proposals, as TheSameSeedAndPlayGiveTheSameProposals relies on.
    korvax::game::Season game{7};
    // These references are bound in member order, after game is built; game must stay declared
    // above them.
    const History& history = game.history();
    const Storylines& storylines = game.storylines();
    std::vector<std::string> said;  // each start's and end's refusal, empty when done
    // Replaced by each Generate, so after a Generate that found nothing it is empty; tests read an
    // empty value as the tool having run dry.
    std::optional<Proposal> last;

    // Steps run strictly in list order, so where a card sits among picks and Generates decides
    // which nights a storyline or a proposal has seen.
    void play(const std::vector<Step>& steps) {
        for (const auto& step : steps) {
            if (const auto* show = std::get_if<ShowRun>(&step)) {
                // Runs the card as a night of the season; a quiet() card still counts as a night.
                game.showRun(*show);
            } else if (std::holds_alternative<Generate>(step)) {
                // Keeps whatever propose() gives, so only the latest Generate's proposal is ever
                // checked.
                last = game.propose();
            } else if (const auto* picks = std::get_if<Picks>(&step)) {
                // readPicks turns the kind, wrestler and opponent texts into a wanted storyline,
                // or nothing when one is missing or unknown.
                const auto wanted = readPicks(picks->kind, picks->first, picks->second);
                // An unreadable pick is not passed to start at all; kMissingPick is recorded in
                // its place, so refusals still line up one per start.
                said.push_back(wanted ? game.start(*wanted) : std::string(kMissingPick));
            } else {
                // end() gives its refusal text, empty when the storyline was ended.
                said.push_back(game.end(std::get<End>(step).position));
            }
        }
    }
    // The proposal as the window shows it, description then pitch: "Feud: Vexen vs JRZ. Night 2,
    // Korvax Uprising: ...". "(nothing)" appears when the last Generate found nothing.
    std::string shown() const { return last ? describe(last->storyline) + ". " + last->pitch : "(nothing)"; }
};

// Flattens storylines into the window's rows: each headline, then its chapters indented four
// spaces, which is the form every expected current and finished list uses.
std::vector<std::string> listed(const std::vector<StorylineLog>& logs) {
    std::vector<std::string> rows;
    for (const auto& log : logs) {
        rows.push_back(headline(log));
        for (const auto& chapter : log.chapters) rows.push_back("    " + chapter);
    }
    return rows;
}

// The kind texts as the storyline list names them; readPicks gets these, so the spelling matters.
Picks feud(const char* a, const char* b) { return {"Feud", a, b}; }
Picks alliance(const char* a, const char* b) { return {"Alliance", a, b}; }
// A title pursuit takes the chaser first and the man on top second.
Picks pursuit(const char* a, const char* b) { return {"Title pursuit", a, b}; }
// A wrestler the test names, who must be of the roster.
Wrestler named(std::string_view name) {
    const auto found = Wrestler::named(name);
    if (!found) throw std::invalid_argument("no wrestler " + std::string(name));
    return *found;
}
// n Generate clicks in a row, for draining roster ideas before a card is run.
std::vector<Step> generates(int n) { return std::vector<Step>(static_cast<std::size_t>(n), Generate{}); }
// Joins step lists so that clicks and cards can be put in one order.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// ---- Starting and ending, as the promoter may.

namespace {

// One case of starting and ending; each row plays its steps on a fresh Season.
struct RuleCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> refusals;  // what each start and end said; empty: it was done
    std::vector<std::string> current;   // the storylines afterwards, as the window lists them
    // Lets gtest print a failing case by its name.
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

// The refusal expected for a missing kind, wrestler or opponent, and also for a name the roster
// lacks, since readPicks yields nothing for all of these.
const std::string kNoPick = "Pick a wrestler, an opponent and a storyline.";

// In PairTakenInEitherOrder the second start is refused because the pair is taken whatever the
// kind or order; in EndingFreesThePair, End{0} ends the Vexen and JRZ feud, the first one listed,
// so the same pair can start an alliance at once. The pursuit rows show that the man on top must
// be the opponent and a different wrestler the chaser.
const RuleCase kRuleCases[] = {
    {"OneFeud", {feud("Vexen", "JRZ")}, {""}, {"Feud: Vexen vs JRZ (no match yet)"}},
    {"AnAllianceJoinsWithAnd",
     {alliance("Dunmar Aldrecht", "Ulvar Aldrecht")},
     {""},
     {"Alliance: Dunmar Aldrecht and Ulvar Aldrecht (no assist yet)"}},
    {"MissingWrestler", {feud("", "JRZ")}, {kNoPick}, {}},
    {"MissingOpponent", {feud("Vexen", "")}, {kNoPick}, {}},
    {"MissingKind", {Picks{"", "Vexen", "JRZ"}}, {kNoPick}, {}},
    {"UnknownWrestler", {feud("Vexen", "The Gravemill Giant")}, {kNoPick}, {}},
    {"WithHimself", {feud("Vexen", "Vexen")}, {"Vexen cannot have a storyline with himself."}, {}},
    {"PairTakenInEitherOrder",
     {feud("Rulf Querrow", "Edrik Colvane"), alliance("Edrik Colvane", "Rulf Querrow")},
     {"", "Edrik Colvane and Rulf Querrow already have a storyline."},
     {"Feud: Rulf Querrow vs Edrik Colvane (no match yet)"}},
    {"SharingOneWrestlerIsFine",
     {feud("Vexen", "JRZ"), feud("Vexen", "Wrenfold")},
     {"", ""},
     {"Feud: Vexen vs JRZ (no match yet)", "Feud: Vexen vs Wrenfold (no match yet)"}},
    {"APursuitBeforeAnyMainEvent",
     {card({{"Vexen", "JRZ", kNightfall}}), pursuit("JRZ", "Vexen")},
     {"No one has won a main event yet: run a card with a main event first."},
     {}},
    {"APursuitChasesTheManOnTopOnly",
     {mainEvent({"Vexen", "Osmer Halvane", kNightfall}), pursuit("JRZ", "Wrenfold"), pursuit("Vexen", "JRZ"),
      pursuit("JRZ", "Vexen")},
     {"A title pursuit chases the man on top: pick Vexen, who won the last main event, as the opponent.",
      "Vexen is on top, having won the last main event: pick him as the opponent, and another wrestler to chase "
      "him.",
      ""},
     {"Title pursuit: JRZ vs Vexen (no match yet)"}},
    {"EndingFreesThePair",
     {feud("Vexen", "JRZ"), alliance("Wrenfold", "JRZ"), End{0}, alliance("JRZ", "Vexen")},
     {"", "", "", ""},
     {"Alliance: Wrenfold and JRZ (no assist yet)", "Alliance: JRZ and Vexen (no assist yet)"}},
    {"EndingNothing",
     {End{-1}, feud("Vexen", "JRZ"), End{1}},
     {"Pick a storyline to end.", "", "Pick a storyline to end."},
     {"Feud: Vexen vs JRZ (no match yet)"}},
};

// Parameterised over kRuleCases.
class StorylineRules : public ::testing::TestWithParam<RuleCase> {};

// Compares every refusal in order, empty ones included, then the storylines listed afterwards.
TEST_P(StorylineRules, StartAndEndAsThePromoterMay) {
    Season season;
    season.play(GetParam().steps);
    EXPECT_EQ(season.said, GetParam().refusals);
    EXPECT_EQ(listed(season.storylines.current()), GetParam().current);
}

// Names each test after its row; gtest requires these names to be letters, digits and underscores
// only.
INSTANTIATE_TEST_SUITE_P(Cases, StorylineRules, ::testing::ValuesIn(kRuleCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Generate: the angles the cards made, each with the pair's history.

struct ProposalCase {
    const char* name;
    std::vector<Step> steps;  // the last Generate's proposal is the one checked
    std::string expected;     // as the window shows it
    bool prefixOnly = false;  // a roster draw: only how it begins is fixed
    // Lets gtest print a failing case by its name.
    friend void PrintTo(const ProposalCase& c, std::ostream* os) { *os << c.name; }
};

// Each row ends with Generate, and only the last proposal counts. The rows show the order:
// TheMainEventFirstThenDownTheCard expects the slot 3 table over slot 1's interference;
// RosterIdeasNeverBlock clicks Generate 105 times before any card and still gets the card's angle
// first. In AnOfferedPairGetsANewAngleFromANewNight the pair was offered on night 1 yet is offered
// again after night 2. Rows marked prefixOnly expect a roster pitch, since their cards give no
// angle.
const ProposalCase kProposalCases[] = {
    {"InterferenceTellsTheNightTheRecordAndTheLastActBefore",
     {card({{"Vexen", "JRZ", kChair}}, "Korvax Rampage"), card({{"Wrenfold", "Vexen", from("JRZ")}}, "Korvax Uprising"),
      Generate{}},
     "Feud: Vexen vs JRZ. Night 2, Korvax Uprising: JRZ cost Vexen his match against Wrenfold. Vexen wants him in the "
     "ring. Vexen leads 1\u20130. Before that, on night 1, Vexen beat JRZ with a chair."},
    {"TheMainEventFirstThenDownTheCard",
     {card({{"JRZ", "Vexen", from("Ulvar Crowdis")}, {}, {"Olem Pellard", "Wrenfold", kTable}}), Generate{}},
     "Feud: Wrenfold vs Olem Pellard. Night 1, Korvax Rampage: Olem Pellard put Wrenfold through a table. Wrenfold "
     "wants "
     "revenge. Olem Pellard leads 1\u20130."},
    {"RosterIdeasNeverBlockAnAngleTheShowsMake",
     generates(105) + std::vector<Step>{card({{"Dunmar Aldrecht", "Olem Pellard", kDQ}}), Generate{}},
     "Feud: Dunmar Aldrecht vs Olem Pellard. Night 1, Korvax Rampage: Dunmar Aldrecht only beat Olem Pellard by "
     "disqualification. Dunmar Aldrecht wants a clean rematch. Dunmar Aldrecht leads 1\u20130."},
    {"AnOfferedPairGetsANewAngleFromANewNight",
     {card({{"Vexen", "JRZ", kChair}}), Generate{}, card({{"Vexen", "JRZ", kTable}}), Generate{}},
     "Feud: JRZ vs Vexen. Night 2, Korvax Rampage: Vexen put JRZ through a table. JRZ wants revenge. Vexen leads "
     "2\u20130. "
     "Before that, on night 1, Vexen beat JRZ with a chair."},
    {"APairBackFromRestComesWithItsNewAngleHoweverItWasStarted",
     {card({{"Vexen", "JRZ", kChair}}), feud("JRZ", "Vexen"), card({{"JRZ", "Vexen", kDQ}}), End{0}, quiet(), quiet(),
      quiet(), Generate{}},
     "Feud: JRZ vs Vexen. Night 2, Korvax Rampage: JRZ only beat Vexen by disqualification. JRZ wants a clean rematch. "
     "They are level at 1\u20131. Before that, on night 1, Vexen beat JRZ with a chair."},
    {"OnOneNightAFightOutweighsHelp",
     {card({{"Wrenfold", "Vell Brimsby", kChair}, {"Vell Brimsby", "Olem Pellard", from("Wrenfold")}}), Generate{},
      Generate{}},
     "Feud: Vell Brimsby vs Wrenfold. Night 1, Korvax Rampage: Wrenfold beat Vell Brimsby with a chair. Vell Brimsby "
     "wants revenge. Wrenfold leads 1\u20130."},
    {"AStolenFinisherWithTheRecordSinceThen",
     {card({{"Ulvar Crowdis", "Ulvar Aldrecht", kThundrilBomb}}),
      card({{"Garro Thundrel", "Ulvar Crowdis", kNightfall}}), Generate{}},
     "Feud: Garro Thundrel vs Ulvar Crowdis. Night 1, Korvax Rampage: Ulvar Crowdis beat Ulvar Aldrecht with the "
     "Thundril Bomb, Garro Thundrel's own move. Garro Thundrel wants it back. They had not met before then; since "
     "then, Garro Thundrel leads 1\u20130."},
    {"TheLoungerUsedOnAnAldrechtIsHisToAnswer",
     {card({{"Vexen", "Ulvar Aldrecht", kLounger}}), Generate{}},
     "Feud: Ulvar Aldrecht vs Vexen. Night 1, Korvax Rampage: Vexen beat Ulvar Aldrecht with the Aldrecht Lounger, the "
     "Aldrecht family's own move. Ulvar Aldrecht wants it back. Vexen leads 1\u20130."},
    {"HisOwnFinisherIsNoTheft", {card({{"Dunmar Aldrecht", "Vexen", kLounger}}), Generate{}}, "", true},
    {"CountsInWords",
     {card({{"Vexen", "JRZ", kNightfall}, {"JRZ", "Vexen", kNightfall}, {"Vexen", "JRZ", kRivetgun}}), Generate{}},
     "Feud: JRZ vs Vexen. Night 1, Korvax Rampage: Vexen and JRZ have met three times on your cards. JRZ wants a "
     "rematch. Vexen leads 2\u20131."},
    {"APitchNamesTheTurn",
     {card({{"JRZ", "Olem Pellard", from("Vell Brimsby")}}), card({{"Wrenfold", "JRZ", from("Vell Brimsby")}}),
      Generate{}},
     "Feud: JRZ vs Vell Brimsby. Night 2, Korvax Rampage: Vell Brimsby cost JRZ his match against Wrenfold. JRZ wants "
     "him in the ring. They have never met on your cards. Vell Brimsby turned on JRZ, whom he helped on night 1."},
    {"TheSecondMeetingAsksToSettleIt",
     {card({{"Vexen", "JRZ", kNightfall}, {"JRZ", "Vexen", kNightfall}}), Generate{}},
     "Feud: Vexen vs JRZ. Night 1, Korvax Rampage: JRZ and Vexen have met twice on your cards. Time to settle it. "
     "They are level at 1\u20131."},
    {"FromTheFifthMeetingOnItIsTheFinal",
     {card({{"Vexen", "JRZ", kNightfall},
            {"JRZ", "Vexen", kNightfall},
            {"Vexen", "JRZ", kNightfall},
            {"JRZ", "Vexen", kNightfall},
            {"Vexen", "JRZ", kRivetgun}}),
      Generate{}},
     "Feud: JRZ vs Vexen. Night 1, Korvax Rampage: Vexen and JRZ have met five times on your cards. Book the final: "
     "one last match between them. Vexen leads 3\u20132."},
    {"AManWhoHasNeverWonWantsOneWin",
     {card({{"Vexen", "JRZ", kNightfall}, {"Vexen", "JRZ", kNightfall}, {"Vexen", "JRZ", kRivetgun}}), Generate{}},
     "Feud: JRZ vs Vexen. Night 1, Korvax Rampage: JRZ has never beaten Vexen in three tries. He wants one win. "
     "Vexen leads 3\u20130."},
    {"NoCountGrowsForEver",
     {card({{"Vexen", "JRZ", kNightfall},
            {"JRZ", "Vexen", kNightfall},
            {"Vexen", "JRZ", kNightfall},
            {"JRZ", "Vexen", kNightfall},
            {"Vexen", "JRZ", kNightfall},
            {"JRZ", "Vexen", kNightfall}}),
      card({{"Vexen", "JRZ", kNightfall},
            {"JRZ", "Vexen", kNightfall},
            {"Vexen", "JRZ", kNightfall},
            {"JRZ", "Vexen", kNightfall},
            {"Vexen", "JRZ", kNightfall}}),
      Generate{}},
     "Feud: JRZ vs Vexen. Night 2, Korvax Rampage: Vexen and JRZ have met more than ten times on your cards. Book the "
     "final: one last match between them. Vexen leads 6\u20135."},
    {"AChaserOfTheManOnTopWithAClaimBeyondOneWin",
     {card({{"JRZ", "Fenn Quistor", kRivetgun}}),
      card({{}, {}, {}, {}, {"JRZ", "Olem Pellard", kNightfall}, {"Vexen", "Wrenfold", kNightfall}}), Generate{}},
     "Title pursuit: JRZ vs Vexen. Night 2, Korvax Rampage: Vexen won the main event. JRZ won the match before it and "
     "wants the spot at the top. They have never met on your cards."},
    {"OneWinIsNoClaimToTheTop",
     {card({{}, {}, {}, {}, {"JRZ", "Olem Pellard", kNightfall}, {"Vexen", "Wrenfold", kNightfall}}), Generate{}},
     "",
     true},
    {"APursuitOfAManNoLongerOnTopIsNotOffered",
     {card({{}, {}, {}, {}, {"JRZ", "Olem Pellard", kNightfall}, {"Vexen", "Wrenfold", kNightfall}}),
      mainEvent({"Wrenfold", "Osmer Halvane", kNightfall}), Generate{}},
     "",
     true},
    {"OwnInterferenceIsNoEvent", {card({{"JRZ", "Vexen", from("JRZ")}}), Generate{}}, "", true},
    {"BeforeAnyCardTheRosterSaysSo", {Generate{}}, "", true},
};

// Parameterised over kProposalCases.
class Proposals : public ::testing::TestWithParam<ProposalCase> {};

// Every row must end with some proposal; prefixOnly rows only check that "From the roster: "
// appears in the pitch, because which roster pair is drawn is not fixed.
TEST_P(Proposals, TellWhatHappenedAndTheHistoryOfThePair) {
    Season season;
    season.play(GetParam().steps);
    ASSERT_TRUE(season.last.has_value());
    if (GetParam().prefixOnly)
        EXPECT_NE(season.last->pitch.find("From the roster: "), std::string::npos) << season.shown();
    else EXPECT_EQ(season.shown(), GetParam().expected);
}

// Names each test after its row.
INSTANTIATE_TEST_SUITE_P(Cases, Proposals, ::testing::ValuesIn(kProposalCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Chapters, turns and scores, night by night, and the finished storylines.

struct ChapterCase {
    // One case of chapters; current and finished are compared as listed() flattens them.
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> current;
    std::vector<std::string> finished;
    // Lets gtest print a failing case by its name.
    friend void PrintTo(const ChapterCase& c, std::ostream* os) { *os << c.name; }
};

// Quiet nights count toward night numbers: in AFeudScoresAndTurnsHot the interference card is
// night 3 because night 2 was quiet, and its last card, named "", gives a chapter that reads
// "Night 4:" with no show name. Only matches between the pair become chapters, as the main event
// pursuit rows show.
const ChapterCase kChapterCases[] = {
    {"AFeudScoresAndTurnsHot",
     {feud("Vexen", "JRZ"), card({{"Vexen", "JRZ", kNightfall}}), quiet(),
      card({{"Olem Pellard", "Vexen", from("JRZ")}}), card({{"JRZ", "Vexen", kDQ}}, "")},
     {"Feud: Vexen vs JRZ (level at 1\u20131; hot: book the deciding match)",
      "    Night 1, Korvax Rampage: Vexen def JRZ by the Nightfall",
      "    Night 3, Korvax Rampage: JRZ cost Vexen his match against Olem Pellard", "    Night 4: JRZ def Vexen by DQ"},
     {}},
    {"AnAllyTurningOnHisPartnerIsABetrayal",
     {alliance("Wrenfold", "Vell Brimsby"), card({{"Vell Brimsby", "Olem Pellard", from("Wrenfold")}}),
      card({{"Olem Pellard", "Vell Brimsby", from("Wrenfold")}})},
     {"Alliance: Wrenfold and Vell Brimsby (broken on night 2: Wrenfold cost Vell Brimsby his match against Olem "
      "Pellard)",
      "    Night 1, Korvax Rampage: Wrenfold helped Vell Brimsby beat Olem Pellard",
      "    Night 2, Korvax Rampage: Betrayal: Wrenfold cost his partner Vell Brimsby his match against Olem Pellard"},
     {}},
    {"APursuitTurnsWithTheMainEvents",
     {mainEvent({"Vexen", "Osmer Halvane", kNightfall}), pursuit("JRZ", "Vexen"),
      mainEvent({"Wrenfold", "Vexen", kRivetgun}), mainEvent({"JRZ", "Olem Pellard", kNightfall}),
      mainEvent({"JRZ", "Vexen", kChair})},
     {"Title pursuit: JRZ vs Vexen (no match yet; over: Wrenfold is on top now)",
      "    Night 2, Korvax Rampage: Vexen lost the main event to Wrenfold"},
     {}},
    {"APursuitIsOverWhenAnotherManTakesTheTop",
     {mainEvent({"Vexen", "Osmer Halvane", kNightfall}), pursuit("JRZ", "Vexen"),
      mainEvent({"Wrenfold", "Olem Pellard", kNightfall}), mainEvent({"JRZ", "Vexen", kNightfall})},
     {"Title pursuit: JRZ vs Vexen (no match yet; over: Wrenfold is on top now)",
      "    Night 2, Korvax Rampage: Wrenfold won the main event and is on top now"},
     {}},
    {"APursuitWonByTheChaser",
     {mainEvent({"Vexen", "Osmer Halvane", kNightfall}), pursuit("JRZ", "Vexen"),
      mainEvent({"Vexen", "Olem Pellard", kNightfall}), mainEvent({"JRZ", "Vexen", kChair}),
      mainEvent({"Wrenfold", "JRZ", kNightfall})},
     {"Title pursuit: JRZ vs Vexen (JRZ leads 1\u20130; won: JRZ took the top spot on night 3)",
      "    Night 3, Korvax Rampage: JRZ beat Vexen in the main event and takes the top spot"},
     {}},
    {"AHotFeudIsDecidedByTheNextMeeting",
     {feud("Vexen", "JRZ"), card({{"Vexen", "JRZ", kNightfall}}), card({{"Vexen", "JRZ", kNightfall}}),
      card({{"JRZ", "Vexen", kChair}}), card({{"Vexen", "JRZ", kRivetgun}}), card({{"JRZ", "Vexen", kNightfall}}),
      End{0}},
     {},
     {"Feud: Vexen vs JRZ (decided: Vexen won it, 3\u20131; ended after night 5)",
      "    Night 1, Korvax Rampage: Vexen def JRZ by the Nightfall",
      "    Night 2, Korvax Rampage: Vexen def JRZ by the Nightfall",
      "    Night 3, Korvax Rampage: JRZ def Vexen by use of a chair",
      "    Night 4, Korvax Rampage: Vexen won the deciding match against JRZ",
      "    Night 5, Korvax Rampage: JRZ def Vexen by the Nightfall"}},
    {"ADecidingMatchWonFromBehindSaysSo",
     {feud("Vexen", "JRZ"), card({{"Vexen", "JRZ", kNightfall}}), card({{"Vexen", "JRZ", kNightfall}}),
      card({{"Vexen", "JRZ", kChair}}), card({{"JRZ", "Vexen", kRivetgun}})},
     {"Feud: Vexen vs JRZ (decided: JRZ won the deciding match; Vexen leads 3\u20131)",
      "    Night 1, Korvax Rampage: Vexen def JRZ by the Nightfall",
      "    Night 2, Korvax Rampage: Vexen def JRZ by the Nightfall",
      "    Night 3, Korvax Rampage: Vexen def JRZ by use of a chair",
      "    Night 4, Korvax Rampage: JRZ won the deciding match against Vexen"},
     {}},
    {"OneMansHelpIsHis",
     {alliance("Wrenfold", "Vell Brimsby"), card({{"Vell Brimsby", "Olem Pellard", from("Wrenfold")}})},
     {"Alliance: Wrenfold and Vell Brimsby (Wrenfold has backed Vell Brimsby up once)",
      "    Night 1, Korvax Rampage: Wrenfold helped Vell Brimsby beat Olem Pellard"},
     {}},
    {"AChairBetweenPartnersBreaksTheAlliance",
     {alliance("Wrenfold", "Vell Brimsby"), card({{"Vell Brimsby", "Olem Pellard", from("Wrenfold")}}),
      card({{"Wrenfold", "Vell Brimsby", kChair}})},
     {"Alliance: Wrenfold and Vell Brimsby (broken on night 2: Wrenfold beat Vell Brimsby with a chair)",
      "    Night 1, Korvax Rampage: Wrenfold helped Vell Brimsby beat Olem Pellard",
      "    Night 2, Korvax Rampage: Betrayal: Wrenfold def Vell Brimsby by use of a chair"},
     {}},
    {"HelpAfterABetrayalIsAReunion",
     {alliance("Wrenfold", "Vell Brimsby"), card({{"Vell Brimsby", "Olem Pellard", from("Wrenfold")}}),
      card({{"Wrenfold", "Vell Brimsby", kChair}}), card({{"Wrenfold", "JRZ", from("Vell Brimsby")}})},
     {"Alliance: Wrenfold and Vell Brimsby (Wrenfold has backed Vell Brimsby up once, and Vell Brimsby has backed "
      "Wrenfold up once)",
      "    Night 1, Korvax Rampage: Wrenfold helped Vell Brimsby beat Olem Pellard",
      "    Night 2, Korvax Rampage: Betrayal: Wrenfold def Vell Brimsby by use of a chair",
      "    Night 3, Korvax Rampage: Reunion: Vell Brimsby helped Wrenfold beat JRZ"},
     {}},
    {"AStorylineWithoutAChapterForFiveShowsIsCold",
     {card({{"Vexen", "JRZ", kNightfall}}), feud("Vexen", "JRZ"), quiet(), quiet(), quiet(), quiet(), quiet()},
     {"Feud: Vexen vs JRZ (no match yet; cold: no match in five shows)"},
     {}},
    {"EndingKeepsTheChaptersAmongTheFinished",
     {feud("Vexen", "JRZ"), card({{"Vexen", "JRZ", kNightfall}}), End{0}, quiet(), quiet(), quiet(),
      feud("JRZ", "Vexen"), card({{"JRZ", "Vexen", kChair}})},
     {"Feud: JRZ vs Vexen (JRZ leads 1\u20130)", "    Night 5, Korvax Rampage: JRZ def Vexen by use of a chair"},
     {"Feud: Vexen vs JRZ (Vexen won it, 1\u20130; ended after night 1)",
      "    Night 1, Korvax Rampage: Vexen def JRZ by the Nightfall"}},
    {"HisOwnInterferenceIsNoFinish",
     {feud("Vexen", "JRZ"), card({{"JRZ", "Vexen", from("JRZ")}, {"Wrenfold", "Olem Pellard", from("Vexen")}})},
     {"Feud: Vexen vs JRZ (JRZ leads 1\u20130)", "    Night 1, Korvax Rampage: JRZ def Vexen"},
     {}},
};

// Parameterised over kChapterCases.
class Chapters : public ::testing::TestWithParam<ChapterCase> {};

// The chapter rows' starts and ends must all succeed: every refusal is empty.
TEST_P(Chapters, TellEachNightTheTurnsAndTheScore) {
    Season season;
    season.play(GetParam().steps);
    for (const auto& refusal : season.said) EXPECT_EQ(refusal, "");
    EXPECT_EQ(listed(season.storylines.current()), GetParam().current);
    EXPECT_EQ(listed(season.storylines.finished()), GetParam().finished);
}

// Names each test after its row.
INSTANTIATE_TEST_SUITE_P(Cases, Chapters, ::testing::ValuesIn(kChapterCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

// When a storyline began and why, and the pair's whole record where its own score, counted from
// its start, differs.
TEST(Storylines, SayWhenAndWhyTheyBeganAndTheRecordAllTold) {
    // Builds a storyline from a proposal and one from picks after the same night, so that their
    // since lines differ.
    Season season;
    season.play({card({{"Vexen", "JRZ", kChair}}), Generate{}});
    // Starting with StartedFrom::Proposal makes the storyline remember the act it grew from, which
    // sinceLine then tells.
    ASSERT_EQ(season.game.start(season.last->storyline, korvax::game::StartedFrom::Proposal), "");
    // This feud is picked after night 1; its match is night 2.
    season.play({feud("Wrenfold", "Olem Pellard"), card({{"Olem Pellard", "Wrenfold", kNightfall}})});
    const auto& logs = season.storylines.current();
    // Two storylines: the proposed feud first, then the picked one.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(
        sinceLine(logs[0], season.history),
        "Since night 1: Vexen beat JRZ with a chair. Its score counts from then; all told, Vexen leads 1\u20130.");
    // A picked storyline with no act behind it says only when it began.
    EXPECT_EQ(sinceLine(logs[1], season.history), "Since night 1.");
    // A JRZ win makes the pair's whole record 1 to 1, which the since line must now say.
    season.play({card({{"JRZ", "Vexen", kNightfall}})});
    EXPECT_EQ(sinceLine(logs[0], season.history),
              "Since night 1: Vexen beat JRZ with a chair. Its score counts from then; all told, they are level at "
              "1\u20131.");
    // A feud picked before any night is run began with the season.
    Season fresh;
    fresh.play({feud("Vexen", "JRZ")});
    EXPECT_EQ(sinceLine(fresh.storylines.current()[0], fresh.history), "Since the season began.");
    // A pair back for another run says which.
    fresh.play({End{0}, quiet(), alliance("JRZ", "Vexen"), End{0}, quiet(), feud("JRZ", "Vexen")});
    EXPECT_EQ(sinceLine(fresh.storylines.current()[0], fresh.history), "Since night 2 (their third storyline).");
}

// Over sixty nights with a Generate after each, no pitch is made twice, word for word, and the
// endings vary: no one wording makes most of them.
TEST(Storylines, ASixtyNightSeasonPitchesNothingTwice) {
    Season season;
    // A fixed seed, so the sixty random cards are the same on every run.
    std::mt19937 engine(60);
    std::set<std::string> pitched;
    std::map<std::string, int> endings;
    int pitches = 0;
    for (int night = 0; night < 60; ++night) {
        // Each night is one random card, then two Generate clicks.
        for (const Step& step : std::vector<Step>{randomCard(engine), Generate{}, Generate{}}) {
            season.play({step});
            // Only Generate steps that gave a proposal are counted and checked.
            if (!std::holds_alternative<Generate>(step) || !season.last) continue;
            ++pitches;
            // insert reports false when the shown text was already there: a pitch made twice.
            EXPECT_TRUE(pitched.insert(season.shown()).second) << season.shown();
            // The sentence that says what the pair wants: the angle's second one.
            const std::string& pitch = season.last->pitch;
            // The first ": " ends the pitch's lead-in ("Night 2, Korvax Rampage: ..."); the next
            // ". " after it ends the first sentence, so the second sentence starts two characters
            // later.
            const auto first = pitch.find(". ", pitch.find(": "));
            // A pitch of one sentence has no wording to count.
            if (first == std::string::npos) continue;
            // Takes the second sentence up to its full stop: from "... a table. Wrenfold wants
            // revenge. ..." it keeps "Wrenfold wants revenge".
            std::string ending = pitch.substr(first + 2, pitch.find('.', first + 2) - first - 2);
            // Each roster name becomes X, so "Wrenfold wants revenge" and "JRZ wants revenge"
            // count as the one wording "X wants revenge".
            for (const auto name : Roster)  // the wording, whoever it names
                for (auto at = ending.find(name); at != std::string::npos; at = ending.find(name))
                    ending.replace(at, name.size(), "X");
            ++endings[ending];
        }
    }
    // More pitches than nights over the whole season.
    ASSERT_GT(pitches, 60);
    // Each wording makes under a quarter of the pitches: with 100 pitches, each must be used fewer
    // than 25 times.
    for (const auto& [ending, count] : endings) EXPECT_LT(count, pitches / 4) << ending;
}

// A pairing from the roster recalls the pair's last act, not their first.
TEST(Storylines, ARosterPitchRecallsThePairsLastAct) {
    // The pair's angle must be spent, and the pair rested, before the roster may pitch Vexen and
    // JRZ.
    Season season;
    // Help on night 1, a chair on night 2; the angle of that spent by a storyline started and
    // ended, so that the roster may pitch the pair once they have rested.
    season.play({card({{"JRZ", "Wrenfold", from("Vexen")}}), card({{"Vexen", "JRZ", kChair}}), feud("JRZ", "Vexen"),
                 End{0}, quiet(), quiet(), quiet()});
    std::string pitch;
    // Clicks up to 500 times until the roster pitches Vexen and JRZ, named in either order.
    for (int click = 0; click < 500 && pitch.empty(); ++click) {
        season.play({Generate{}});
        // Stops once the tool runs dry.
        if (!season.last) break;
        const std::string shown = season.shown();
        if (shown.find("From the roster: ") != std::string::npos &&
            (shown.find("Vexen and JRZ") != std::string::npos || shown.find("JRZ and Vexen") != std::string::npos))
            pitch = shown;
    }
    ASSERT_FALSE(pitch.empty()) << "the roster never pitched Vexen and JRZ";
    // The pitch must recall night 2's chair, the pair's last act, and not night 1's help.
    EXPECT_NE(pitch.find("Last, on night 2, Vexen beat JRZ with a chair."), std::string::npos) << pitch;
}

// ---- What a night leaves in a pair's record: the act a later pitch recalls ("Last, on night
// 1, ...").

TEST(PairRecords, KeepWhatEachFinishDidToWhom) {
    // Each case is one match, the pair whose record is read, and the act that record must hold.
    const struct {
        MatchSlot match;
        const char* a;
        const char* b;
        const char* act;
    } cases[] = {
        {{"Vexen", "Wrenfold", from("JRZ")}, "JRZ", "Wrenfold", "JRZ cost Wrenfold his match against Vexen"},
        {{"Vexen", "Wrenfold", from("JRZ")}, "JRZ", "Vexen", "JRZ helped Vexen beat Wrenfold"},
        {{"Vexen", "Wrenfold", kChair}, "Wrenfold", "Vexen", "Vexen beat Wrenfold with a chair"},
        {{"Vexen", "Wrenfold", kTable}, "Vexen", "Wrenfold", "Vexen put Wrenfold through a table"},
        {{"Vexen", "Wrenfold", kDQ}, "Vexen", "Wrenfold", "Wrenfold was disqualified against Vexen"},
        {{"Vexen", "Wrenfold", kLounger},
         "Dunmar Aldrecht",
         "Vexen",
         "Vexen beat Wrenfold with the Aldrecht Lounger, the Aldrecht family's own move"},
    };
    for (const auto& c : cases) {
        // A fresh history for each case, so the record holds only that match's act.
        History history;
        // readNight turns the one-match card into the night that History takes.
        history.addNight(readNight(card({c.match})));
        // In the Lounger case the pair read is Dunmar Aldrecht and Vexen, though Dunmar Aldrecht
        // was not in the match: the move's family is on the record.
        const PairRecord& record = history.record(named(c.a), named(c.b));
        ASSERT_EQ(record.acts.size(), 1u) << c.act;
        EXPECT_EQ(record.acts.back().text, c.act);
        // The first night added to a history is night 1.
        EXPECT_EQ(record.acts.back().night, 1u) << c.act;
    }
}

// The winner of the match before the main event chases its winner: not when he won both.
TEST(PairRecords, NoOneChasesHimself) {
    // Vexen wins both slot 5 and the main event, so the winner of the match before the main event
    // is the man on top himself.
    Season season;
    season.play({card({{"Olem Pellard", "JRZ", kNightfall},
                       {"Ulvar Crowdis", "Wrenfold", kNightfall},
                       {"Osmer Halvane", "Edrik Colvane", kNightfall},
                       {"Rulf Querrow", "Garro Thundrel", kNightfall},
                       {"Vexen", "Fenn Quistor", kNightfall},
                       {"Vexen", "Vell Brimsby", kNightfall}})});
    // Visits every pair of roster wrestlers once, a before b; latestAngle gives null for a pair
    // with no angle.
    for (std::size_t a = 0; a < korvax::content::kWrestlers; ++a)
        for (std::size_t b = a + 1; b < korvax::content::kWrestlers; ++b)
            if (const auto* angle = season.history.latestAngle(Wrestler::at(a), Wrestler::at(b))) {
                EXPECT_NE(angle->storyline.first, angle->storyline.second) << describe(angle->storyline);
            }
    // Clicks until the tool runs dry, or 500 times at most, checking each proposal.
    for (int click = 0; click < 500; ++click) {
        season.play({Generate{}});
        if (!season.last) break;
        EXPECT_NE(season.last->storyline.first, season.last->storyline.second) << season.shown();
    }
    // Fails if 500 clicks did not drain every proposal.
    EXPECT_FALSE(season.last.has_value());  // the roster ran dry
}

// ---- A season of random cards, Generate clicked between them.

// No proposal comes twice; the roster teams up no enemies and sets no partners against each
// other; its pursuits are of many chasers; when nothing is left, the tool says so and the next
// card's angles come again.
TEST(ProposalSeason, NeverRepeatsNeverContradictsTheShowsAndRunsDryTruthfully) {
    // A fixed seed, so the random cards are the same on every run.
    std::mt19937 engine(11);
    Season season;
    std::set<std::string> seen;
    std::set<std::string> chasers;
    int dry = 0;
    for (int night = 0; night < 60; ++night) {
        season.play({randomCard(engine)});
        // Up to 12 clicks a night; a dry click ends that night's clicking.
        for (int click = 0; click < 12; ++click) {
            season.play({Generate{}});
            if (!season.last) {
                ++dry;
                break;
            }
            const auto& proposal = *season.last;
            // A proposal shown twice in the whole season fails here.
            EXPECT_TRUE(seen.insert(season.shown()).second) << "twice: " << season.shown();
            // Only roster pitches are checked against the pair's record; the cards' own angles may
            // pit partners or join enemies.
            if (!proposal.pitch.starts_with(kFromTheRoster)) continue;
            const PairRecord& record = season.history.record(proposal.storyline.first, proposal.storyline.second);
            // The roster never teams up a pair on record as enemies.
            if (proposal.storyline.kind == StorylineKind::Alliance) {
                EXPECT_FALSE(record.enemies) << season.shown();
            }
            // Nor pits a pair on record as partners against each other.
            if (proposal.storyline.kind == StorylineKind::Feud) {
                EXPECT_FALSE(record.partners) << season.shown();
            }
            if (proposal.storyline.kind == StorylineKind::TitlePursuit) {
                // The man on top is chased, never the chaser, and the pitch names each as such.
                const auto& [kind, chaser, top] = proposal.storyline;
                // The man chased must be the one the history has on top at that moment.
                EXPECT_EQ(top, season.history.manOnTop()) << season.shown();
                EXPECT_TRUE(proposal.pitch.starts_with(std::string(kFromTheRoster) + nameOf(top) +
                                                       " won the last main event. " + nameOf(chaser) +
                                                       " wants his spot at the top."))
                    << season.shown();
                // Collects distinct chasers, to check that roster pursuits are not always of the
                // same man.
                chasers.insert(nameOf(chaser));
            }
        }
    }
    // At least five different wrestlers chased the top over the season.
    EXPECT_GE(chasers.size(), 5u);
    // Drained: every roster pairing offered; a card with an angle brings Generate back.
    while (season.game.propose()) {
    }
    // With both the cards' angles and the roster's pairings spent, the tool must say this exact
    // text.
    EXPECT_EQ(nothingToPropose(season.storylines),
              "Nothing new to propose: every angle from your cards and every pairing on the roster has been offered. "
              "New angles come from what happens on your next cards.");
    // A card with a new angle makes Generate give something again.
    season.play({card({{"Vexen", "JRZ", kChair}}), Generate{}});
    ASSERT_TRUE(season.last.has_value());
    // The man beaten with the chair is named first, as in the other rows.
    EXPECT_EQ(describe(season.last->storyline), "Feud: JRZ vs Vexen");
}

// Two seasons built the same and played the same must draw the same last proposal.
TEST(ProposalSeason, TheSameSeedAndPlayGiveTheSameProposals) {
    // Each call builds a Season from scratch: three clicks, a card, five more.
    auto draw = [] {
        Season season;
        season.play(generates(3) + std::vector<Step>{card({{"Vexen", "JRZ", kChair}})} + generates(5));
        return season.shown();
    };
    EXPECT_EQ(draw(), draw());
}

// ---- The rules' state kept in bytes, as a season file keeps it between launches.

namespace {

// The rules alone through a random season: a card a night, a proposal after each, some started,
// the oldest storyline ended when there are many. What they said is kept to compare.
struct RulesAtPlay {
    // The generator is built with the seed, which RulesAtPlay is given.
    explicit RulesAtPlay(std::uint32_t seed) : proposals(seed) {}

    // The history, storylines and proposal generator that keptState keeps and restoreState fills.
    History history;
    Storylines storylines;
    ProposalGenerator proposals;
    // Text of each proposal and each end, kept for comparing; it is not part of the kept state.
    std::vector<std::string> said;

    // One night of the rules: the card goes into history first, then the storylines read the night
    // against the updated history.
    void night(std::mt19937& engine) {
        const Night night = readNight(randomCard(engine));
        history.addNight(night);
        storylines.addNight(night, history);
        // A night may bring no proposal at all.
        if (const auto proposal = proposals.next(history, storylines)) {
            said.push_back(describe(proposal->storyline) + ". " + proposal->pitch);
            // About one proposal in three is started, and the generator learns of it only when
            // start gave no refusal. This draw consumes the engine too, so runs to be compared
            // must share its state.
            if (engine() % 3 == 0 && storylines.start(proposal->storyline, history).empty())
                proposals.started(proposal->storyline, history);
        }
        // With more than four current storylines, the oldest, listed first, is ended and its reply
        // kept.
        if (storylines.current().size() > 4) said.push_back("ended: " + storylines.end(0, history));
    }
    // Everything the rules show: what was said, then each current and each finished storyline with
    // its headline, since line and chapters.
    std::vector<std::string> shown() const {
        std::vector<std::string> lines = said;
        for (const auto* logs : {&storylines.current(), &storylines.finished()})
            for (const auto& log : *logs) {
                lines.push_back(headline(log) + " / " + sinceLine(log, history));
                lines.insert(lines.end(), log.chapters.begin(), log.chapters.end());
            }
        return lines;
    }
    // The rules' whole state as bytes.
    std::string kept() const { return keptState(history, storylines, proposals); }
    // Returns false when the bytes are refused.
    bool restore(std::string_view bytes) { return restoreState(bytes, history, storylines, proposals); }
};

}  // namespace

TEST(KeptState, PutBackPlaysOnAsTheRulesThatKeptIt) {
    // Fixed seeds, so the season before keeping is the same each run.
    std::mt19937 engine(5);
    RulesAtPlay before(3);
    for (int night = 0; night < 150; ++night) before.night(engine);
    // Checks that the kept state includes finished storylines, not only current ones.
    ASSERT_FALSE(before.storylines.finished().empty());
    const std::string bytes = before.kept();

    RulesAtPlay after(99);  // the state brings its own proposals' course
    // Built with another seed, so a match afterwards shows that the generator's course came from
    // the bytes.
    ASSERT_TRUE(after.restore(bytes));
    // Keeping the restored state gives the same bytes back.
    EXPECT_EQ(after.kept(), bytes);
    // said is not in the state, so it is copied to let shown() compare the rest.
    after.said = before.said;
    EXPECT_EQ(after.shown(), before.shown());
    // A copy of the engine, so both sides get the same random cards and the same start draws.
    std::mt19937 same = engine;
    // Sixty more nights on each side must say and show exactly the same.
    for (int night = 0; night < 60; ++night) {
        before.night(engine);
        after.night(same);
    }
    EXPECT_EQ(after.shown(), before.shown());
}

TEST(KeptState, BytesThatAreNotSuchAStateAreRefused) {
    // Fixed seeds, so the kept bytes are the same each run.
    std::mt19937 engine(8);
    RulesAtPlay rules(3);
    for (int night = 0; night < 40; ++night) rules.night(engine);
    const std::string bytes = rules.kept();
    // Probes about 300 positions at most: with 6000 bytes the step is 20; below 300 bytes the step
    // is 1, never 0.
    const std::size_t step = std::max<std::size_t>(1, bytes.size() / 300);
    // Each cut from 0 bytes upward is a proper prefix, and each must be refused.
    for (std::size_t cut = 0; cut < bytes.size(); cut += step) {
        RulesAtPlay other(3);
        EXPECT_FALSE(other.restore(std::string_view(bytes).substr(0, cut))) << "cut to " << cut;
    }
    RulesAtPlay longer(3);
    // One byte too many is refused as well.
    EXPECT_FALSE(longer.restore(bytes + '\0'));
    // A byte changed anywhere is refused, or taken for exactly the state those bytes say.
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        std::string changed = bytes;
        // XOR with a nonzero mask always changes the byte.
        changed[at] = static_cast<char>(changed[at] ^ 0x5a);
        RulesAtPlay other(3);
        // An accepted change must be kept back as exactly those bytes, so a restore never reads
        // into a state other than the one the bytes give.
        if (other.restore(changed)) {
            EXPECT_EQ(other.kept(), changed) << "changed at " << at;
        }
    }
}

#include "storyline/proposals.h"
#include "storyline/storylines.h"

#include <gtest/gtest.h>

#include "content/federation.h"

#include <map>
#include <ostream>
#include <set>

using namespace korvax::storyline;

namespace {

// A step is a start (kind, first, second) or, with an empty kind and a position, an end.
struct Step {
    Storyline start;
    int end = -1;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> refusals;  // what each step said; empty: it was done
    std::vector<std::string> current;   // the storylines afterwards, as the window lists them
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

Step start(const char* kind, const char* first, const char* second) { return {{kind, first, second}}; }
Step end(int position) { return {{}, position}; }

const char* kNoPick = "Pick a wrestler, an opponent and a storyline.";

const Case kCases[] = {
    {"OneFeud", {start("Feud", "Vexen", "JRZ")}, {""}, {"Feud: Vexen vs JRZ"}},
    {"AnAllianceJoinsWithAnd", {start("Alliance", "Dunmar Aldrecht", "Ulvar Aldrecht")}, {""},
     {"Alliance: Dunmar Aldrecht and Ulvar Aldrecht"}},
    {"MissingWrestler", {start("Feud", "", "JRZ")}, {kNoPick}, {}},
    {"MissingOpponent", {start("Feud", "Vexen", "")}, {kNoPick}, {}},
    {"MissingKind", {start("", "Vexen", "JRZ")}, {kNoPick}, {}},
    {"WithHimself", {start("Feud", "Vexen", "Vexen")}, {"Vexen cannot have a storyline with himself."}, {}},
    {"PairTaken",
     {start("Feud", "Rulf Querrow", "Edrik Colvane"), start("Alliance", "Rulf Querrow", "Edrik Colvane")},
     {"", "Rulf Querrow and Edrik Colvane already have a storyline."},
     {"Feud: Rulf Querrow vs Edrik Colvane"}},
    {"PairTakenInTheOtherOrder",
     {start("Feud", "Rulf Querrow", "Edrik Colvane"), start("Title pursuit", "Edrik Colvane", "Rulf Querrow")},
     {"", "Edrik Colvane and Rulf Querrow already have a storyline."},
     {"Feud: Rulf Querrow vs Edrik Colvane"}},
    {"SharingOneWrestlerIsFine",
     {start("Feud", "Vexen", "JRZ"), start("Feud", "Vexen", "Wrenfold")}, {"", ""},
     {"Feud: Vexen vs JRZ", "Feud: Vexen vs Wrenfold"}},
    {"EndingFreesThePair",
     {start("Feud", "Vexen", "JRZ"), start("Alliance", "Wrenfold", "JRZ"), end(0), start("Title pursuit", "JRZ", "Vexen")},
     {"", "", "", ""},
     {"Alliance: Wrenfold and JRZ", "Title pursuit: JRZ vs Vexen"}},
    {"EndingNothing", {end(-1), start("Feud", "Vexen", "JRZ"), end(1)},
     {"Pick a storyline to end.", "", "Pick a storyline to end."}, {"Feud: Vexen vs JRZ"}},
};

class StorylineRules : public ::testing::TestWithParam<Case> {};

TEST_P(StorylineRules, StartAndEndAsThePromoterMay) {
    Storylines storylines;
    std::vector<std::string> said;
    for (const auto& step : GetParam().steps)
        said.push_back(step.start.kind.empty() && step.start.first.empty() ? storylines.end(step.end)
                                                                          : storylines.start(step.start));
    EXPECT_EQ(said, GetParam().refusals);
    std::vector<std::string> listed;
    for (const auto& storyline : storylines.current()) listed.push_back(describe(storyline));
    EXPECT_EQ(listed, GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(Cases, StorylineRules, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

// ---- Proposals from the shows run.

namespace {

using korvax::card::MatchSlot;
using korvax::card::RunCard;
using korvax::content::FinishingMoves;
using korvax::content::OtherOutcomes;
using korvax::content::Roster;

// The finishes the rows use, from the tables, as the card generator books them.
const std::string kNightfall(FinishingMoves[14]), kRivetgun(FinishingMoves[4]), kLounger(FinishingMoves[6]),
    kThundrilBomb(FinishingMoves[10]), kBockbuster(FinishingMoves[11]), kTable(OtherOutcomes[0]),
    kChair(OtherOutcomes[1]), kDQ(OtherOutcomes[17]);
std::string interferenceFrom(const char* wrestler) { return "interference from " + std::string(wrestler); }

// A card whose matches fill slots 1, 2, ... in order; the main event (slot 6) only when six
// are given.
RunCard card(std::vector<MatchSlot> matches, std::string name = "Korvax Rampage") {
    RunCard run{std::move(name), {}};
    for (std::size_t i = 0; i < matches.size(); ++i) run.matches[i] = matches[i];
    return run;
}

std::vector<std::string> described(const std::vector<Proposal>& proposals) {
    std::vector<std::string> names;
    for (const auto& proposal : proposals) names.push_back(describe(proposal.storyline));
    return names;
}

struct ProposalCase {
    const char* name;
    std::vector<RunCard> shows;        // oldest first
    std::vector<Storyline> current;    // storylines running already
    std::vector<std::string> expected; // describe() of each proposal, best first
    friend void PrintTo(const ProposalCase& c, std::ostream* os) { *os << c.name; }
};

const std::vector<MatchSlot> kFullCard{{"Vexen", "JRZ", kNightfall},          {"Wrenfold", "Olem Pellard", kRivetgun},
                                       {"Fenn Quistor", "Rulf Querrow", kNightfall}, {},
                                       {"Vexen", "Wrenfold", kNightfall},    {"Tavrik Brannoch", "Edrik Colvane", kRivetgun}};

const ProposalCase kProposalCases[] = {
    {"NoShowsNoProposals", {}, {}, {}},
    {"ACleanFinishSuggestsNothing", {card({{"Vexen", "JRZ", kNightfall}})}, {}, {}},
    {"InterferenceCostsTheLoserAndMayJoinTheWinner", {card({{"JRZ", "Vexen", interferenceFrom("Ulvar Crowdis")}})}, {},
     {"Feud: Vexen vs Ulvar Crowdis", "Alliance: JRZ and Ulvar Crowdis"}},
    {"InterferenceByOneOfThePairSuggestsNothing", {card({{"JRZ", "Vexen", interferenceFrom("JRZ")}})}, {}, {}},
    {"AChairOrATableAsksForRevenge", {card({{"Wrenfold", "Vexen", kChair}, {"JRZ", "Olem Pellard", kTable}})}, {},
     {"Feud: Olem Pellard vs JRZ", "Feud: Vexen vs Wrenfold"}},
    {"ADisqualificationAsksForACleanRematch", {card({{"Vexen", "JRZ", kDQ}})}, {}, {"Feud: Vexen vs JRZ"}},
    {"TwoMeetingsOnOneCardAreARivalry", {card({{"Vexen", "JRZ", kNightfall}, {"JRZ", "Vexen", kRivetgun}})}, {},
     {"Feud: JRZ vs Vexen"}},
    {"TwoMeetingsOnTwoCardsAreARivalry",
     {card({{"Vexen", "JRZ", kNightfall}}), card({{"Wrenfold", "Olem Pellard", kRivetgun}, {"Vexen", "JRZ", kNightfall}})},
     {}, {"Feud: Vexen vs JRZ"}},
    {"AFinisherCarryingAnothersName", {card({{"Vexen", "JRZ", kBockbuster}})}, {}, {"Feud: Vexen vs Fenn Quistor"}},
    {"TheThundrilBombIsGarroThundrels", {card({{"Vexen", "JRZ", kThundrilBomb}})}, {}, {"Feud: Vexen vs Garro Thundrel"}},
    {"HisOwnFinisherIsNoTheft", {card({{"Garro Thundrel", "JRZ", kThundrilBomb}})}, {}, {}},
    {"TheLoungerIsTheWholeFamilys",
     {card({{"Ulvar Aldrecht", "JRZ", kLounger}, {"Dunmar Aldrecht", "Vexen", kLounger}})}, {}, {}},
    {"TheLoungerStolenFromTheFamilyIsAnsweredByItsFirst", {card({{"Vexen", "JRZ", kLounger}})}, {},
     {"Feud: Vexen vs Dunmar Aldrecht"}},
    {"TheLoungerUsedOnAnAldrechtIsHisToAnswer", {card({{"Vexen", "Ulvar Aldrecht", kLounger}})}, {},
     {"Feud: Vexen vs Ulvar Aldrecht"}},
    {"TheMostSpecificReasonWinsForAPair",
     {card({{"Garro Thundrel", "Vexen", kDQ}, {"Vexen", "Garro Thundrel", kThundrilBomb}})}, {},
     {"Feud: Vexen vs Garro Thundrel"}},
    {"APairComesWithOneKindOnly",
     {card({{"Wrenfold", "JRZ", kDQ}, {"JRZ", "Vexen", interferenceFrom("Wrenfold")}})}, {},
     {"Feud: Vexen vs Wrenfold", "Alliance: JRZ and Wrenfold"}},
    {"OnOneCardTheMostSpecificWinsAcrossCardsTheNewest",
     {card({{"Vexen", "JRZ", kChair}}), card({{"JRZ", "Vexen", kNightfall}, {"Wrenfold", "Vexen", kDQ}})}, {},
     {"Feud: Wrenfold vs Vexen", "Feud: JRZ vs Vexen"}},
    {"NamesInEitherOrderAreOnePair", {card({{"Vexen", "JRZ", kDQ}, {"JRZ", "Vexen", kChair}})}, {},
     {"Feud: Vexen vs JRZ"}},
    {"TheWinnerOfTheLastMainEventIsChased", {card(kFullCard)}, {},
     {"Title pursuit: Vexen vs Tavrik Brannoch"}},
    {"OnlyTheLastMainEventCounts", {card(kFullCard), card({{"Olem Pellard", "Rulf Querrow", kNightfall}})}, {}, {}},
    {"NewestShowFirstThenTheMainEventFirst",
     {card({{"Vexen", "JRZ", kDQ}}), card({{"Olem Pellard", "Wrenfold", kDQ}, {"Edrik Colvane", "Rulf Querrow", kDQ}})}, {},
     {"Feud: Edrik Colvane vs Rulf Querrow", "Feud: Olem Pellard vs Wrenfold", "Feud: Vexen vs JRZ"}},
    {"EmptySlotsAndAWrestlerAgainstHimselfSuggestNothing",
     {card({{"", "JRZ", kDQ}, {"Vexen", "", kDQ}, {"Vexen", "Vexen", kChair}, {}})}, {}, {}},
    {"APairWithAStorylineIsNotProposed", {card({{"JRZ", "Vexen", interferenceFrom("Ulvar Crowdis")}})},
     {{"Title pursuit", "Ulvar Crowdis", "Vexen"}}, {"Alliance: JRZ and Ulvar Crowdis"}},
};

class ProposalRules : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(ProposalRules, FollowWhatHappenedInTheRing) {
    Storylines current;
    for (const auto& storyline : GetParam().current) ASSERT_EQ(current.start(storyline), "");
    const auto proposals = proposalsFrom(GetParam().shows, current);
    EXPECT_EQ(described(proposals), GetParam().expected);
    for (const auto& proposal : proposals) EXPECT_FALSE(proposal.pitch.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProposalRules, ::testing::ValuesIn(kProposalCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct PitchCase {
    const char* name;
    std::vector<RunCard> shows;
    std::string pitch;  // of the first proposal
    friend void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.name; }
};

const PitchCase kPitchCases[] = {
    {"Interference", {card({{"JRZ", "Vexen", interferenceFrom("Ulvar Crowdis")}})},
     "Ulvar Crowdis cost Vexen his match against JRZ. Vexen wants him in the ring."},
    {"AnInterfererWhoMetHisVictimSaysSo",
     {card({{"Vexen", "Ulvar Crowdis", kNightfall}}), card({{"JRZ", "Vexen", interferenceFrom("Ulvar Crowdis")}})},
     "Ulvar Crowdis cost Vexen his match against JRZ. Vexen wants him in the ring. They have met once on your cards."},
    {"ARematchAfterThreeMeetingsSaysSo",
     {card({{"Vexen", "JRZ", kNightfall}, {"JRZ", "Vexen", kRivetgun}}), card({{"Vexen", "JRZ", kDQ}})},
     "Vexen only beat JRZ by disqualification. Vexen wants a clean rematch. They have met 3 times on your cards."},
    {"ARivalryCountsItsMeetings", {card({{"Vexen", "JRZ", kNightfall}, {"JRZ", "Vexen", kRivetgun}})},
     "JRZ and Vexen have met twice on your cards. Time to settle it."},
    {"ASignatureMove", {card({{"Vexen", "JRZ", kThundrilBomb}})},
     "Vexen beat JRZ with the Thundril Bomb, Garro Thundrel's own move. Garro Thundrel wants it back."},
    {"AFamilysMove", {card({{"Vexen", "JRZ", kLounger}})},
     "Vexen beat JRZ with the Aldrecht Lounger, the Aldrecht family's own move. Dunmar Aldrecht wants it back."},
    {"APursuitNamesTheShow", {card(kFullCard, "Korvax Rampage 2")},
     "Tavrik Brannoch won the main event of Korvax Rampage 2. Vexen won the match before it and wants the spot at the "
     "top."},
    {"ALaterMeetingAnswersAnOlderGrudge", {card({{"Vexen", "JRZ", kChair}}), card({{"JRZ", "Vexen", kNightfall}})},
     "JRZ and Vexen have met twice on your cards. Time to settle it."},
};

class Pitches : public ::testing::TestWithParam<PitchCase> {};

TEST_P(Pitches, AgreeWithTheCards) {
    const auto proposals = proposalsFrom(GetParam().shows, {});
    ASSERT_FALSE(proposals.empty());
    EXPECT_EQ(proposals.front().pitch, GetParam().pitch);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pitches, ::testing::ValuesIn(kPitchCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Five varied cards, then Generate as often as a promoter clicks: the shows' proposals come
// first, then the roster's, each saying so; no proposal comes twice, in either order of its
// names; no pair comes with two kinds while no card has been run.
TEST(Proposals, ThirtyGeneratesNeverRepeat) {
    const std::vector<RunCard> shows{
        card({{"Vexen", "JRZ", kChair}, {"Tavrik Brannoch", "Olem Pellard", interferenceFrom("JRZ")}}),
        card({{"JRZ", "Vexen", kDQ}, {"Garro Thundrel", "Wrenfold", kThundrilBomb}}),
        card({{"Vexen", "Dunmar Aldrecht", kLounger}, {"Vell Brimsby", "Nollan Driftmoor", kTable}}),
        card({{"Olem Pellard", "Tavrik Brannoch", kNightfall}, {"Olem Pellard", "Tavrik Brannoch", kRivetgun}}),
        card(kFullCard),
    };
    Storylines current;
    ProposalGenerator generator(5);
    std::set<std::pair<std::string, std::pair<std::string, std::string>>> seen;
    std::map<std::pair<std::string, std::string>, std::string> kindOf;
    bool roster = false;
    for (int i = 0; i < 30; ++i) {
        const auto proposal = generator.next(shows, current);
        ASSERT_TRUE(proposal.has_value());
        const auto& s = proposal->storyline;
        const auto pair = std::minmax(s.first, s.second);
        EXPECT_TRUE(seen.insert({s.kind, pair}).second) << describe(s);
        EXPECT_TRUE(kindOf.emplace(pair, s.kind).second) << describe(s) << " after " << kindOf[pair];
        const bool fromRoster = proposal->pitch.starts_with(kFromTheRoster);
        EXPECT_FALSE(roster && !fromRoster) << "a show's proposal after the roster's: " << describe(s);
        roster = roster || fromRoster;
    }
    EXPECT_TRUE(roster);
}

TEST(Proposals, BeforeAnyCardTheRosterSaysSo) {
    Storylines current;
    ProposalGenerator generator(3);
    const auto proposal = generator.next({}, current);
    ASSERT_TRUE(proposal.has_value());
    EXPECT_TRUE(proposal->pitch.starts_with(kFromTheRoster)) << proposal->pitch;
    EXPECT_NE(proposal->pitch.find("never"), std::string::npos) << proposal->pitch;
    EXPECT_NE(proposal->storyline.kind, kTitlePursuit);  // no one is on top before a main event
}

// The one pair left free met twice: the shows propose the feud; another kind for it waits for
// another card, and then the roster's pitch knows they have met.
TEST(Proposals, TheRosterKnowsWhoHasMetAndWaitsForACardToChangeAKind) {
    Storylines current;
    for (std::size_t a = 0; a < Roster.size(); ++a) {
        for (std::size_t b = a + 1; b < Roster.size(); ++b) {
            if (Roster[a] == "Vexen" && Roster[b] == "JRZ") continue;
            ASSERT_EQ(current.start({"Feud", std::string(Roster[a]), std::string(Roster[b])}), "");
        }
    }
    std::vector<RunCard> shows{card({{"Vexen", "JRZ", kNightfall}, {"Vexen", "JRZ", kRivetgun}})};
    ProposalGenerator generator(9);
    const auto rivalry = generator.next(shows, current);
    ASSERT_TRUE(rivalry.has_value());
    EXPECT_EQ(describe(rivalry->storyline), "Feud: Vexen vs JRZ");
    EXPECT_FALSE(generator.next(shows, current).has_value());
    EXPECT_EQ(nothingToPropose(current),
              "Every storyline the cards and the roster suggest has been proposed. Run another card for new angles.");
    shows.push_back(card({}));
    const auto alliance = generator.next(shows, current);
    ASSERT_TRUE(alliance.has_value());
    EXPECT_EQ(alliance->storyline.kind, kAlliance);
    EXPECT_TRUE(alliance->pitch.starts_with(kFromTheRoster));
    EXPECT_NE(alliance->pitch.find("have met twice on your cards"), std::string::npos) << alliance->pitch;
}

TEST(Proposals, AStorylineJustEndedRestsForAFewShows) {
    std::vector<RunCard> shows{card({{"Vexen", "JRZ", kDQ}})};
    Storylines current;
    ASSERT_EQ(current.start({"Feud", "Vexen", "JRZ"}, 0), "");
    ASSERT_EQ(current.end(0, shows.size()), "");
    for (std::size_t rested = 0; rested < kRestingShows; ++rested) {
        EXPECT_TRUE(current.resting("JRZ", "Vexen", shows.size()));
        EXPECT_EQ(described(proposalsFrom(shows, current)), std::vector<std::string>{}) << rested;
        shows.push_back(card({{"Vexen", "JRZ", kDQ}}, "Rest " + std::to_string(rested)));
    }
    EXPECT_EQ(described(proposalsFrom(shows, current)), std::vector<std::string>{"Feud: Vexen vs JRZ"});
}

TEST(Proposals, TheSameSeedAndPlayGiveTheSameProposals) {
    auto draw = [](std::uint32_t seed) {
        ProposalGenerator generator(seed);
        Storylines current;
        std::vector<std::string> seen;
        for (int i = 0; i < 20; ++i) seen.push_back(describe(generator.next({}, current)->storyline));
        return seen;
    };
    EXPECT_EQ(draw(11), draw(11));
    EXPECT_NE(draw(11), draw(12));
}

TEST(Proposals, NoneWhenEveryPairHasAStoryline) {
    Storylines current;
    for (std::size_t a = 0; a < Roster.size(); ++a)
        for (std::size_t b = a + 1; b < Roster.size(); ++b)
            ASSERT_EQ(current.start({"Feud", std::string(Roster[a]), std::string(Roster[b])}), "");
    ProposalGenerator generator(1);
    EXPECT_FALSE(generator.next({card({{"Vexen", "JRZ", kDQ}})}, current).has_value());
    EXPECT_EQ(nothingToPropose(current), "Every pair on the roster already has a storyline.");
}

// ---- Chapters: one a night, for each show since the storyline started on which something
// happened between its pair.

struct ChapterCase {
    const char* name;
    Storyline storyline;
    std::vector<RunCard> before;  // run before it started
    std::vector<RunCard> since;
    std::vector<std::string> chapters;
    friend void PrintTo(const ChapterCase& c, std::ostream* os) { *os << c.name; }
};

const std::vector<MatchSlot> kSixChairs(6, MatchSlot{"Vexen", "JRZ", kChair});

const ChapterCase kChapterCases[] = {
    {"OneNightForSixMatches", {"Feud", "Vexen", "JRZ"}, {}, {card(kSixChairs)},
     {"Night 1, Korvax Rampage: Vexen def JRZ by use of a chair; Vexen def JRZ by use of a chair; Vexen def JRZ by use "
      "of a chair; Vexen def JRZ by use of a chair; Vexen def JRZ by use of a chair; Vexen def JRZ by use of a chair"}},
    {"ACardRunAgainIsAnotherNight", {"Feud", "JRZ", "Vexen"}, {card({{"Vexen", "JRZ", kNightfall}})},
     {card({{"Vexen", "JRZ", kDQ}}, "Rampage"), card({{"Wrenfold", "JRZ", kRivetgun}}), card({{"JRZ", "Vexen", ""}}, "")},
     {"Night 2, Rampage: Vexen def JRZ by DQ", "Night 4: JRZ def Vexen"}},
    {"AFeudHearsOfAnInterferenceAgainst", {"Feud", "JRZ", "Olem Pellard"}, {},
     {card({{"Tavrik Brannoch", "Olem Pellard", interferenceFrom("JRZ")}, {"JRZ", "Wrenfold", interferenceFrom("Olem Pellard")}})},
     {"Night 1, Korvax Rampage: JRZ cost Olem Pellard his match against Tavrik Brannoch"}},
    {"AnAllianceHearsOfHelp", {"Alliance", "Vexen", "Vell Brimsby"}, {},
     {card({{"Vexen", "JRZ", interferenceFrom("Vell Brimsby")}, {"JRZ", "Vell Brimsby", interferenceFrom("Vexen")},
            {"Vell Brimsby", "Vexen", kNightfall}})},
     {"Night 1, Korvax Rampage: Vell Brimsby helped Vexen beat JRZ; Vell Brimsby def Vexen by the Nightfall"}},
    {"APursuitIsToldAsAFeud", {"Title pursuit", "Wrenfold", "Vexen"}, {},
     {card({{"Vexen", "Wrenfold", interferenceFrom("JRZ")}, {"JRZ", "Wrenfold", interferenceFrom("Vexen")}})},
     {"Night 1, Korvax Rampage: Vexen def Wrenfold by interference from JRZ; Vexen cost Wrenfold his match against JRZ"}},
    {"NothingBetweenThemNoChapter", {"Feud", "Vexen", "JRZ"}, {}, {card({{"Vexen", "Wrenfold", kDQ}, {"JRZ", "JRZ", kDQ}})},
     {}},
};

class Chapters : public ::testing::TestWithParam<ChapterCase> {};

TEST_P(Chapters, TellEachNightOfThePair) {
    const ChapterCase& row = GetParam();
    std::vector<RunCard> shows = row.before;
    Storylines storylines;
    ASSERT_EQ(storylines.start(row.storyline, shows.size()), "");
    shows.insert(shows.end(), row.since.begin(), row.since.end());
    EXPECT_EQ(storylines.chapters(0, shows), row.chapters);
}

INSTANTIATE_TEST_SUITE_P(Cases, Chapters, ::testing::ValuesIn(kChapterCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

#include "storyline/proposals.h"
#include "storyline/storylines.h"

#include <gtest/gtest.h>

#include "content/federation.h"

#include <ostream>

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

RunCard card(std::vector<MatchSlot> matches) {
    RunCard run{"Night", {}};
    for (std::size_t i = 0; i < matches.size(); ++i) run.matches[i] = matches[i];
    return run;
}

struct ProposalCase {
    const char* name;
    std::vector<RunCard> shows;        // oldest first
    std::vector<Storyline> current;    // storylines running already
    std::vector<std::string> expected; // describe() of each proposal, best first
    friend void PrintTo(const ProposalCase& c, std::ostream* os) { *os << c.name; }
};

const ProposalCase kProposalCases[] = {
    {"NoShowsNoProposals", {}, {}, {}},
    {"AClean finishSuggestsNothing", {card({{"Vexen", "JRZ", "the Nightfall"}})}, {}, {}},
    {"InterferenceCostsTheLoserAndMayJoinTheWinner",
     {card({{"JRZ", "Vexen", "interference from Ulvar Crowdis"}})}, {},
     {"Feud: Vexen vs Ulvar Crowdis", "Alliance: JRZ and Ulvar Crowdis"}},
    {"InterferenceByOneOfThePairSuggestsNothing", {card({{"JRZ", "Vexen", "interference from JRZ"}})}, {}, {}},
    {"AChairOrATableAsksForRevenge",
     {card({{"Wrenfold", "Vexen", "by use of a chair"}, {"JRZ", "Olem Pellard", "by putting his opponent through a table"}})},
     {}, {"Feud: Olem Pellard vs JRZ", "Feud: Vexen vs Wrenfold"}},
    {"ADisqualificationAsksForACleanRematch", {card({{"Vexen", "JRZ", "by DQ"}})}, {}, {"Feud: Vexen vs JRZ"}},
    {"TwoMeetingsOnOneCardAreARivalry",
     {card({{"Vexen", "JRZ", "the Nightfall"}, {"JRZ", "Vexen", "the Rivetgun"}})}, {}, {"Feud: JRZ vs Vexen"}},
    {"TwoMeetingsOnTwoCardsAreARivalry",
     {card({{"Vexen", "JRZ", "the Nightfall"}}), card({{"Wrenfold", "Olem Pellard", "the Rivetgun"}, {"Vexen", "JRZ", "the Nightfall"}})},
     {}, {"Feud: Vexen vs JRZ"}},
    {"AFinisherCarryingAnothersName",
     {card({{"Vexen", "JRZ", "a Fenn Bockbuster"}})}, {}, {"Feud: Vexen vs Fenn Quistor"}},
    // Both Aldrechts fit the Lounger: the first in roster order who did not win with it.
    {"TheAldrechtLoungerIsDunmarsUnlessHeUsedIt",
     {card({{"Vexen", "JRZ", "the Aldrecht Lounger"}, {"Dunmar Aldrecht", "JRZ", "the Aldrecht Lounger"}})}, {},
     {"Feud: Dunmar Aldrecht vs Ulvar Aldrecht", "Feud: Vexen vs Dunmar Aldrecht"}},
    {"ANameSpelledOtherwiseIsNotHis", {card({{"Vexen", "JRZ", "the Thundril Bomb"}})}, {}, {}},
    {"NewestShowFirstThenTheMainEventFirst",
     {card({{"Vexen", "JRZ", "by DQ"}}), card({{"Olem Pellard", "Wrenfold", "by DQ"}, {"Edrik Colvane", "Rulf Querrow", "by DQ"}})},
     {}, {"Feud: Edrik Colvane vs Rulf Querrow", "Feud: Olem Pellard vs Wrenfold", "Feud: Vexen vs JRZ"}},
    {"EmptySlotsAndAWrestlerAgainstHimselfSuggestNothing",
     {card({{"", "JRZ", "by DQ"}, {"Vexen", "", "by DQ"}, {"Vexen", "Vexen", "by use of a chair"}, {}})}, {}, {}},
    {"APairWithAStorylineIsNotProposedAgain",
     {card({{"JRZ", "Vexen", "interference from Ulvar Crowdis"}})}, {{"Title pursuit", "Ulvar Crowdis", "Vexen"}},
     {"Alliance: JRZ and Ulvar Crowdis"}},
    {"APairIsProposedOnceAKind",
     {card({{"Vexen", "JRZ", "by DQ"}}), card({{"Vexen", "JRZ", "by DQ"}})}, {}, {"Feud: Vexen vs JRZ"}},
};

class ProposalRules : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(ProposalRules, FollowWhatHappenedInTheRing) {
    Storylines current;
    for (const auto& storyline : GetParam().current) ASSERT_EQ(current.start(storyline), "");
    std::vector<std::string> proposed;
    for (const auto& proposal : proposalsFrom(GetParam().shows, current)) {
        proposed.push_back(describe(proposal.storyline));
        EXPECT_FALSE(proposal.pitch.empty());
    }
    EXPECT_EQ(proposed, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProposalRules, ::testing::ValuesIn(kProposalCases), [](const auto& row) {
    std::string name = row.param.name;
    std::erase(name, ' ');
    return name;
});

TEST(Proposals, PitchesTellWhatHappened) {
    const auto proposals = proposalsFrom({card({{"JRZ", "Vexen", "interference from Ulvar Crowdis"}})}, {});
    ASSERT_FALSE(proposals.empty());
    EXPECT_EQ(proposals.front().pitch, "Ulvar Crowdis cost Vexen his match against JRZ. Vexen wants him in the ring.");
}

TEST(Proposals, TheGeneratorHandsEachOutOnceThenDrawsFromTheRoster) {
    const std::vector<RunCard> shows{card({{"Vexen", "JRZ", "by DQ"}})};
    Storylines current;
    ProposalGenerator generator(7);
    const auto first = generator.next(shows, current);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(describe(first->storyline), "Feud: Vexen vs JRZ");
    for (int i = 0; i < 50; ++i) {
        const auto more = generator.next(shows, current);
        ASSERT_TRUE(more.has_value());
        EXPECT_NE(describe(more->storyline), "Feud: Vexen vs JRZ");
        EXPECT_NE(more->storyline.first, more->storyline.second);
    }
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
    for (std::size_t a = 0; a < korvax::content::Roster.size(); ++a)
        for (std::size_t b = a + 1; b < korvax::content::Roster.size(); ++b)
            ASSERT_EQ(current.start({"Feud", std::string(korvax::content::Roster[a]), std::string(korvax::content::Roster[b])}), "");
    ProposalGenerator generator(1);
    EXPECT_FALSE(generator.next({card({{"Vexen", "JRZ", "by DQ"}})}, current).has_value());
}

// ---- Chapters: what happened between a storyline's pair on the cards run since it started.

TEST(Chapters, EveryMatchOfThePairSinceTheStartIsAChapter) {
    std::vector<RunCard> shows{card({{"Vexen", "JRZ", "the Nightfall"}})};
    Storylines storylines;
    ASSERT_EQ(storylines.start({"Feud", "Vexen", "JRZ"}, shows.size()), "");
    EXPECT_TRUE(storylines.chapters(0, shows).empty());  // the meeting before it started is not one
    shows.push_back(card({{"Vexen", "JRZ", "by DQ"}, {"Wrenfold", "JRZ", "the Rivetgun"}, {"JRZ", "Vexen", ""}}));
    shows.push_back(card({{"JRZ", "Vexen", "a Garnet Cutter"}}));
    EXPECT_EQ(storylines.chapters(0, shows),
              (std::vector<std::string>{"Night One: Vexen def JRZ by DQ", "Night Two: JRZ def Vexen",
                                        "Night Three: JRZ def Vexen by a Garnet Cutter"}));
}

}  // namespace

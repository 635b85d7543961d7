/*
 * Pins the game's content tables through entryAt, which counts positions from 1 and throws
 * std::out_of_range outside 1 to size. FinishChoices must be FinishingMoves followed by
 * OtherOutcomes, and the interference outcomes must follow the roster entry by entry.
 */
#include "content/federation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace korvax::content;

TEST(Federation, TablesHaveTheirSizes) {
    EXPECT_EQ(Roster.size(), 15u);
    EXPECT_EQ(FinishingMoves.size(), 15u);
    EXPECT_EQ(OtherOutcomes.size(), 18u);
    EXPECT_EQ(FinishChoices.size(), 33u);
}

TEST(Federation, FinishChoicesAreTheMovesThenTheOtherOutcomes) {
    EXPECT_EQ(entryAt(FinishChoices, 1), "the Legdrop of Ruin");
    EXPECT_EQ(entryAt(FinishChoices, 15), "the Nightfall");
    EXPECT_EQ(entryAt(FinishChoices, 16), "by putting his opponent through a table");
    EXPECT_EQ(entryAt(FinishChoices, 33), "by DQ");
    EXPECT_TRUE(std::equal(FinishingMoves.begin(), FinishingMoves.end(), FinishChoices.begin()));
    // The other outcomes start at offset 15 of FinishChoices, right after the 15 moves.
    EXPECT_TRUE(std::equal(OtherOutcomes.begin(), OtherOutcomes.end(), FinishChoices.begin() + 15));
}

TEST(Federation, InterferenceOutcomesFollowTheRosterInOrder) {
    // Roster position i is OtherOutcomes position i + 2: after two other outcomes come 15
    // interference rows at positions 3 to 17, leaving position 18 of the 18 for the last outcome.
    for (std::size_t i = 1; i <= Roster.size(); ++i)
        EXPECT_EQ(entryAt(OtherOutcomes, i + 2), "interference from " + std::string(entryAt(Roster, i))) << i;
}

TEST(Federation, NamesThatLookAlikeAreDistinctAndSpelledAsGiven) {
    EXPECT_EQ(entryAt(Roster, 3), "Ulvar Crowdis");
    EXPECT_EQ(entryAt(Roster, 6), "Dunmar Aldrecht");
    EXPECT_EQ(entryAt(Roster, 7), "Ulvar Aldrecht");
    EXPECT_EQ(entryAt(Roster, 11), "Garro Thundrel");
    EXPECT_EQ(entryAt(FinishingMoves, 11), "the Thundril Bomb");
    // A set drops duplicates, so equal sizes show that no two entries are the same.
    EXPECT_EQ(std::set<std::string_view>(Roster.begin(), Roster.end()).size(), Roster.size());
    EXPECT_EQ(std::set<std::string_view>(FinishChoices.begin(), FinishChoices.end()).size(), FinishChoices.size());
}

TEST(Federation, PositionsCountFromOne) {
    EXPECT_EQ(entryAt(Roster, 1), "Tavrik Brannoch");
    EXPECT_EQ(entryAt(Roster, 15), "Nollan Driftmoor");
    EXPECT_THROW((void)entryAt(Roster, 0), std::out_of_range);
    EXPECT_THROW((void)entryAt(Roster, 16), std::out_of_range);
}

TEST(Federation, FinishingMovesBeginWithTheirArticle) {
    for (auto move : FinishingMoves) EXPECT_TRUE(move.starts_with("the ") || move.starts_with("a ")) << move;
}

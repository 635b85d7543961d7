/*
 * Tests MatchCard without any window. runCard prints onto a RecordingSurface the show name, three
 * lines per match slot, "Show ratings;" and two rating lines, and it writes the ratings to a
 * results file in a temporary folder. The card's RatingSource lives as long as the fixture, so
 * each run of one card takes the next two draws. Also checks how finishLine prefixes "by" and that
 * every draw stays in range.
 */
#include "card/match_card.h"
#include "card/rating_text.h"
#include "content/federation.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace korvax::card;
using korvax::content::entryAt;
using korvax::content::FinishChoices;
using korvax::content::Roster;

namespace {

// The first values of a never-seeded generator: the same in every process on every platform.
constexpr double kFirstRatings[] = {5.8147236704826355, 5.1354769468307495, 5.9057918787002563,
                                    5.8350085616111755, 5.1269868016242981, 5.9688677191734314};

struct Outcome {
    std::vector<std::string> lines;
    WriteResult result;
};

class CardReport : public ::testing::Test {
protected:
    // Each call records onto a new surface, so the returned lines are this run's only; the source
    // is the fixture's, so ratings move on with every call.
    Outcome run() {
        RecordingSurface surface;
        auto result = card.runCard(surface);
        return {surface.lines, result};
    }

    TempFolder folder;
    RatingSource source;
    MatchCard card{folder.path() / "shows.txt", source};
};

std::string s(std::string_view v) { return std::string(v); }

TEST_F(CardReport, FullCardPrintsTwentyOneLinesInOrder) {
    card.setShowName("Korvax Rampage");
    // Slot n pairs roster entry n with entry n + 6 and takes finish entry 5n; for n = 6 that is
    // entries 6 and 12 and finish 30.
    for (int n = 1; n <= 6; ++n)
        card.setMatch(n, s(entryAt(Roster, static_cast<std::size_t>(n))),
                      s(entryAt(Roster, static_cast<std::size_t>(n + 6))),
                      s(entryAt(FinishChoices, static_cast<std::size_t>(n * 5))));
    const std::vector<std::string> expected{
        "Korvax Rampage",
        "Tavrik Brannoch def Ulvar Aldrecht.",
        "by the Rivetgun",
        "",
        "Olem Pellard def Rulf Querrow.",
        "by a Shooting Star Press",
        "",
        "Ulvar Crowdis def Edrik Colvane.",
        "by the Nightfall",
        "",
        "Vexen def Wrenfold.",
        "by interference from Ulvar Crowdis",
        "",
        "Osmer Halvane def Garro Thundrel.",
        "by interference from Rulf Querrow",
        "",
        "Dunmar Aldrecht def Fenn Quistor.",
        "by interference from JRZ",
        "Show ratings;",
        "Korvax  5.81472367048264 ",
        "Draymor  5.13547694683075 ",
    };
    const auto result = run();
    EXPECT_EQ(result.lines, expected);
    EXPECT_TRUE(result.result.written) << result.result.message;
}

TEST_F(CardReport, OnlySlotSixSetLeavesTheOtherMatchesBlank) {
    card.setMatch(6, "Vexen", "JRZ", "by DQ");
    const auto lines = run().lines;
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "");
    for (std::size_t line : {1u, 4u, 7u, 10u, 13u}) {
        // An unset slot prints its fixed words around empty names.
        EXPECT_EQ(lines[line], " def .") << line + 1;
        EXPECT_EQ(lines[line + 1], "by ") << line + 2;
        EXPECT_EQ(lines[line + 2], "") << line + 3;
    }
    EXPECT_EQ(lines[16], "Vexen def JRZ.");
    EXPECT_EQ(lines[17], "by DQ");
    EXPECT_EQ(lines[18], "Show ratings;");
}

TEST_F(CardReport, SettingASlotTwiceKeepsOnlyTheSecondBooking) {
    card.setMatch(2, "Vexen", "JRZ", "the Rivetgun");
    card.setMatch(2, "Wrenfold", "Vell Brimsby", "by use of a chair");
    EXPECT_EQ(card.slot(2), (MatchSlot{"Wrenfold", "Vell Brimsby", "by use of a chair"}));
    const auto lines = run().lines;
    EXPECT_EQ(lines[4], "Wrenfold def Vell Brimsby.");
    EXPECT_EQ(lines[5], "by use of a chair");
}

// Names are never checked; only the slot number must lie in 1 to 6, and anything else throws
// out_of_range.
TEST_F(CardReport, AnyBookingIsAccepted) {
    card.setMatch(1, "JRZ", "JRZ", "");
    card.setMatch(3, "JRZ", "", "a Garnet Cutter");
    const auto lines = run().lines;
    EXPECT_EQ(lines[1], "JRZ def JRZ.");
    EXPECT_EQ(lines[2], "by ");
    EXPECT_EQ(lines[7], "JRZ def .");
    EXPECT_THROW(card.setMatch(0, "", "", ""), std::out_of_range);
    for (int outside : {-1, 0, 7}) EXPECT_THROW((void)card.slot(outside), std::out_of_range) << outside;
    EXPECT_THROW(card.setMatch(7, "", "", ""), std::out_of_range);
}

TEST_F(CardReport, RunsOfTheSameCardDifferOnlyInTheirRatings) {
    card.setShowName("Night One");
    card.setMatch(4, "Vexen", "JRZ", "the Nightfall");
    std::vector<std::vector<std::string>> runs;
    for (int i = 0; i < 3; ++i) {
        runs.push_back(run().lines);
        ASSERT_EQ(runs.back().size(), 21u);
        // Run i prints kFirstRatings[2i] and [2i+1] through shownRating, while ratings() keeps the
        // full doubles.
        EXPECT_EQ(runs.back()[19], "Korvax " + shownRating(kFirstRatings[2 * i])) << "run " << i + 1;
        EXPECT_EQ(runs.back()[20], "Draymor " + shownRating(kFirstRatings[2 * i + 1])) << "run " << i + 1;
        ASSERT_TRUE(card.ratings());
        EXPECT_EQ(card.ratings()->own, kFirstRatings[2 * i]);
        EXPECT_EQ(card.ratings()->rival, kFirstRatings[2 * i + 1]);
    }
    for (const auto& later : runs) EXPECT_TRUE(std::equal(later.begin(), later.begin() + 19, runs.front().begin()));
}

// After two runs, the file holds only the second pair of ratings: each run replaces the file
// rather than adding to it.
TEST_F(CardReport, EveryRunWritesItsOwnRatings) {
    run();
    const auto second = run();
    EXPECT_TRUE(second.result.written);
    EXPECT_EQ(readBytes(folder.path() / "shows.txt"),
              "\"Korvax\",5.90579187870026\r\n\"Draymor\",5.83500856161118\r\n");
}

TEST(Finish, ByIsNotDoubled) {
    // "by " is added unless the finish already starts with "by " including the space, so "by"
    // alone and "bystander" both gain it.
    const std::pair<std::string, std::string> cases[] = {
        {"the Nightfall", "by the Nightfall"},
        {"by DQ", "by DQ"},
        {"by use of a chair", "by use of a chair"},
        {"by putting his opponent through a table", "by putting his opponent through a table"},
        {"interference from JRZ", "by interference from JRZ"},
        {"", "by "},
        {"by", "by by"},
        {"bystander", "by bystander"},
    };
    for (const auto& [finish, line] : cases) EXPECT_EQ(finishLine(finish), line) << '"' << finish << '"';
}

TEST(Ratings, TheProgramSourceStartsLikeAnUnseededGenerator) {
    RatingSource fresh;
    for (double expected : kFirstRatings) EXPECT_EQ(5.0 + static_cast<double>(fresh.next()), expected);
}

TEST(Ratings, EveryDrawLiesInTheHalfOpenRange) {
    RatingSource source;
    // A million draws check that next() stays in [0, 1), which keeps every rating in [5, 6).
    for (int i = 0; i < 1'000'000; ++i) {
        const double rating = 5.0 + static_cast<double>(source.next());
        ASSERT_GE(rating, 5.0);
        ASSERT_LT(rating, 6.0);
    }
}

}  // namespace

// How a printed line is shown, the same on every backend: which characters show as spaces,
// where a long line is cut, and how it wraps onto at most three rows. The measure here gives
// every UTF-16 unit a width of one, so a width counts units.
#include "toolkit/printed_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace korvax::toolkit::detail;

namespace {

int units(std::u16string_view text) { return static_cast<int>(text.size()); }

struct Case {
    const char* name;
    std::string line;  // UTF-8, as printed
    int width;
    std::vector<std::u16string> rows;
};

const std::string kTwoThousandFires = [] {
    std::string fires;
    for (int i = 0; i < 2100; ++i) fires += "\xF0\x9F\x94\xA5";  // U+1F525, two UTF-16 units
    return fires;
}();

const Case kCases[] = {
    {"EmptyLineIsOneEmptyRow", "", 10, {u""}},
    {"ShortLineIsOneRow", "Vexen def JRZ.", 40, {u"Vexen def JRZ."}},
    {"ControlsAndSeparatorsShowAsSpaces",
     "a\tb\nc\x7f"
     "d\xC2\x85"
     "e\xE2\x80\xA8"
     "f\xE2\x80\xA9g",
     40,
     {u"a b c d e f g"}},
    {"WrapsAtTheLastSpaceThatFits", "Vexen def JRZ by DQ", 10, {u"Vexen def", u"JRZ by DQ"}},
    {"AWordWiderThanTheWindowIsBroken", "Wrenfoldwrenfold x", 6, {u"Wrenfo", u"ldwren", u"fold x"}},
    {"ThreeRowsHoldItAll", "aa bb cc dd ee", 5, {u"aa bb", u"cc dd", u"ee"}},
    {"AfterThreeRowsTheRestIsElided", "aa bb cc dd ee ff gg", 5, {u"aa bb", u"cc dd", u"ee f\u2026"}},
    {"NeverSplitsASurrogatePair",
     "ab\xF0\x9F\x94\xA5"
     "cd",
     3,
     {u"ab", u"\U0001F525c", u"d"}},
    {"ACombiningMarkStaysWithItsLetter",
     "abe\xCC\x81"
     "fg",
     3,
     {u"ab", u"e\u0301f", u"g"}},
    {"InvalidUtf8ShowsAsReplacement",
     "a\xFF"
     "b\xC0\xAF",
     10,
     {u"a\uFFFDb\uFFFD\uFFFD"}},
};

class LineShaping : public ::testing::TestWithParam<Case> {};

TEST_P(LineShaping, RowsAreAsShown) {
    const Case& row = GetParam();
    EXPECT_EQ(wrapRows(shownLine(row.line), row.width, units), row.rows);
}

INSTANTIATE_TEST_SUITE_P(PrintedLines, LineShaping, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PrintedLines, ALongLineIsCutAtItsLimitOutsideACharacterAndSaysSo) {
    // 4,200 units of emoji: the cut at 4,096 falls between the halves of no pair.
    const ShownLine shown = shownLine(kTwoThousandFires);
    EXPECT_TRUE(shown.cut);
    EXPECT_EQ(shown.text.size(), kMaxShownUnits);
    // One unit short of the limit: the pair that would straddle it goes whole.
    const ShownLine odd = shownLine("x" + kTwoThousandFires);
    EXPECT_EQ(odd.text.size(), kMaxShownUnits - 1);
    EXPECT_EQ(odd.text.back(), u'\xDD25');
    // Even when what is left fits, the last row says that something was left out.
    const auto rows = wrapRows(shown, 1'000'000, units);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.back().back(), kEllipsis);
    EXPECT_FALSE(shownLine(std::string(kMaxShownUnits, 'a')).cut);
}

TEST(PrintedLines, RowsAreLaidOutOncePerLineAndWidth) {
    PrintedLines printed;
    int changes = 0, measured = 0;
    printed.onChange([&] { ++changes; });
    const Measure counting = [&](std::u16string_view text) {
        ++measured;
        return units(text);
    };
    printed.printLine("Korvax Rampage");
    printed.printLine("");
    EXPECT_EQ(printed.rows(40, counting).size(), 2u);
    const int first = measured;
    EXPECT_EQ(printed.rows(40, counting).size(), 2u);
    EXPECT_EQ(measured, first);  // nothing new: nothing measured
    printed.printLine("Show ratings;");
    EXPECT_EQ(printed.rows(40, counting).back(), (std::vector<std::u16string>{u"Show ratings;"}));
    EXPECT_EQ(printed.rows(5, counting)[0], (std::vector<std::u16string>{u"Korva", u"x", u"Ramp\u2026"}));
    printed.clear();
    EXPECT_TRUE(printed.rows(40, counting).empty());
    EXPECT_EQ(changes, 4);
}

// What the text control is given: each print's rows added after what it holds, the separator
// between; after a clear, or at another width, the whole text in place of it.
TEST(PrintedLines, TheTextControlGetsEachPrintOnceAndTheWholeTextAfterAClearOrAResize) {
    using Update = PrintedLines::Update;
    PrintedLines printed;
    const auto update = [&](int width) {
        const Update got = printed.update(width, units, u"|");
        return std::pair(got.replace, got.text);
    };
    EXPECT_EQ(update(40), std::pair(true, std::u16string()));  // an empty control to begin with
    printed.printLine("Korvax Rampage");
    EXPECT_EQ(update(40), std::pair(false, std::u16string(u"Korvax Rampage")));
    printed.printLine("");
    printed.printLine("Show ratings;");
    EXPECT_EQ(update(40), std::pair(false, std::u16string(u"||Show ratings;")));
    EXPECT_EQ(update(40), std::pair(false, std::u16string()));  // nothing new
    // At another width a line takes other rows, joined as lines are.
    EXPECT_EQ(update(8), std::pair(true, std::u16string(u"Korvax|Rampage||Show|ratings;")));
    printed.clear();
    EXPECT_EQ(update(8), std::pair(true, std::u16string()));
    printed.printLine("by DQ");
    EXPECT_EQ(update(8), std::pair(false, std::u16string(u"by DQ")));  // the first line: no separator
}

}  // namespace

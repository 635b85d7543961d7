// The chart as the shared half lays it out for every backend: a long line thinned to the plot's
// columns, each label apart from the other, and words where there is nothing to draw.
#include "toolkit/chart.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace korvax::toolkit;

namespace {

// Eight pixels a character, as a fixed-width font would measure.
const detail::ChartFont kFont{16, [](const std::string& text) { return static_cast<int>(text.size()) * 8; }};
constexpr Colour kInk{0, 0, 0};

ChartData twoLines(std::size_t nights) {
    ChartData data{.lines = {{"Korvax", {0, 114, 178}, {}}, {"Draymor", {213, 94, 0}, {}}},
                   .low = 5,
                   .high = 6,
                   .stepName = "Night",
                   .description = {},
                   .empty = "No show run yet"};
    for (std::size_t night = 0; night < nights; ++night) {
        data.lines[0].values.push_back(5.0 + static_cast<double>(night % 10) / 10.0);
        data.lines[1].values.push_back(5.5);
    }
    return data;
}

// The strokes drawn in a line's colour: its piece of the legend, then the line itself.
std::vector<const detail::ChartStroke*> strokesIn(const detail::ChartDrawing& drawing, const Colour& colour) {
    std::vector<const detail::ChartStroke*> found;
    for (const auto& stroke : drawing.strokes)
        if (stroke.colour.red == colour.red && stroke.colour.green == colour.green && stroke.colour.blue == colour.blue)
            found.push_back(&stroke);
    return found;
}

const detail::ChartText* textOf(const detail::ChartDrawing& drawing, const std::string& text) {
    const auto found = std::find_if(drawing.texts.begin(), drawing.texts.end(),
                                    [&](const detail::ChartText& t) { return t.text == text; });
    return found != drawing.texts.end() ? &*found : nullptr;
}

}  // namespace

// However many nights, a line never has more points than the plot has pixel columns, stays
// inside the control, and runs from the first column to the last.
TEST(Chart, ALineIsThinnedToThePlotsColumnsAndStaysInside) {
    for (const std::size_t nights : {2u, 52u, 600u, 10000u}) {
        for (const int width : {200, 600, 1200}) {
            const auto drawing = detail::drawChart(twoLines(nights), width, 220, kFont, kInk);
            const auto korvax = strokesIn(drawing, {0, 114, 178});
            ASSERT_EQ(korvax.size(), 2u) << nights << " nights";
            const auto& line = korvax[1]->points;
            EXPECT_LE(line.size(), static_cast<std::size_t>(width)) << nights << " nights at " << width;
            EXPECT_LE(line.size(), nights);
            for (const auto& point : line) {
                EXPECT_GE(point.x, 0);
                EXPECT_LT(point.x, width);
                EXPECT_GE(point.y, 0);
                EXPECT_LT(point.y, 220);
            }
            EXPECT_TRUE(
                std::is_sorted(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; }));
            ASSERT_NE(textOf(drawing, "Night " + std::to_string(nights)), nullptr);
        }
    }
}

// Thinned, a column stands for the mean of its nights: a line of 5.0, 5.1 ... 5.9 over and over
// is drawn flat at 5.45 once ten nights share a column.
TEST(Chart, AThinnedColumnIsTheMeanOfItsNights) {
    const auto drawing = detail::drawChart(twoLines(10000), 300, 220, kFont, kInk);
    const auto korvax = strokesIn(drawing, {0, 114, 178})[1]->points;
    const auto draymor = strokesIn(drawing, {213, 94, 0})[1]->points;
    // 5.45 lies a few pixels below the Draymor's flat 5.5; a column showing any one night's value
    // would lie up to half the plot away.
    for (std::size_t i = 1; i + 1 < korvax.size(); ++i) EXPECT_NEAR(korvax[i].y, draymor[i].y, 10);
}

// Two lines ending on the same value keep their labels a line apart; the legend names both.
TEST(Chart, LabelsStayApartAndEveryLineIsNamed) {
    auto data = twoLines(3);
    data.lines[0].values = {5.2, 5.4, 5.5};
    const auto drawing = detail::drawChart(data, 600, 220, kFont, kInk);
    std::vector<int> ends;
    for (const auto& text : drawing.texts)
        if (text.text == "Korvax" || text.text == "Draymor") ends.push_back(text.at.y);
    ASSERT_EQ(ends.size(), 4u);  // each in the legend, and beside its end
    EXPECT_GE(std::abs(ends[2] - ends[3]), kFont.lineHeight);
}

// Nothing to draw: the grid, and words saying so; a tiny control is drawn without fault.
TEST(Chart, AnEmptyOrTinyChartStillSaysWhatItIs) {
    const auto empty = detail::drawChart(twoLines(0), 600, 220, kFont, kInk);
    EXPECT_NE(textOf(empty, "No show run yet"), nullptr);
    EXPECT_EQ(textOf(empty, "Night 1"), nullptr);
    const auto tiny = detail::drawChart(twoLines(500), 3, 3, kFont, kInk);
    for (const auto& stroke : tiny.strokes) EXPECT_GE(stroke.points.size(), 2u);
}

#pragma once

// A chart as every backend draws it: strokes and texts in the control's pixels, laid out here
// once, so that a backend only draws what it is given with its own primitives (QPainter,
// GDI's Polyline and TextOut).

#include "toolkit/window.h"

#include <functional>
#include <string>
#include <vector>

namespace korvax::toolkit::detail {

struct ChartPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartStroke {
    Colour colour;
    int width = 1;
    std::vector<ChartPoint> points;  // a polyline, at least two points
};

// A text placed by its top-left corner.
struct ChartText {
    std::string text;
    Colour colour;
    ChartPoint at;
};

struct ChartDrawing {
    std::vector<ChartStroke> strokes;  // the grid first, then the lines, in the data's order
    std::vector<ChartText> texts;
};

// What the backend measures of its font: a line's height, and a text's width.
struct ChartFont {
    int lineHeight = 13;
    std::function<int(const std::string&)> width;
};

// The drawing for a control of that size, in the colour of its text. A line with more values
// than the plot has pixel columns is thinned to one point a column, each the mean of the values
// it stands for.
ChartDrawing drawChart(const ChartData& data, int width, int height, const ChartFont& font, Colour text);

}  // namespace korvax::toolkit::detail

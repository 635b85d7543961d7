#include "toolkit/chart.h"

#include <algorithm>
#include <cmath>

namespace korvax::toolkit::detail {

namespace {

constexpr Colour kGrid{208, 208, 208};
constexpr Colour kAxis{128, 128, 128};

// The mean of each column's share of the values: one point a column at most.
std::vector<double> thinned(const std::vector<double>& values, std::size_t columns) {
    if (values.size() <= columns) return values;
    std::vector<double> means(columns);
    for (std::size_t column = 0; column < columns; ++column) {
        const std::size_t from = column * values.size() / columns;
        const std::size_t to = (column + 1) * values.size() / columns;
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += values[i];
        means[column] = sum / static_cast<double>(to - from);
    }
    return means;
}

// The step between marks, in tenths: the smallest round one that leaves at most `fit` steps.
int markStep(double span, int fit) {
    for (const int step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000})
        if (span * 10 / step <= std::max(fit, 1)) return step;
    return 1000;
}

// A mark in tenths as the axis shows it, with "." whatever the locale: "5.2", or "6" for a
// step of whole numbers.
std::string markText(long long tenths, int step) {
    if (step % 10 == 0) return std::to_string(tenths / 10);
    return (tenths < 0 ? "-" : "") + std::to_string(std::llabs(tenths) / 10) + "." +
           std::to_string(std::llabs(tenths) % 10);
}

}  // namespace

ChartDrawing drawChart(const ChartData& data, int width, int height, const ChartFont& font, Colour text) {
    ChartDrawing drawing;
    const int line = std::max(font.lineHeight, 1);
    const int pad = std::max(line / 2, 2);
    const int pen = std::max(2, line / 6);
    const double span = data.high > data.low ? data.high - data.low : 1.0;

    // The legend across the top: a piece of each line, and its label.
    int x = pad;
    for (const auto& series : data.lines) {
        drawing.strokes.push_back({series.colour, pen, {{x, pad + line / 2}, {x + 2 * line, pad + line / 2}}});
        drawing.texts.push_back({series.label, text, {x + 2 * line + pad / 2, pad}});
        x += 2 * line + pad / 2 + font.width(series.label) + 2 * line;
    }

    // Marks up the side at a round step, as many as fit a line and a half apart.
    const int top = pad + line + pad;
    const int bottom = std::max(top + 1, height - pad - line - pad / 2);
    const int tenthsStep = markStep(span, (bottom - top) / std::max(1, line * 3 / 2));
    const auto firstMark = static_cast<long long>(std::ceil(data.low * 10 / tenthsStep - 1e-9)) * tenthsStep;
    std::vector<long long> marks;
    for (long long tenths = firstMark; tenths <= std::llround(data.high * 10); tenths += tenthsStep)
        marks.push_back(tenths);
    int markWidth = 0;
    for (const long long tenths : marks) markWidth = std::max(markWidth, font.width(markText(tenths, tenthsStep)));
    int labelWidth = 0;
    for (const auto& series : data.lines) labelWidth = std::max(labelWidth, font.width(series.label));
    const int left = pad + markWidth + pad / 2;
    const int right = std::max(left + 1, width - pad - labelWidth - pad / 2);
    const auto yOf = [&](double value) {
        const double share = std::clamp((value - data.low) / span, 0.0, 1.0);
        return bottom - static_cast<int>(std::lround(share * (bottom - top)));
    };
    for (const long long tenths : marks) {
        const int y = yOf(static_cast<double>(tenths) / 10.0);
        drawing.strokes.push_back({kGrid, 1, {{left, y}, {right, y}}});
        const std::string mark = markText(tenths, tenthsStep);
        drawing.texts.push_back({mark, text, {left - pad / 2 - font.width(mark), y - line / 2}});
    }
    drawing.strokes.push_back({kAxis, 1, {{left, top}, {left, bottom}, {right, bottom}}});

    // The lines, thinned to the plot's columns, and each one's label beside its end.
    const auto columns = static_cast<std::size_t>(right - left + 1);
    std::size_t steps = 0;
    struct End {
        int y;
        std::size_t line;
    };
    std::vector<End> ends;
    for (std::size_t i = 0; i < data.lines.size(); ++i) {
        const auto& series = data.lines[i];
        steps = std::max(steps, series.values.size());
        const std::vector<double> points = thinned(series.values, columns);
        if (points.empty()) continue;
        ChartStroke stroke{series.colour, pen, {}};
        if (points.size() == 1) {
            // One value: a short dash at the start, where the first night stands.
            stroke.points = {{left, yOf(points[0])}, {left + 2 * pen, yOf(points[0])}};
        } else {
            for (std::size_t p = 0; p < points.size(); ++p) {
                const auto along = static_cast<double>(p) / static_cast<double>(points.size() - 1);
                stroke.points.push_back({left + static_cast<int>(std::lround(along * (right - left))), yOf(points[p])});
            }
        }
        ends.push_back({stroke.points.back().y - line / 2, i});
        drawing.strokes.push_back(std::move(stroke));
    }
    // Labels a line apart, however close the lines end.
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.y < b.y; });
    for (std::size_t i = 1; i < ends.size(); ++i) ends[i].y = std::max(ends[i].y, ends[i - 1].y + line);
    for (const End& end : ends)
        drawing.texts.push_back({data.lines[end.line].label, data.lines[end.line].colour, {right + pad / 2, end.y}});

    if (steps == 0) {
        drawing.texts.push_back({data.empty, text, {left + pad, top + (bottom - top - line) / 2}});
    } else if (!data.stepName.empty()) {
        const std::string first = data.stepName + " 1";
        const std::string last = data.stepName + " " + std::to_string(steps);
        drawing.texts.push_back({first, text, {left, bottom + pad / 2}});
        if (steps > 1) drawing.texts.push_back({last, text, {right - font.width(last), bottom + pad / 2}});
    }
    return drawing;
}

}  // namespace korvax::toolkit::detail

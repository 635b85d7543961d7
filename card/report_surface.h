#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvax::card {

// Somewhere to print the card report a line at a time, top to bottom. The card model
// knows only this, so it runs the same on a window, in a test or in a benchmark.
class ReportSurface {
public:
    virtual ~ReportSurface() = default;
    // An empty line advances by one empty line.
    virtual void printLine(std::string_view text) = 0;
    virtual void clear() = 0;
};

// Keeps what is printed, for reading the report back as text.
class RecordingSurface final : public ReportSurface {
public:
    void printLine(std::string_view text) override { lines.emplace_back(text); }
    void clear() override { lines.clear(); }

    std::vector<std::string> lines;
};

}  // namespace korvax::card

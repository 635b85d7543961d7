#pragma once

// A window's line printer as every backend keeps it: the lines printed since the last clear,
// once, in UTF-8, for the backend to draw. The backend is told after each change.

#include "card/report_surface.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvax::toolkit::detail {

class PrintedLines final : public card::ReportSurface {
public:
    explicit PrintedLines(std::function<void()> changed) : changed_(std::move(changed)) {}

    void printLine(std::string_view text) override {
        lines_.emplace_back(text);
        changed_();
    }
    void clear() override {
        lines_.clear();
        changed_();
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    std::function<void()> changed_;
};

}  // namespace korvax::toolkit::detail

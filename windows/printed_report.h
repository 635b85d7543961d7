#pragma once

#include "card/report_surface.h"
#include "toolkit/window.h"

#include <string_view>

namespace korvax::windows {

// The card model prints its report on a window's printed lines.
class PrintedReport final : public card::ReportSurface {
public:
    explicit PrintedReport(toolkit::Window& window) : window_(window) {}
    void printLine(std::string_view text) override { window_.printLine(text); }
    void clear() override { window_.clearPrintedLines(); }

private:
    toolkit::Window& window_;
};

}  // namespace korvax::windows

#pragma once

#include "card/report_surface.h"
#include "toolkit/twips.h"

#include <QStringList>
#include <QWidget>

namespace korvax::toolkit {

// A top-level game window: named, captioned, placed by its client area in twips, and with
// its client area as a line printer beneath its controls. Closing it through its frame
// hides it, so it keeps its state until it is shown again.
class Form : public QWidget {
public:
    Form(const char* name, const char* caption, TwipsRect clientArea);

    // Runs once, after the controls are built and before the window is first shown.
    virtual void opening() {}

    card::ReportSurface& surface() { return surface_; }
    // What the surface shows now, one entry per printed line.
    const QStringList& printedLines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Keeps the printed lines so they are drawn again after the window is covered,
    // minimised or resized, not lost with the first repaint.
    class Surface final : public card::ReportSurface {
    public:
        explicit Surface(Form& form) : form_(form) {}
        void printLine(std::string_view text) override;
        void clear() override;

    private:
        Form& form_;
    };

    QStringList lines_;
    Surface surface_{*this};
};

}  // namespace korvax::toolkit

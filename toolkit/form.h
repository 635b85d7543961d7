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

    // How many rows one printed line may take on screen before the rest is elided.
    static constexpr int kMaxRowsPerLine = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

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

    // A line wider than the window wraps onto further rows rather than running off its
    // edge; the rows are worked out once per line and width, not on every repaint.
    const QList<QStringList>& rows();

    QStringList lines_;
    QList<QStringList> rows_;  // the rows of lines_[0 .. rows_.size())
    int rowsWidth_ = -1;
    Surface surface_{*this};
};

}  // namespace korvax::toolkit

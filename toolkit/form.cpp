#include "toolkit/form.h"

#include "toolkit/controls.h"

#include <QBackingStore>
#include <QHideEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace korvax::toolkit {

Form::Form(const char* name, const char* caption, TwipsRect clientArea) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromUtf8(caption));
    setAccessibleName(windowTitle());
    // The layouts were drawn for an 8-point window font; a larger default clips captions.
    QFont small = font();
    small.setPointSizeF(8.0);
    setFont(small);
    // A top-level widget's geometry is its client area; the frame lies outside it.
    setGeometry(clientArea.toPixels());
}

void Form::Surface::printLine(std::string_view text) {
    form_.lines_.append(qtText(text));
    form_.update();
}

void Form::Surface::clear() {
    form_.lines_.clear();
    form_.rows_.clear();
    form_.update();
}

namespace {

// No printed line ever needs more than this many characters to fill its rows.
constexpr qsizetype kMaxLaidOutChars = 4096;

QStringList wrap(const QString& line, const QFont& font, int width, int maxRows) {
    QString text = line.left(kMaxLaidOutChars);
    // A tab or newline inside a line is shown as a space: one printed line never breaks
    // where the text says, so the lines after it keep their places.
    for (auto& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    if (text.isEmpty()) return {QString()};

    QStringList rows;
    QTextLayout layout(text, font);
    QTextOption option;
    // A word wider than the window (a name of ten thousand letters) is broken too.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        if (rows.size() == maxRows - 1) {
            const bool cut = line.size() > text.size() || row.textStart() + row.textLength() < text.size();
            const QString rest = text.mid(row.textStart());
            rows.append(cut ? QFontMetrics(font).elidedText(rest + QChar(0x2026), Qt::ElideRight, width) : rest);
            break;
        }
        rows.append(text.mid(row.textStart(), row.textLength()));
    }
    layout.endLayout();
    return rows;
}

}  // namespace

const QList<QStringList>& Form::rows() {
    if (rowsWidth_ != width()) {
        rows_.clear();
        rowsWidth_ = width();
    }
    for (auto i = rows_.size(); i < lines_.size(); ++i) rows_.append(wrap(lines_[i], font(), width(), kMaxRowsPerLine));
    return rows_;
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (width() != rowsWidth_) update();
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) rowsWidth_ = -1;
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden window keeps its controls and printed lines but has no pixels to show. Its
    // backing store (four bytes a pixel) is given back, so a session costs only the windows
    // on screen; Qt makes a new one and paints the whole window before it is seen again.
    // A minimised window is hidden spontaneously and keeps its store for a quick restore.
    if (event->spontaneous()) return;
    if (auto* store = backingStore()) store->resize(QSize(0, 0));
}

void Form::paintEvent(QPaintEvent* event) {
    if (lines_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    const int step = std::max(1, metrics.lineSpacing());
    int top = 0;
    for (const auto& lineRows : rows()) {
        for (const auto& row : lineRows) {
            if (top + step > event->rect().top()) painter.drawText(QPoint(0, top + metrics.ascent()), row);
            top += step;
        }
        if (top > event->rect().bottom()) break;
    }
}

}  // namespace korvax::toolkit

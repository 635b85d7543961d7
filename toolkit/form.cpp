#include "toolkit/form.h"

#include <QPaintEvent>
#include <QPainter>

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
    form_.lines_.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    form_.update();
}

void Form::Surface::clear() {
    form_.lines_.clear();
    form_.update();
}

void Form::paintEvent(QPaintEvent* event) {
    if (lines_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    const int step = std::max(1, metrics.lineSpacing());
    const auto first = static_cast<qsizetype>(std::max(0, event->rect().top() / step));
    const auto last = std::min(lines_.size(), static_cast<qsizetype>(event->rect().bottom() / step + 1));
    for (auto i = first; i < last; ++i) {
        // Drawn as a single line whatever it holds, so one line never pushes the next down.
        painter.drawText(QPoint(0, static_cast<int>(i) * step + metrics.ascent()), lines_[i]);
    }
}

}  // namespace korvax::toolkit

// The chart's control on Qt: the shared drawing, painted with QPainter.
#include "toolkit/chart.h"
#include "toolkit/qt/native.h"

#include <QAccessible>
#include <QPainter>
#include <QPolygon>

namespace korvax::toolkit::backend {

namespace {

// Builds an opaque QColor from the drawing's three channels, taken one to one.
QColor qtColour(const Colour& colour) { return {colour.red, colour.green, colour.blue}; }

}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    // The chart takes focus by Tab and by click, which is why paintEvent draws a focus frame.
    setFocusPolicy(Qt::StrongFocus);
    // Qt fills the background before each paint, because the drawing paints only strokes and
    // texts, not every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ChartView::dataChanged() {
    // The description screen readers give the chart is refreshed from the chart's data before the
    // repaint is scheduled.
    setAccessibleDescription(qtText(detail::chartOf(*control).description));
    update();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    // The shared drawing is laid out with this widget's own font: its line height, and a measure
    // of a text's width in pixels.
    const detail::ChartFont font{
        metrics.height(), [&metrics](const std::string& text) { return metrics.horizontalAdvance(qtText(text)); }};
    const QColor ink = palette().color(QPalette::WindowText);
    const auto drawing =
        detail::drawChart(detail::chartOf(*control), width(), height(), font,
                          {static_cast<std::uint8_t>(ink.red()), static_cast<std::uint8_t>(ink.green()),
                           static_cast<std::uint8_t>(ink.blue())});
    for (const auto& stroke : drawing.strokes) {
        painter.setPen(QPen(qtColour(stroke.colour), stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygon polyline;
        for (const auto& point : stroke.points) polyline << QPoint(point.x, point.y);
        painter.drawPolyline(polyline);
    }
    for (const auto& text : drawing.texts) {
        painter.setPen(qtColour(text.colour));
        // Each text gets a box one line high and as wide as the whole control, aligned top-left,
        // so text.at is the text's top-left corner.
        painter.drawText(QRect(text.at.x, text.at.y, width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                         qtText(text.text));
    }
    if (hasFocus()) {
        // The dotted focus frame is drawn without antialiasing so its dots stay sharp.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        // The rectangle is shrunk by one pixel so its right and bottom edges fall inside the
        // widget: at 200 by 100 it runs from 0 to 199 and from 0 to 99.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// The control's widget is taken to be a ChartView; the cast is not checked.
void chartChanged(NativeControl& chart) { static_cast<ChartView*>(chart.widget)->dataChanged(); }

}  // namespace korvax::toolkit::backend

#pragma once

// The Qt backend's side of the contract: what a window and a control are in Qt. Only the Qt
// backend and its test driver include this.

#include "toolkit/backend.h"
#include "unicode/utf.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenuBar;

namespace korvax::toolkit {

// The game keeps its texts as UTF-8; Qt shows them as QString.
inline QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
// UTF-8 cannot hold a lone surrogate (a paste may carry one): it becomes U+FFFD, as Windows
// turns it too.
std::string utf8(const QString& text);
// The QString's own UTF-16, without a copy.
inline std::u16string_view utf16Of(const QString& text) {
    const QStringView view(text);
    return {view.utf16(), static_cast<std::size_t>(view.size())};
}
inline QRect qtRect(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

namespace backend {

class NativeControl {
public:
    NativeWindow* window = nullptr;
    QWidget* widget = nullptr;  // a button, label, text box or list
    QAction* action = nullptr;  // a menu item
};

// A label whose new texts a screen reader says as they come, once: to assistive tools it is a
// notification, shown again with each new text (Orca speaks a notification as it shows). It
// is hidden while it has nothing to say.
class AnnouncedLabel final : public QLabel {
public:
    using QLabel::QLabel;
    void announce(const QString& text);
};

// A chart: drawn with QPainter from the shared half's drawing of its data; it takes the focus,
// and assistive tools read it as a chart with a description.
class ChartView final : public QWidget {
public:
    explicit ChartView(QWidget* parent);
    void dataChanged();

    const NativeControl* control = nullptr;  // whose data it shows

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Tells Qt's accessibility how to present the backend's own widgets; once, at start-up.
void installAccessibility();

// The printed lines' control: as large as the client area and beneath the controls, a
// read-only text control in the window's colours that holds the window's printed lines in the
// rows the shared half lays them out in. Screen readers read it as they read any document: it
// takes the focus and has a caret. It is shown while it has lines.
class PrintedLinesView final : public QPlainTextEdit {
public:
    PrintedLinesView(QWidget* parent, PrintedLines& printed, const QString& spokenName);
    // Puts into the control what it lacks of the printed lines.
    void showRows();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PrintedLines& printed_;
};

// The client area: the controls' parent, over the printed lines.
class ClientArea final : public QWidget {
public:
    ClientArea(QWidget* parent, PrintedLines& printed, const QString& printedLinesName);
    PrintedLinesView& printedLines() { return *printedLines_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PrintedLinesView* printedLines_;
};

// The top-level window: its menu bar, if any, above the client area.
class Frame final : public QWidget {
public:
    Frame(const WindowSpec& spec, WindowCore& core);

    ClientArea& client() { return *client_; }
    QMenuBar* menuBar() const { return menuBar_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tab and Shift+Tab from any control of the window, or from the window itself.
    bool focusNextPrevChild(bool next) override;

private:
    WindowCore& core_;
    QMenuBar* menuBar_ = nullptr;
    ClientArea* client_;
};

class NativeWindow final : public WindowBase {
public:
    NativeWindow(const WindowSpec& spec, WindowCore& core);

    Frame& frame() { return *frame_; }
    const Frame& frame() const { return *frame_; }
    ClientArea& client() { return frame_->client(); }

private:
    std::unique_ptr<Frame> frame_;
};

}  // namespace backend
}  // namespace korvax::toolkit

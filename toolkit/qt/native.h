#pragma once

// The Qt backend's side of the contract: what a window and a control are in Qt. Only the Qt
// backend and its test driver include this.

#include "toolkit/printed_lines.h"
#include "toolkit/window.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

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
inline QRect qtRect(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

namespace detail {

class NativeControl {
public:
    std::string name;
    QWidget* widget = nullptr;  // a button, label, text box or list
    QAction* action = nullptr;  // a menu item
    ControlKind kind = ControlKind::Button;
};

// The client area: the controls' parent and the line printer beneath them. It draws the
// window's printed lines (kept once, as UTF-8, by the window) and caches their wrapped rows.
class ClientArea final : public QWidget {
public:
    ClientArea(QWidget* parent, const std::vector<std::string>& lines) : QWidget(parent), lines_(lines) {}
    // The lines have changed: after a print only the new ones need rows, after a clear none.
    void linesChanged();

    // How many rows one printed line may take on screen before the rest is elided.
    static constexpr int kMaxRowsPerLine = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A line wider than the window wraps onto further rows rather than running off its edge;
    // the rows are worked out once per line and width, not on every repaint.
    const QList<QStringList>& rows();

    const std::vector<std::string>& lines_;
    QList<QStringList> rows_;  // the rows of lines_[0 .. rows_.size())
    int rowsWidth_ = -1;
};

// The top-level window: its menu bar, if any, above the client area.
class Frame final : public QWidget {
public:
    Frame(const WindowSpec& spec, const std::vector<std::string>& lines);

    ClientArea& client() { return *client_; }
    QMenuBar* menuBar() const { return menuBar_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FrameClose frameClose_;
    QMenuBar* menuBar_ = nullptr;
    ClientArea* client_;
};

class NativeWindow {
public:
    explicit NativeWindow(const WindowSpec& spec);

    Frame& frame() { return *frame_; }
    ClientArea& client() { return frame_->client(); }
    // The control of that name and kind; throws std::logic_error otherwise.
    NativeControl& control(std::string_view name, ControlKind kind);
    // Any control of that name (a menu item too), or nullptr.
    NativeControl* find(std::string_view name);
    const std::vector<std::unique_ptr<NativeControl>>& controls() const { return controls_; }

    std::string name;
    // After a print only the new lines need laying out, after a clear none.
    PrintedLines printed{[this] { client().linesChanged(); }};

private:
    std::unique_ptr<Frame> frame_;
    std::vector<std::unique_ptr<NativeControl>> controls_;
};

}  // namespace detail
}  // namespace korvax::toolkit

#pragma once

// The window toolkit's contract: what a program's windows need of the platform, with no type
// of any platform in it. Texts are UTF-8. A window is declared as data (WindowSpec); the
// program binds typed handles to its controls once, when the window is built, and works through
// them. What every backend does the same way is written once, in window.cpp and
// printed_lines.cpp; each backend (toolkit/qt, toolkit/win32) makes the native windows and
// controls, paints and routes events, as toolkit/backend.h lists. One backend per build.

#include "toolkit/twips.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvax::toolkit {

// A window's printed lines, which every window has, are no row of its table; nor is a menu item,
// which its menu lists.
enum class ControlKind { Button, Label, TextBox, List, MenuItem, PrintedLines, Chart };

// The name of a window's printed lines, for its tab order: where they stand in it while they
// are shown. A read-only text that a screen reader reads as a document; Space and Enter in it
// do nothing.
inline constexpr std::string_view kPrintedLines = "printedLines";

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// A line of a chart: what it is called, the colour it is drawn in, and its values in order, one
// a step along the horizontal axis.
struct ChartLine {
    std::string label;
    Colour colour;
    std::vector<double> values;
};

// What a chart shows: its lines over a range of values, and the same in words for assistive
// tools. The lines are drawn over a grid of round marks in the range, each labelled beside
// its last value and in a legend, so no line is told by its colour alone.
struct ChartData {
    std::vector<ChartLine> lines;
    double low = 0;
    double high = 10;
    std::string stepName;  // what a step along the axis is: "Night" marks "Night 1" ... "Night 52"
    std::string description;
    std::string empty;  // said in the chart while its lines have no value
};

// A font of regular weight, upright, neither underlined nor struck out.
struct FontSpec {
    std::string_view family;
    int points;
};

// One row of a window's control table, written with designated initialisers; what a row leaves
// out takes the default here. An empty tooltip means none.
struct ControlSpec {
    std::string_view name;
    ControlKind kind;
    std::string_view caption = {};
    std::string_view tooltip = {};
    TwipsRect place;
    bool visible = true;
    // What assistive tools call a control that has no caption of its own, such as a list.
    std::string_view accessibleName = {};
    // A label's own text colour and font; none: the window's.
    const Colour* colour = nullptr;
    const FontSpec* font = nullptr;
    // A label's text goes on to further lines at word breaks rather than past its right edge.
    bool wraps = false;
    // A label: the control it names for assistive tools (a text box, which has no caption).
    std::string_view names = {};
    // A label whose every new text a screen reader says once, as it comes, wherever the focus
    // is: news the player did not ask for by key (a status, a proposal).
    bool announces = false;
    // A text box: the most characters (UTF-16 code units, as Windows counts them) it takes. A
    // longer paste is cut there, and the box says so. Every text box gives one.
    int maxLength = 0;
};

struct MenuItemSpec {
    std::string_view name;
    std::string_view caption;
};

// A menu of the window's menu bar, which lies above the client area, outside its figures.
struct MenuSpec {
    std::string_view name;
    std::string_view caption;
    std::span<const MenuItemSpec> items;
};

// What closing a window through its frame does.
enum class FrameClose { Hide, EndProgram };

struct WindowSpec {
    std::string_view name;
    std::string_view caption;
    TwipsRect clientArea;  // where the client area first lies on the screen, and its size
    std::span<const ControlSpec> controls;
    std::span<const std::string_view> tabOrder;  // the first control has the focus when the window opens
    std::span<const MenuSpec> menus = {};
    FrameClose frameClose = FrameClose::Hide;
    // What assistive tools call the lines printed on the client area; none: the caption.
    std::string_view printedLinesName = {};
};

// What a text box says, on every backend, when it has cut a paste at its limit.
std::string textBoxCutNotice(int limit);

namespace detail {
struct WindowCore;
}  // namespace detail

namespace backend {
class NativeWindow;
class NativeControl;
// Made and destroyed where the backend's window is a complete type.
struct NativeWindowDeleter {
    void operator()(NativeWindow* window) const noexcept;
};
}  // namespace backend

// Handles to one control of a built window. They stay valid as long as the window does.
class Button {
public:
    explicit Button(backend::NativeControl& control) : control_(&control) {}
    void onClick(std::function<void()> handler);
    void setVisible(bool visible);
    bool visible() const;
    // Gives it the keyboard focus, or gives it the focus when its window is next active: for a
    // button that appears as the next step, so a screen reader says it has come.
    void focus();

private:
    backend::NativeControl* control_;
};

class List {
public:
    explicit List(backend::NativeControl& control) : control_(&control) {}
    // The text becomes the last item; nothing is selected by it.
    void append(std::string_view text);
    // The text becomes the item at that row, the rows from there on moving down one; the pick
    // stays on the item it was on.
    void insert(int row, std::string_view text);
    template <class Table>
    void appendAll(const Table& table) {
        for (std::string_view entry : table) append(entry);
    }
    void clear();
    // The list holds these rows instead, in order, nothing picked: as clear and append, without
    // the cost of thousands of single changes. Untold, as every change the program makes.
    void setRows(const std::vector<std::string>& rows);
    int count() const;
    // The selected item's text, or empty when nothing is selected. A list that has the focus
    // but no pick has no selection.
    std::string text() const;
    int selectedRow() const;  // -1 when nothing is selected
    // Removing the selected row leaves nothing selected.
    void removeRow(int row);
    // Picks the row (-1: none) as the program's own doing, scrolled into view; no onPick follows.
    void select(int row);
    // Delivered after the player picks a row or unpicks one.
    void onPick(std::function<void()> handler);
    void setVisible(bool visible);
    bool visible() const;

private:
    backend::NativeControl* control_;
};

class Label {
public:
    explicit Label(backend::NativeControl& control) : control_(&control) {}
    void setText(std::string_view text);
    std::string text() const;
    void setVisible(bool visible);

private:
    backend::NativeControl* control_;
};

class TextBox {
public:
    explicit TextBox(backend::NativeControl& control) : control_(&control) {}
    std::string text() const;
    // Delivered after every edit with the box's whole text; not for the initial text.
    void onChange(std::function<void(const std::string&)> handler);
    void setVisible(bool visible);
    bool visible() const;

private:
    backend::NativeControl* control_;
};

// A chart of lines, drawn by the backend from the description the shared half makes of it
// (toolkit/chart.h). It takes the focus, and assistive tools read its description.
class Chart {
public:
    explicit Chart(backend::NativeControl& control) : control_(&control) {}
    void show(ChartData data);
    void setVisible(bool visible);

private:
    backend::NativeControl* control_;
};

class MenuItem {
public:
    explicit MenuItem(backend::NativeControl& control) : control_(&control) {}
    void onClick(std::function<void()> handler);

private:
    backend::NativeControl* control_;
};

// A top-level window, built from its declaration but not yet shown. Its client area is also a
// line printer beneath the controls: its printed lines, which a screen reader reads as a
// document.
class Window {
public:
    explicit Window(const WindowSpec& spec);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Makes it visible as it was left, brings it to the front and gives it the keyboard focus,
    // on the control that last had it.
    void show();
    // It disappears; controls, items, selections, texts and printed lines stay. If it had the
    // focus, the window of the game used last before it takes the focus.
    void hide();
    bool visible() const;

    // The control of that name and kind. A name the window's table lacks, or a control of
    // another kind, is a programming error: it throws std::logic_error in every build.
    Button button(std::string_view name);
    List list(std::string_view name);
    Label label(std::string_view name);
    TextBox textBox(std::string_view name);
    MenuItem menuItem(std::string_view name);
    Chart chart(std::string_view name);

    // Prints the text on the next line, top to bottom from the client area's top-left corner;
    // an empty text advances by one empty line.
    void printLine(std::string_view text);
    // Erases every printed line: the next prints at the top again.
    void clearPrintedLines();
    // What is printed now, one entry per printed line.
    const std::vector<std::string>& printedLines() const;
    // Gives the keyboard focus to the printed lines, at their first line, as the player asked
    // for them: a screen reader starts reading there. With nothing printed yet, they take it
    // as the first line is printed.
    void focusPrintedLines();

    backend::NativeWindow& native() { return *native_; }
    detail::WindowCore& core() { return *core_; }

private:
    void printedLinesChanged();

    std::unique_ptr<detail::WindowCore> core_;  // outlives the native window, which uses it
    std::unique_ptr<backend::NativeWindow, backend::NativeWindowDeleter> native_;
};

}  // namespace korvax::toolkit

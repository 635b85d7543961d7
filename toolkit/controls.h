#pragma once

#include "toolkit/twips.h"

#include <QListWidget>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <span>
#include <string_view>

namespace korvax::toolkit {

enum class ControlKind { Button, Label, TextBox, List };

// The most characters (UTF-16 code units) a text box takes; a longer paste is cut there.
inline constexpr int kTextBoxLimit = 500;

// One row of a window's control table. Texts are UTF-8; an empty tooltip means none.
struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* caption;
    const char* tooltip;
    TwipsRect place;
    bool visible = true;
    // What assistive tools call a control that has no caption of its own, such as a list.
    const char* accessibleName = "";
};

// Creates the controls of a table on a window, each named and placed as its row says,
// with its caption as its accessible name.
void buildControls(QWidget& window, std::span<const ControlSpec> table);

// The window's control of that name; a missing name is a programming error.
template <class Control>
Control& control(const QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    Q_ASSERT_X(found != nullptr, "control", name);
    return *found;
}

// Chains the focus order through the named controls, first to last.
void setTabOrder(const QWidget& window, std::initializer_list<const char*> names);

// The game keeps its texts as UTF-8; Qt shows them as QString.
inline QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Appends every entry of a table, in order, as the list's last items.
template <class Table>
void appendAll(QListWidget& list, const Table& table) {
    for (std::string_view entry : table) list.addItem(qtText(entry));
}

// The text of the selected item; empty when nothing is selected. The current item is not
// the selection: a list that takes the focus makes its first row current without picking it.
QString listText(const QListWidget& list);

}  // namespace korvax::toolkit

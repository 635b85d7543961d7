#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Helpers that act as a player does: click what is on screen, read what is shown.
namespace gui {

template <class T = QWidget>
T* find(const QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

// Clicks a button that the player can see; a hidden one cannot be clicked, so that fails.
inline bool click(const QWidget& window, const char* name) {
    auto* button = find<QAbstractButton>(window, name);
    if (button == nullptr || !button->isVisible()) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Picks the row as a mouse click on it does.
inline void pick(QListWidget& list, int row) {
    auto* item = list.item(row);
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

// Replaces the box's whole text as a paste over a selection does; empty text deletes it all.
inline void replaceText(QLineEdit& box, const QString& text) {
    box.selectAll();
    if (text.isEmpty()) QTest::keyClick(&box, Qt::Key_Delete);
    else box.insert(text);
}

inline QStringList items(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) texts.append(list.item(i)->text());
    return texts;
}

// The names of the window's controls that are visible now, in object order.
inline QStringList visibleControls(const QWidget& window) {
    QStringList names;
    for (auto* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(&window) && !child->objectName().isEmpty()) names.append(child->objectName());
    names.sort();
    return names;
}

}  // namespace gui

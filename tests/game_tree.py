"""The game as a screen reader sees it (AT-SPI): its windows, their controls, what has the
keyboard focus, what a list has picked and what a text holds. Each wait has the plays' time
limit; a busy machine slows a wait, and only a wrong state fails it."""
import time

import pyatspi

from keyboard_play import LIMIT, fail, until


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == "korvax-zuzizidu"), None)


def frame(title):
    return until(f'frame "{title}" in the accessibility tree',
                 lambda: next((f for f in game_app() if f.getRoleName() == "frame" and f.name == title
                               and f.getState().contains(pyatspi.STATE_SHOWING)), None))


def node(window, role, name=None):
    """The showing node of that role (and name) in the window."""
    for found in descendants(window):
        if found.getRoleName() == role and (name is None or found.name == name) \
                and found.getState().contains(pyatspi.STATE_SHOWING):
            return found
    return None


def text_of(found):
    reader = found.queryText()
    return reader.getText(0, reader.characterCount)


def focused_name(title):
    """The name of the control with the keyboard focus in that window, as AT-SPI says (a list's
    current item says it is focused too; the list is what has the focus)."""
    for found in descendants(frame(title)):
        if found.getRoleName() != "list item" and found.getState().contains(pyatspi.STATE_FOCUSED):
            return found.name
    return None


def expect_focus(title, name):
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        if focused_name(title) == name:
            return
        time.sleep(0.1)
    fail(f'the focus is on "{focused_name(title)}" in "{title}", not on "{name}"')


def picked(list_node):
    """The name of the list's picked row, or None."""
    for row in list_node:
        if row is not None and row.getState().contains(pyatspi.STATE_SELECTED):
            return row.name
    return None


def expect_pick(title, list_name, row):
    until(f'"{row}" picked in the list "{list_name}" of "{title}"',
          lambda: picked(node(frame(title), "list", list_name)) == row)


def expect_rows(title, list_name, count):
    until(f'{count} rows in the list "{list_name}" of "{title}"',
          lambda: node(frame(title), "list", list_name).childCount == count)


def expect_text(title, role, name, probe, what):
    """Waits until the text node's text satisfies probe; its text."""
    return until(f'{what} in "{name}" of "{title}"',
                 lambda: (lambda text: probe(text) and text)(text_of(node(frame(title), role, name))))

#!/usr/bin/python3
"""Plays the real game with the keyboard alone and reads it as a screen reader does (AT-SPI).

Greeting to farewell with Tab, arrows, Space, Return and Alt: a card is booked and run, the
business window, a meeting and the storyline tool are used, and File > Exit ends the game.
Along the way the accessibility tree must hold the show-name box named by its label, the
report's lines with both ratings, the meeting's eight lines, a proposal and a refusal, and the
keyboard focus must be where the player expects it. Without a window manager nothing can
switch windows by keys, so the one step the player would take with Alt+Tab (back to the title
window from the storyline tool) is a focus request on that window.

Usage (on an X screen, inside dbus-run-session): screen_reader.py GAME DUMP_FILE
"""
import os
import subprocess
import sys
import tempfile

import pyatspi

import keyboard_play
from game_tree import expect_focus, frame, node, text_of
from keyboard_play import fail, say, until, x_window, xdotool

GAME, DUMP = sys.argv[1], sys.argv[2]
keyboard_play.who = "screen reader"
def keys(title, *names):
    """Sends keys to the window with that title, which gets the X input focus first."""
    xdotool("windowfocus", "--sync", x_window(title))
    xdotool("key", "--delay", "40", *names)


def shown(node):
    """The showing nodes below node, each before its own; a hidden node's are left out."""
    for child in node:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            yield child
            yield from shown(child)


def dump(title, out):
    out.write(f"{title}\n")
    for found in shown(frame(title)):
        line = f"  [{found.getRoleName()}] {found.name!r}"
        if found.description:
            line += f" ({found.description})"
        if found.getRoleName() in ("document frame", "text"):
            line += " text: " + repr(text_of(found))
        if found.getState().contains(pyatspi.STATE_FOCUSED):
            line += " *focused*"
        out.write(line + "\n")


def main():
    pyatspi.Registry.getDesktop(0)  # the registry runs before the game joins the desktop
    home = tempfile.mkdtemp()
    os.makedirs(os.path.join(home, "Tendrel", "korvax"))
    env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    keyboard_play.play_game(GAME, env, lambda: play(home))
    say("played from greeting to farewell with the keyboard alone; the tree is in " + DUMP)
    keyboard_play.play_game(GAME, env, play_on)
    say("started again: the storyline started before is there, and the season window holds the card")


def play(home):
    keys("Welcome to Korvax Zuzizidu!", "Return")
    keys("Sign on the dotted line for Korvax!", "Z", "e", "d", "Return")
    expect_focus("Korvax Zuzizidu", "Run new Card")
    keys("Korvax Zuzizidu", "space")

    generator = "Korvax Card Generator"
    expect_focus(generator, "Winner")
    box = until("the show-name box, named by its label", lambda: node(frame(generator), "text", "Show Name"))
    if text_of(box) != "Text1":
        fail(f"the show-name box reads {text_of(box)!r}")
    # The label and the box are related both ways, and nothing printed is no document at all.
    labels = [target.name for relation in box.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
    if labels != ["Show Name"]:
        fail(f"the show-name box is labelled by {labels}")
    if node(frame(generator), "text", "Show results"):
        fail("the card generator shows an empty results document before any card is run")
    # Winner: Tavrik Brannoch; loser: Olem Pellard; finish: by DQ, the list's last.
    keys(generator, "Down", "Tab", "Down", "Down")  # with nothing picked, the first Down picks the first row
    keys(generator, *["Tab"] * 8)  # past the set-match buttons and the preview to the finishes
    expect_focus(generator, "Finish")
    keys(generator, "End", "Tab")  # Run Card is hidden: the box comes next
    expect_focus(generator, "Show Name")
    keys(generator, "ctrl+a", *"Korvax", "space", *"Rampage")
    keys(generator, "shift+Tab", "shift+Tab", "shift+Tab", "space")  # Set Match 1
    keys(generator, "shift+Tab", "space")  # Set Match 6
    expect_focus(generator, "Run Card")  # it comes as the next step, with the focus
    keys(generator, "space")
    expect_focus(generator, "Show results")  # the focus goes into the results
    report = until("the report", lambda: node(frame(generator), "text", "Show results"))
    lines = until("21 printed lines", lambda: len(text_of(report).split("\n")) == 21 and text_of(report).split("\n"))
    if not report.getState().contains(pyatspi.STATE_READ_ONLY):
        fail("the results are not read only")
    whole = text_of(report)
    if report.queryText().getText(15, 48) != whole[15:48]:  # a range past the start reads just that range
        fail(f"characters 15 to 48 of the results read {report.queryText().getText(15, 48)!r}")
    expected = ["Korvax Rampage", "Tavrik Brannoch def Olem Pellard.", "by DQ"]
    if lines[:3] != expected or lines[19] != "Korvax  5.81472367048264 " or lines[20] != "Draymor  5.13547694683075 ":
        fail(f"the report reads {lines}")
    with open(os.path.join(home, "Tendrel", "korvax", "shows.txt"), "rb") as results:
        written = results.read()
    keys(generator, "Return", "space")  # read-only text: nothing happens
    keys(generator, "Tab")
    expect_focus(generator, "Back to title screen")
    keys(generator, "Return")  # no default button: nothing happens
    with open(DUMP, "w") as out:
        dump(generator, out)
        keys(generator, "space")  # Back to title screen
        expect_focus("Korvax Zuzizidu", "Run new Card")
        keys("Korvax Zuzizidu", "Tab", "space")
        expect_focus("Korvax Business", "Call a meeting")
        keys("Korvax Business", "space")
        expect_focus("Meeting", "Start Meeting")
        keys("Meeting", "space")
        expect_focus("Meeting", "Meeting notes")
        notes = until("the meeting's lines", lambda: node(frame("Meeting"), "text", "Meeting notes"))
        # Eight lines, the last on two rows as on screen.
        meeting = until("eight lines", lambda: len(text_of(notes).split("\n")) >= 8 and text_of(notes).split("\n"))
        if meeting[0] != "Assistant Booker" or meeting[2] != "" or not meeting[7].startswith("We need to catch up"):
            fail(f"the meeting reads {meeting}")
        dump("Meeting", out)
        keys("Meeting", "Tab", "space")  # End Meeting
        expect_focus("Korvax Business", "Call a meeting")
        dump("Korvax Business", out)
        keys("Korvax Business", "Tab", "space")  # Storyline Generator

        stories = "Storyline Generator"
        expect_focus(stories, "Wrestler")
        keys(stories, "Tab", "Tab", "Tab", "space")  # Start storyline, nothing picked
        refusal = "Pick a wrestler, an opponent and a storyline."
        until("the refusal", lambda: node(frame(stories), "notification", refusal))
        keys(stories, "Tab", "space")  # Generate
        pitch = ("Feud: Tavrik Brannoch vs Olem Pellard. Night 1, Korvax Rampage: Tavrik Brannoch only beat "
                 "Olem Pellard by disqualification. Tavrik Brannoch wants a clean rematch. "
                 "Tavrik Brannoch leads 2\u20130.")
        until("the proposal", lambda: node(frame(stories), "notification", pitch))
        if node(frame(stories), "notification", refusal):
            fail("the refusal stayed after Generate")
        keys(stories, "Tab", "space")  # Start this storyline
        until("the storyline started", lambda: any(
            item.name == "Feud: Tavrik Brannoch vs Olem Pellard (no match yet)"
            for item in node(frame(stories), "list", "Current storylines")))
        dump(stories, out)
        dump("Korvax Zuzizidu", out)

    with open(os.path.join(home, "Tendrel", "korvax", "shows.txt"), "rb") as results:
        if results.read() != written:
            fail("a key after Run Card ran the card again")
    leave()


def leave():
    """Alt+Tab's part, then File > Exit by keys and the farewell."""
    title = x_window("Korvax Zuzizidu")
    keys("Korvax Zuzizidu", "alt")
    keys("Korvax Zuzizidu", "Down", "Return")

    def farewell():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Korvax Zuzizidu$"],
                               capture_output=True, text=True).stdout.split()
        return next((w for w in found if w != title), None)

    box = until("the farewell box", farewell)
    xdotool("windowfocus", "--sync", box)
    xdotool("key", "Return")


def play_on():
    """The game started again goes on with the season: the storyline started last time is
    there, though nothing was saved by hand."""
    keys("Welcome to Korvax Zuzizidu!", "Return")
    keys("Sign on the dotted line for Korvax!", "Return")
    expect_focus("Korvax Zuzizidu", "Run new Card")
    keys("Korvax Zuzizidu", "Tab", "space")
    expect_focus("Korvax Business", "Call a meeting")
    keys("Korvax Business", "Tab", "space")
    stories = "Storyline Generator"
    expect_focus(stories, "Wrestler")
    until("the storyline of the last start", lambda: any(
        item.name == "Feud: Tavrik Brannoch vs Olem Pellard (no match yet)"
        for item in node(frame(stories), "list", "Current storylines")))
    # The season window holds the card of the last start, and its chart says it in words.
    keys(stories, "Tab", "Tab", "Tab", "Tab", "Tab", "space")  # to Season, past the hidden proposal
    season = "Korvax Season"
    expect_focus(season, "The year")
    chart = until("the chart", lambda: node(frame(season), "chart", "Ratings, night by night"))
    if not chart.description.startswith("Ratings over 1 night: Korvax ahead on "):
        fail(f"the chart describes itself as {chart.description!r}")
    shows = [item.name for item in node(frame(season), "list", "Shows")]
    if len(shows) != 1 or not shows[0].startswith("Night 1, Korvax Rampage: Korvax "):
        fail(f"the season window lists {shows}")
    leave()


main()

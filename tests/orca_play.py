#!/usr/bin/python3
"""Plays the game by keyboard under Orca and checks what Orca spoke.

Greeting to the end: a card is booked and run, its results and both ratings are heard line
by line; a meeting is held and its lines are heard; the storyline tool refuses a start with nothing
picked and proposes a storyline, and both are heard. Each step waits for the speech it
expects (Orca's debug file, written line by line), never for a fixed time; and before each
key, for what that key needs in the game itself, as AT-SPI tells it: the focus where the key
goes, a list's pick, the text in place. A busy machine slows the play but cannot make it send
a key too soon. What Orca spoke is kept in SPOKEN_FILE.

Orca starts after the game, as a player may start it: the game must still be heard.

Usage (started by orca.sh): orca_play.py GAME SPOKEN_FILE HOME ORCA_COMMAND... --debug-file=FILE
"""
import os
import re
import subprocess
import sys
import time

import keyboard_play
from game_tree import expect_focus, expect_pick, expect_rows, expect_text
from keyboard_play import LIMIT, fail, say, until, x_window, xdotool

GAME, SPOKEN, HOME = sys.argv[1:4]
ORCA = sys.argv[4:]  # how to start Orca; its debug file is the last argument's value
DEBUG = ORCA[-1].split("=", 1)[1]
keyboard_play.who = "orca"
MARK = "SPEECH OUTPUT: "
SAY_ALL = re.compile(r"SAY ALL: \[[^]]*\] '(.*)' \(\d+-\d+, current")  # a line read by say all
QUOTED = re.compile(r"""^(['"])(.*)\1\s*(\{.*\})?$""")  # the text, then its voice


class Speech:
    """What Orca has spoken, read from its debug file as it grows."""

    def __init__(self, path):
        self.path = path
        self.heard = []  # every utterance, in order
        self.read_up_to = 0  # utterances before this one have been waited for
        self._offset = 0

    def _poll(self):
        if not os.path.exists(self.path):
            return
        with open(self.path, encoding="utf-8", errors="replace") as debug:
            debug.seek(self._offset)
            while True:
                line = debug.readline()
                if not line.endswith("\n"):
                    break
                self._offset += len(line.encode("utf-8", errors="replace"))
                said = SAY_ALL.search(line)
                if said:
                    self.heard.append(said.group(1))
                at = line.find(MARK)
                if at >= 0:
                    said = QUOTED.match(line[at + len(MARK):].strip())
                    if said:
                        self.heard.append(said.group(2))

    def wait_for(self, what, probe=None):
        """Waits until an utterance after the last one waited for holds `what` (or satisfies
        probe); returns it. Utterances up to it count as read."""
        deadline = time.monotonic() + LIMIT
        while time.monotonic() < deadline:
            self._poll()
            for i in range(self.read_up_to, len(self.heard)):
                if (probe(self.heard[i]) if probe else what in self.heard[i]):
                    self.read_up_to = i + 1
                    return self.heard[i]
            time.sleep(0.05)
        fail(f'Orca did not say "{what}" within {LIMIT:.0f} s; it said: {self.heard[self.read_up_to:]}')

    def since(self, start):
        self._poll()
        return self.heard[start:]


def active_title():
    result = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
    return result.stdout.strip()


def keys(title, *names):
    """Presses keys in the window with that title, once it is the active window."""
    x_window(title)
    until(f'window "{title}" to become active', lambda: active_title() == title)
    for name in names:
        xdotool("key", name)


def read_by_line(speech, title, name):
    """Reads the focused text line by line with Down, as a player may, each key once the line
    before it has been spoken: the text as AT-SPI holds it is what Orca must say, a blank line
    as "blank". (Say all is no test under load: Orca waits there for the end of an empty
    utterance, which the speech server does not always report.) The lines heard."""
    rows = expect_text(title, "text", name, lambda text: True, "the text").split("\n")
    heard = [speech.wait_for(rows[0].strip())]  # said as the focus came
    for row in rows[1:]:
        keys(title, "Down")
        heard.append(speech.wait_for(row.strip() or "blank"))
    return heard


def tab_to(title, *names, back=False):
    """Tab (or Shift+Tab) once for each control named, each press once the last has landed."""
    for name in names:
        keys(title, "shift+Tab" if back else "Tab")
        expect_focus(title, name)


def main():
    speech = Speech(DEBUG)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    orca = None

    def start_orca_and_play():
        nonlocal orca
        x_window("Welcome to Korvax Zuzizidu!")
        orca = subprocess.Popen(ORCA, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        speech.wait_for("Screen reader on")
        play(speech)

    try:
        keyboard_play.play_game(GAME, env, start_orca_and_play)
    finally:
        if orca is not None:
            orca.terminate()
            try:
                orca.wait(timeout=5)
            except subprocess.TimeoutExpired:  # it may take its time to leave
                orca.kill()
                orca.wait()
        with open(SPOKEN, "w", encoding="utf-8") as out:
            out.write("\n".join(speech.since(0)) + "\n")
    say(f"played greeting to end by keyboard; Orca spoke {len(speech.heard)} utterances, kept in {SPOKEN}")


def play(speech):
    keys("Welcome to Korvax Zuzizidu!", "Return")  # on screen before Orca started
    speech.wait_for("Sign on the dotted line")
    keys("Sign on the dotted line for Korvax!", "Z", "e", "d", "Return")
    speech.wait_for("Run new Card")
    keys("Korvax Zuzizidu", "space")

    generator = "Korvax Card Generator"
    speech.wait_for("Winner")
    expect_focus(generator, "Winner")
    keys(generator, "Down")
    expect_pick(generator, "Winner", "Tavrik Brannoch")
    speech.wait_for("Tavrik Brannoch")
    tab_to(generator, "Loser")
    speech.wait_for("Loser")
    keys(generator, "Down")
    expect_pick(generator, "Loser", "Tavrik Brannoch")
    keys(generator, "Down")
    expect_pick(generator, "Loser", "Olem Pellard")
    speech.wait_for("Olem Pellard")
    # Past the set-match buttons and the preview (Run Card is hidden) to the finishes.
    tab_to(generator, *[f"Set Match {n}" for n in (2, 3, 4, 5, 6, 1)], "Card preview", "Finish")
    speech.wait_for("Finish")
    keys(generator, "End")
    expect_pick(generator, "Finish", "by DQ")
    speech.wait_for("by DQ")
    tab_to(generator, "Show Name")
    speech.wait_for("Show Name")
    keys(generator, "ctrl+a", "K", "o", "r", "v", "a", "x", "space", "R", "a", "m", "p", "a", "g", "e")
    expect_text(generator, "text", "Show Name", lambda text: text == "Korvax Rampage", "the show name")
    tab_to(generator, "Finish", back=True)  # a list that takes the focus says its pick
    speech.wait_for("Finish")
    speech.wait_for("by DQ")
    tab_to(generator, "Card preview", "Set Match 1", back=True)
    speech.wait_for("Set Match 1")
    keys(generator, "space")
    expect_rows(generator, "Card preview", 3)  # winner, "Vs", loser
    tab_to(generator, "Set Match 6", back=True)
    speech.wait_for("Set Match 6")
    keys(generator, "space")
    expect_focus(generator, "Run Card")
    speech.wait_for("Run Card push button")  # it appears with the focus
    keys(generator, "space")
    # The focus goes into the results, at their first line; read line by line once all 21 are
    # in, both ratings with them.
    expect_focus(generator, "Show results")
    speech.wait_for("Show results")
    expect_text(generator, "text", "Show results", lambda text: len(text.split("\n")) == 21, "21 lines")
    lines = read_by_line(speech, generator, "Show results")
    for line in ("Korvax Rampage", "Tavrik Brannoch def Olem Pellard.", "by DQ", "Show ratings;",
                 "Korvax  5.81472367048264", "Draymor  5.13547694683075"):
        if not any(line in heard for heard in lines):
            fail(f'Orca read the results without "{line}": {lines}')
    say("heard the results: " + " / ".join(lines))
    keys(generator, "Return", "space")  # read-only text: nothing happens
    tab_to(generator, "Back to title screen")
    speech.wait_for("Back to title screen push button")
    keys(generator, "space")

    expect_focus("Korvax Zuzizidu", "Run new Card")
    speech.wait_for("Run new Card push button")
    tab_to("Korvax Zuzizidu", "Korvax Business")
    speech.wait_for("Korvax Business push button")
    keys("Korvax Zuzizidu", "space")
    expect_focus("Korvax Business", "Call a meeting")
    speech.wait_for("Call a meeting push button")
    keys("Korvax Business", "space")
    expect_focus("Meeting", "Start Meeting")
    speech.wait_for("Start Meeting push button")
    keys("Meeting", "space")
    expect_focus("Meeting", "Meeting notes")
    speech.wait_for("Meeting notes read only text")
    expect_text("Meeting", "text", "Meeting notes", lambda text: len(text.split("\n")) >= 8, "eight lines")
    lines = read_by_line(speech, "Meeting", "Meeting notes")
    for line in ("Assistant Booker", "We need some new angles.", "Gravemill", "Wendal Grisholm",
                 "We need to catch up to the Draymor"):
        if not any(line in heard for heard in lines):
            fail(f'Orca read the meeting without "{line}": {lines}')
    say("heard the meeting")
    tab_to("Meeting", "End Meeting")
    speech.wait_for("End Meeting push button")
    keys("Meeting", "space")
    expect_focus("Korvax Business", "Call a meeting")
    speech.wait_for("Call a meeting push button")
    tab_to("Korvax Business", "Storyline Generator")
    speech.wait_for("Storyline Generator push button")
    keys("Korvax Business", "space")

    stories = "Storyline Generator"
    expect_focus(stories, "Wrestler")
    speech.wait_for("Wrestler")
    tab_to(stories, "Opponent", "Storyline", "Start storyline")
    speech.wait_for("Start storyline push button")
    keys(stories, "space")
    refusal = speech.wait_for("Pick a wrestler, an opponent and a storyline.")
    tab_to(stories, "Generate")
    speech.wait_for("Generate push button")
    keys(stories, "space")
    pitch = speech.wait_for("Feud: Tavrik Brannoch vs Olem Pellard. Night 1, Korvax Rampage")
    tab_to(stories, "Start this storyline")
    speech.wait_for("Start this storyline push button")
    keys(stories, "space")
    started = speech.wait_for("Storyline started: Feud: Tavrik Brannoch vs Olem Pellard.")
    say(f"heard the refusal, the proposal and the start: {refusal} / {pitch} / {started}")

    # The season window: the year, the chart in words, and the shows, each as the focus comes.
    # The proposal's button went with the proposal, handing the focus on to Season.
    expect_focus(stories, "Season")
    speech.wait_for("Season push button")
    keys(stories, "space")
    season = "Korvax Season"
    expect_focus(season, "The year")
    speech.wait_for("List with 1 item")
    keys(season, "Down")
    year = speech.wait_for("Week 1 of 52: Korvax averages")
    tab_to(season, "Ratings, night by night")
    chart = speech.wait_for("Ratings over 1 night: Korvax ahead on")
    tab_to(season, "Shows")
    keys(season, "Down")
    show = speech.wait_for("Night 1, Korvax Rampage: Korvax")
    say(f"heard the season window: {year} / {chart} / {show}")

    # Back to the title window (a player would Alt+Tab; the window manager is asked instead, as
    # its switcher order is its own), and Alt+F4 there ends the game.
    xdotool("windowactivate", "--sync", x_window("Korvax Zuzizidu"))
    speech.wait_for("Korvax Zuzizidu frame")
    keys("Korvax Zuzizidu", "alt+F4")

main()

#!/usr/bin/python3
"""Plays the game by keyboard under Orca and checks what Orca spoke.

Greeting to the end: a card is booked and run, its results and both ratings are heard; a
meeting is held and its lines are heard; the storyline tool refuses a start with nothing
picked and proposes a storyline, and both are heard. Each step waits for the speech it
expects (Orca's debug file, written line by line), never for a fixed time. What Orca spoke is
kept in SPOKEN_FILE.

Orca starts after the game, as a player may start it: the game must still be heard.

Usage (started by orca.sh): orca_play.py GAME SPOKEN_FILE HOME ORCA_COMMAND... --debug-file=FILE
"""
import os
import re
import subprocess
import sys
import time

import keyboard_play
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
    keys(generator, "Down")
    speech.wait_for("Tavrik Brannoch")
    keys(generator, "Tab")
    speech.wait_for("Loser")
    keys(generator, "Down", "Down")
    speech.wait_for("Olem Pellard")
    keys(generator, *["Tab"] * 8)
    speech.wait_for("Finish")
    keys(generator, "End")
    speech.wait_for("by DQ")
    keys(generator, "Tab")
    speech.wait_for("Show Name")
    keys(generator, "ctrl+a", "K", "o", "r", "v", "a", "x", "space", "R", "a", "m", "p", "a", "g", "e")
    keys(generator, "shift+Tab")  # a list that takes the focus says its pick
    speech.wait_for("Finish")
    speech.wait_for("by DQ")
    keys(generator, "shift+Tab", "shift+Tab")
    speech.wait_for("Set Match 1")
    keys(generator, "space")
    keys(generator, "shift+Tab")
    speech.wait_for("Set Match 6")
    keys(generator, "space")
    speech.wait_for("Run Card push button")  # it appears with the focus
    keys(generator, "space")
    # The focus goes into the results; say all reads them, both ratings with them.
    speech.wait_for("Show results")
    keys(generator, "KP_Add")
    lines = [speech.wait_for(line) for line in ("Korvax Rampage", "Tavrik Brannoch def Olem Pellard.", "by DQ")]
    for line in ("Show ratings;", "Korvax  5.81472367048264", "Draymor  5.13547694683075"):
        lines.append(speech.wait_for(line))
    say("heard the results: " + " / ".join(lines))
    keys(generator, "Return", "space")  # read-only text: nothing happens
    keys(generator, "Tab")
    speech.wait_for("Back to title screen push button")
    keys(generator, "space")

    speech.wait_for("Run new Card push button")
    keys("Korvax Zuzizidu", "Tab")
    speech.wait_for("Korvax Business push button")
    keys("Korvax Zuzizidu", "space")
    speech.wait_for("Call a meeting push button")
    keys("Korvax Business", "space")
    speech.wait_for("Start Meeting push button")
    keys("Meeting", "space")
    speech.wait_for("Meeting notes read only text")
    keys("Meeting", "KP_Add")
    for line in ("Assistant Booker", "We need some new angles.", "Gravemill", "Wendal Grisholm",
                 "We need to catch up to the Draymor"):
        speech.wait_for(line)
    say("heard the meeting")
    keys("Meeting", "Tab")
    speech.wait_for("End Meeting push button")
    keys("Meeting", "space")
    speech.wait_for("Call a meeting push button")
    keys("Korvax Business", "Tab")
    speech.wait_for("Storyline Generator push button")
    keys("Korvax Business", "space")

    stories = "Storyline Generator"
    speech.wait_for("Wrestler")
    keys(stories, "Tab", "Tab", "Tab")
    speech.wait_for("Start storyline push button")
    keys(stories, "space")
    refusal = speech.wait_for("Pick a wrestler, an opponent and a storyline.")
    keys(stories, "Tab")
    speech.wait_for("Generate push button")
    keys(stories, "space")
    pitch = speech.wait_for("Feud: Tavrik Brannoch vs Olem Pellard. Night 1, Korvax Rampage")
    keys(stories, "Tab")
    speech.wait_for("Start this storyline push button")
    keys(stories, "space")
    started = speech.wait_for("Storyline started: Feud: Tavrik Brannoch vs Olem Pellard.")
    say(f"heard the refusal, the proposal and the start: {refusal} / {pitch} / {started}")

    # Back to the title window (a player would Alt+Tab; the window manager is asked instead, as
    # its switcher order is its own), and Alt+F4 there ends the game.
    xdotool("windowactivate", "--sync", x_window("Korvax Zuzizidu"))
    speech.wait_for("Korvax Zuzizidu frame")
    keys("Korvax Zuzizidu", "alt+F4")

main()

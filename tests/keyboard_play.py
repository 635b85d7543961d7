"""What the plays by keyboard share: their messages, a time limit for every wait, X windows by
their exact titles, and the game they start, which must end by itself with status 0."""
import os
import subprocess
import sys
import time

LIMIT = float(os.environ.get("XWAIT_LIMIT", "300")) / 10  # seconds, as the shell scripts count
who = "play"  # what each message starts with; each play names itself


def say(text):
    print(f"{who}:", text, flush=True)


def fail(text):
    say(text)
    sys.exit(1)


def until(what, probe):
    """Polls probe until it gives something true, within the time limit; that something."""
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # what is probed changes under the prober while the game works
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail(f"{what}: not within {LIMIT:.0f} s")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def x_window(title):
    """The X window with exactly that title, waited for."""

    def search():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()
        return found[-1] if found else None

    return until(f'window "{title}"', search)


def play_game(game, env, play):
    """Starts the game, plays it, and requires it to end by itself with status 0; ends it, by the
    process it started, if it has not."""
    started = subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        play()
        status = started.wait(timeout=LIMIT)
        if status != 0:
            fail(f"the game ended with status {status}")
    finally:
        if started.poll() is None:
            started.kill()
            started.wait()

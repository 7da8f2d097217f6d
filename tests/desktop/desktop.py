"""Runs the real programs on virtual X displays, and plays them with the pointer."""

import contextlib
import json
import os
import signal
import sqlite3
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

PROGRAMS = Path(os.environ.get("ZINDYKIV_PROGRAMS", Path(__file__).parents[2] / "build/release"))
PATIENCE = 90  # Seconds; generous, because software rendering on a busy machine is slow.

# Positions are in design pixels, and the window is half that size.
SCALE = 0.5
WIDTH, HEIGHT = 320, 568
SKIP = (597, 40)
SIGN_IN = (320, 728)
SIGN_IN_EDGE = (130, 728)
FACEBOOK_BLUE = 0x3B5998
COLLECTION_BUTTON = (60, 290)
COLLECTION_ORANGE = 0xFBA81F
BIG_BUTTON = (320, 1040)


def wait_until(what, condition, nudge=None):
    """Answers the condition's first true value. `nudge` runs between two looks."""
    deadline = time.monotonic() + PATIENCE
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Waited in vain for {what}")
        if nudge:
            nudge()
        time.sleep(0.3 if nudge else 0.05)
    return value


def stop(process):
    process.kill()
    process.wait()


class Display:
    """An X server whose screen is as large as the game's window, and can be read."""

    def __init__(self, folder):
        folder.mkdir(parents=True)
        self.frame = folder / "Xvfb_screen0"
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", folder]
            + ["-screen", "0", f"{WIDTH}x{HEIGHT}x24"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        with self.server.stdout as announcement:
            number = announcement.readline().decode().strip()
        self.environment = os.environ | {"DISPLAY": f":{number}", "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}

    def close(self):
        self.server.terminate()
        self.server.wait()

    def pixels(self):
        """The screen as 0xRRGGBB, row by row. They end the file, after its header and colour table."""
        count = WIDTH * HEIGHT
        return [pixel & 0xFFFFFF for pixel in struct.unpack(f"<{count}I", self.frame.read_bytes()[-4 * count :])]

    def shows(self, position, colour):
        pixel = self.pixels()[int(position[1] * SCALE) * WIDTH + int(position[0] * SCALE)]
        return all(abs((pixel >> shift & 255) - (colour >> shift & 255)) < 12 for shift in (0, 8, 16))

    def tap(self, position, times=1):
        x, y = (str(int(value * SCALE)) for value in position)
        click = ["click", "--repeat", str(times), "--delay", "80", "1"]
        subprocess.run(["xdotool", "mousemove", x, y, *click], env=self.environment, check=True)


class Game:
    """One installation of the game: a data folder and a display. It can be launched again and again."""

    def __init__(self, folder, account, settings=None):
        self.display = Display(folder / "display")
        self.data = folder / "data"
        self.log_file = folder / "log"
        self.command = [PROGRAMS / "zindykiv", "--data-dir", self.data, "--account", account]
        self.command += ["--size", f"{WIDTH}x{HEIGHT}", "--locale", "en-US"]
        self.command += ["--settings", settings] if settings else []
        self.process = None

    def close(self):
        if self.process:
            stop(self.process)
        self.display.close()

    def launch(self):
        with self.log_file.open("w") as log:
            self.process = subprocess.Popen(self.command, env=self.display.environment, stderr=log)

    def logged(self, text):
        log = self.log_file.read_text(errors="replace")
        if self.process.poll() is not None:
            raise AssertionError(f"The game ended with {self.process.returncode}:\n{log[-3000:]}")
        return text in log

    def wait_for_log(self, text, nudge=None):
        wait_until(f"'{text}' in the log", lambda: self.logged(text), nudge)

    def wait_for_home(self):
        self.wait_for_log('"pageName":"homepage"')
        wait_until("the home screen", lambda: self.display.shows(COLLECTION_BUTTON, COLLECTION_ORANGE))

    def sign_in(self):
        """From a first launch, past the tutorial, to the home screen."""
        self.launch()
        self.wait_for_log("FtueSkip", nudge=lambda: self.display.tap(SKIP))
        wait_until("the sign-in button", lambda: self.display.shows(SIGN_IN_EDGE, FACEBOOK_BLUE))
        self.wait_for_log("FtueLoginAttempt", nudge=lambda: self.display.tap(SIGN_IN))
        self.wait_for_home()

    def quit(self, how=signal.SIGTERM):
        """Answers the exit code."""
        self.process.send_signal(how)
        return self.process.wait(PATIENCE)


def save_of(standin_folder, account):
    """What the stand-in holds for that account; empty before the first save."""
    with contextlib.closing(sqlite3.connect(standin_folder / "standin.db", timeout=PATIENCE)) as database:
        query = "SELECT data FROM saves JOIN people USING (user_id) WHERE name = ?"
        row = database.execute(query, [account]).fetchone()
    return json.loads(row[0]) if row else {}


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="zindykiv-desktop-")))

    def install(self, account, settings=None):
        return self.enterContext(contextlib.closing(Game(self.folder / account, account, settings)))

    def start_standin(self):
        """Answers its folder, and keeps its process as `standin`."""
        folder = self.folder / "servers"
        server = subprocess.Popen([PROGRAMS / "zindykiv-standin", "--data-dir", folder], stdout=subprocess.DEVNULL)
        self.addCleanup(stop, server)
        self.standin = server
        wait_until("the stand-in", (folder / "settings.json").exists)
        return folder

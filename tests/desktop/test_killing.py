"""ZINDYKIV_KILLS chooses how often the game is killed, and ZINDYKIV_SEED after which delays."""

import contextlib
import json
import os
import random
import re
import sqlite3
import subprocess
import time

from desktop import BIG_BUTTON, PROGRAMS, DesktopTest, stop, wait_until

KILLS = int(os.environ.get("ZINDYKIV_KILLS", 4))
SEED = int(os.environ.get("ZINDYKIV_SEED", random.randrange(10**6)))


def begin_longest_tap_goal(game):
    """Under a goal that counts taps every tap is saved, so that a kill is likely to meet a save."""
    goals = json.loads((PROGRAMS / "content/data/goals.json").read_text())
    goal = max((goal for goal in goals if goal["type"] == "a"), key=lambda goal: int(goal["count"].replace(",", "")))
    progress = json.dumps({"currentGoalId": goal["id"], "currentGoalCount": 0})
    with contextlib.closing(sqlite3.connect(game.data / "standin/standin.db")) as database, database:
        database.execute("UPDATE saves SET data = json_set(data, '$.goalsData14', json(?))", [progress])


def acknowledged_luck(game):
    """The luck of each save whose answer has reached this launch."""
    log = game.log_file.read_text(errors="replace")
    answers = re.findall(r'RESPONSE.*(?:/models/set|/saveAndTrack/batch).*"luck":([\d.e+]+),', log)
    return [float(luck) for luck in answers]


def tap_until_saved(game):
    """Answers the luck of this launch's first save."""
    return wait_until("a save", lambda: acknowledged_luck(game), nudge=lambda: game.display.tap(BIG_BUTTON))[0]


def kill_while_starting(game, delay):
    game.quit()
    begin_longest_tap_goal(game)
    game.launch()
    time.sleep(delay)
    stop(game.process)


def kill_while_tapping(game, delay):
    finger = subprocess.Popen("xdotool click --repeat 100 --delay 40 1".split(), env=game.display.environment)
    time.sleep(delay)
    stop(game.process)
    finger.wait()


def kill_again_and_again(test, game):
    delays = random.Random(SEED)
    luck = 0
    for kill in range(KILLS):
        luck = max(luck, *acknowledged_luck(game))
        (kill_while_starting if kill % 3 == 0 else kill_while_tapping)(game, delays.uniform(0, 3))
        luck = max([luck, *acknowledged_luck(game)])

        game.launch()
        game.wait_for_home()
        test.assertGreaterEqual(tap_until_saved(game), luck, f"after kill {kill + 1}")


class Killing(DesktopTest):
    def test_a_killed_game_starts_again_with_its_last_acknowledged_save(self):
        game = self.install("Ann")
        game.sign_in()
        tap_until_saved(game)
        with self.subTest(ZINDYKIV_SEED=SEED):
            kill_again_and_again(self, game)

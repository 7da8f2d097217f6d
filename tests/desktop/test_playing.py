import signal
import subprocess
import time

from desktop import BIG_BUTTON, PROGRAMS, DesktopTest, save_of, wait_until

SECOND_FRIEND = (300, 712)
SHOP_TIP = (40, 570)
SHOP_TIP_CREAM = 0xFEF9ED
GIFT_UNDER_THE_TIP = (300, 712)
ONLY_BUNDLE = (320, 450)
LAST_SAVE_LIMIT = 2  # Seconds that closing waits for the last save.
TEARDOWN = 3  # Seconds, at most, to close the window and let go of the rest.


def gifts_from(save, name):
    """The copies that the saved game has received from that friend, before any phoenix."""
    friends = [friend for friend in save.get("friends", []) if friend["firstName"] == name]
    return sum(int(gift["received"].split(",")[0]) for friend in friends for gift in friend["gifts"])


class Playing(DesktopTest):
    def test_what_was_played_before_closing_is_there_at_the_next_start(self):
        game = self.install("Ann")
        game.sign_in()
        self.assertGreater(len(set(game.display.pixels())), 500, "The home screen is not drawn")

        # Twenty taps give 100 luck. The first goal saves each of the first fifteen; only closing saves the last ones.
        game.display.tap(BIG_BUTTON, times=20)
        before_closing = save_of(game.data / "standin", "Ann")
        game.display.tap(BIG_BUTTON, times=20)
        self.assertEqual(game.quit(), 0)
        luck = save_of(game.data / "standin", "Ann")["luck"]
        self.assertGreaterEqual(luck, max(200, before_closing.get("luck", 0) + 100))

        game.launch()
        game.wait_for_home()
        self.assertEqual(game.quit(), 0)
        self.assertGreaterEqual(save_of(game.data / "standin", "Ann")["luck"], luck)

    def test_closing_waits_at_most_two_seconds_for_the_last_save(self):
        servers = self.start_standin()
        game = self.install("Ann", servers / "settings.json")
        game.sign_in()
        game.display.tap(BIG_BUTTON, times=5)
        # A server that never answers: the last save cannot end.
        self.standin.send_signal(signal.SIGSTOP)
        self.addCleanup(self.standin.send_signal, signal.SIGCONT)
        closed = time.monotonic()
        self.assertEqual(game.quit(signal.SIGINT), 0)
        self.assertLess(time.monotonic() - closed, LAST_SAVE_LIMIT + TEARDOWN)

    def test_two_games_on_one_standin_exchange_a_gift(self):
        servers = self.start_standin()
        ann, bob = (self.install(name, servers / "settings.json") for name in ("Ann", "Bob"))
        ann.sign_in()
        self.assertEqual(ann.quit(), 0)

        bob.sign_in()
        bob.display.tap(BIG_BUTTON, times=8)
        bob.display.tap(SECOND_FRIEND)
        wait_until("the shop's tip", lambda: bob.display.shows(SHOP_TIP, SHOP_TIP_CREAM))
        bob.display.tap(GIFT_UNDER_THE_TIP)
        bob.wait_for_log('"name":"gift_sent"')

        ann.launch()
        ann.wait_for_home()
        ann.wait_for_log('"name":"gift_opened"', nudge=lambda: ann.display.tap(ONLY_BUNDLE))
        wait_until("Bob's gift in Ann's save", lambda: gifts_from(save_of(servers, "Ann"), "Bob") == 1)

    def test_a_start_that_cannot_go_on_says_why_in_one_line(self):
        game = self.install("Ann")
        game.launch()
        game.wait_for_log("Load Config Success")
        untouched = self.folder / "untouched"
        for flags in (["--data-dir", game.data], ["--data-dir", untouched, "--settings", self.folder / "missing"]):
            with self.subTest(flags=flags):
                refused = subprocess.run([PROGRAMS / "zindykiv", *flags], capture_output=True, text=True)
                self.assertEqual(refused.returncode, 1)
                self.assertRegex(refused.stderr, r"\Azindykiv: .+\n\Z")
        self.assertFalse(untouched.exists())

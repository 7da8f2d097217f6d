import subprocess

from desktop import BIG_BUTTON, PROGRAMS, DesktopTest, save_of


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

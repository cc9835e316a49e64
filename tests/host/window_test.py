"""The game in a real window, worked with real mouse and key events. Needs a display of its own."""

import os
import subprocess
from urllib.parse import quote

from processes import BUILD, PATIENCE, HostTest

SAVE_LANGUAGE, SAVE_NUT, SAVE_BEST_POWER, SAVE_TUTO_BATTLE, SAVE_TUTO_STEP = 5, 6, 8, 32, 34
SAVE_BEST_ATK_COUNT, SAVE_TOTAL_HIT, SAVE_TOTAL_TOUCH = 37, 39, 40

# In the game's own coordinates.
START, NORMAL_MODE, TUTORIAL_OK, SHARE, EXIT_YES = (540, 250), (280, 510), (540, 665), (790, 290), (720, 665)

# Wider than the picture, so that every click has to be led past a black bar.
WINDOW_WIDTH, WINDOW_HEIGHT = 600, 480


class WindowTest(HostTest):
    def setUp(self):
        super().setUp()
        self.environment |= {name: os.environ[name] for name in ("DISPLAY", "XAUTHORITY")}
        opener = self.home / "xdg-open"
        opener.write_text('#!/bin/sh\necho "opened $1" >&2\n')
        opener.chmod(0o755)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True,
                              timeout=PATIENCE).stdout.strip()

    def find_window(self):
        self.window = self.xdotool("getwindowfocus", "-f")
        self.assertEqual(self.xdotool("getwindowname", self.window), "Varnole")

    def await_title(self):
        self.wait_for_log("jni_IGA_popup out")
        self.find_window()
        self.xdotool("windowsize", "--sync", self.window, WINDOW_WIDTH, WINDOW_HEIGHT)

    def click(self, point):
        scale = WINDOW_HEIGHT / 1920
        self.xdotool("mousemove", "--window", self.window, round(WINDOW_WIDTH / 2 + (point[0] - 540) * scale),
                     round(WINDOW_HEIGHT - point[1] * scale), "click", 1)

    def records(self):
        file = self.data / "records.txt"
        return file.read_text().splitlines() if file.exists() else []

    def leave_by_the_exit_dialog(self):
        def go_on():
            if self.log().count("endSession out") > self.log().count("startSession out"):
                self.click(EXIT_YES)
            else:
                self.xdotool("key", "Escape")

        self.wait_until(lambda: self.process.poll() is not None, go_on)
        self.assert_ends_cleanly()

    def test_from_the_title_through_a_battle(self):
        self.data = self.home.resolve() / "my game"
        self.start(BUILD / "varnole", "--data-dir", "my game")
        self.await_title()
        self.click(START)
        self.wait_until(lambda: "achievement 0 1" in self.records())
        self.wait_until(lambda: self.saved(SAVE_TUTO_STEP) == 1, lambda: self.click(NORMAL_MODE))
        self.wait_until(lambda: self.saved(SAVE_TUTO_BATTLE))

        self.xdotool("windowfocus", self.xdotool("search", "--maxdepth", 0, "--name", ""))
        self.wait_for_log("qmx - notification 1")
        self.xdotool("windowfocus", self.window)

        # Only the keys touch a lane. They come ever more slowly, so time runs out unless poison comes first.
        def fight():
            self.click(TUTORIAL_OK)
            self.xdotool("key", "j", "k")

        self.wait_until(lambda: "achievement 48 1" in self.records(), fight)
        self.wait_for_log(f"opened file://{quote(str(self.data))}/screenshot.png", lambda: self.click(SHARE))
        self.leave_by_the_exit_dialog()

        self.assertEqual((self.data / "screenshot.png").read_bytes()[1:4], b"PNG")
        self.assertGreater(self.saved(SAVE_TOTAL_TOUCH), 0)
        hits, score = self.saved(SAVE_TOTAL_HIT), self.saved(SAVE_BEST_POWER)
        self.assertEqual(self.saved(SAVE_BEST_ATK_COUNT), hits)
        self.assertGreaterEqual(score, hits)
        self.assertEqual(self.saved(SAVE_NUT), score)
        if hits:
            self.assertIn(f"board 0 {score}", self.records())

    def test_one_copy_at_a_time_and_sigterm_ends_it(self):
        self.start(BUILD / "varnole", "--size", "540x1200", LANG="ko_KR.UTF-8")
        self.wait_for_log("iga_pushon out")
        self.find_window()
        self.assertIn("Geometry: 424x942", self.xdotool("getwindowgeometry", self.window))  # 92% of the display

        second = self.run_varnole()
        self.assertEqual((second.returncode, second.stderr),
                         (1, f"varnole: another copy of the game is using {self.data}\n"))

        self.process.terminate()
        self.assert_ends_cleanly()
        self.assertEqual(self.saved(SAVE_LANGUAGE), 1)

    def test_a_java_host_can_run_the_window(self):
        self.start_jvm("window")
        self.await_title()
        self.leave_by_the_exit_dialog()

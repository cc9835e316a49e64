"""Starts the hosts as a player would, each test in a home folder of its own. CTest sets the environment."""

import os
import sqlite3
import subprocess
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

BUILD = Path(os.environ["VARNOLE_BUILD"])
PATIENCE = 120  # seconds; only a failure waits this long


class HostTest(unittest.TestCase):
    def setUp(self):
        home = tempfile.TemporaryDirectory()
        self.addCleanup(home.cleanup)
        self.home = Path(home.name)
        self.data = self.home / ".local/share/varnole"
        self.environment = {
            "HOME": home.name,
            "PATH": f"{home.name}:{os.environ['PATH']}",
            "LANG": "C.UTF-8",
            "SDL_AUDIODRIVER": "dummy",
            # The JVM and the graphics driver never free what they keep, and the JVM uses SIGSEGV itself.
            "ASAN_OPTIONS": "detect_leaks=0:handle_segv=0",
        }

    def start(self, *command, **environment):
        with open(self.home / "log", "w") as log:
            self.process = subprocess.Popen(
                command, cwd=self.home, env=self.environment | environment, stdout=log, stderr=log)
        self.addCleanup(self.process.wait)
        self.addCleanup(self.process.kill)

    def start_jvm(self, scenario):
        self.start(os.environ["VARNOLE_JAVA"], "-Xcheck:jni", f"-Djava.library.path={BUILD}",
                   "-cp", BUILD / "test_host.jar", "TestHost", scenario, BUILD / "assets", self.data,
                   LD_PRELOAD=os.environ.get("VARNOLE_JAVA_PRELOAD", ""))

    def run_varnole(self, *options):
        return subprocess.run([BUILD / "varnole", *options], cwd=self.home, env=self.environment,
                              capture_output=True, text=True, timeout=PATIENCE)

    def log(self):
        return (self.home / "log").read_text(errors="replace")

    def saved(self, number):
        with closing(sqlite3.connect(self.data / "save.db", timeout=PATIENCE)) as store:
            return store.execute("SELECT value FROM kv WHERE key = ?", [f"save_{number}"]).fetchone()[0]

    def save(self, values):
        with closing(sqlite3.connect(self.data / "save.db")) as store, store:
            store.executemany("UPDATE kv SET value = ? WHERE key = ?",
                              [(value, f"save_{number}") for number, value in values.items()])

    def wait_until(self, condition, doing=None):
        """Repeats `doing` ever more slowly, because a screen that is not ready yet ignores input."""
        deadline = time.monotonic() + PATIENCE
        due, pause = 0, 0.2
        while True:
            ended = self.process.poll() is not None
            if condition():
                return
            if ended or time.monotonic() > deadline:
                self.fail(f"waited in vain, exit status {self.process.poll()}:\n{self.log()}")
            if doing and time.monotonic() >= due:
                doing()
                due, pause = time.monotonic() + pause, pause * 1.2
            time.sleep(0.05)

    def wait_for_log(self, text, doing=None):
        self.wait_until(lambda: text in self.log(), doing)

    def assert_ends_cleanly(self):
        self.assertEqual(self.process.wait(PATIENCE), 0, self.log())
        self.assertNotRegex(self.log(), "WARNING|missing")  # -Xcheck:jni only warns of most misuse

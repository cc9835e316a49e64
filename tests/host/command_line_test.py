"""What the desktop program does without a display."""

from processes import HostTest


class CommandLineTest(HostTest):
    def test_help_and_version_need_no_display_and_write_nothing(self):
        for option, expected in ("--help", "--data-dir DIR"), ("--version", r"^Varnole \d+\.\d+\n$"):
            result = self.run_varnole(option)
            self.assertEqual((result.returncode, result.stderr), (0, ""))
            self.assertRegex(result.stdout, expected)
        self.assertFalse(self.data.exists())

    def test_a_bad_option_or_data_folder_is_one_line(self):
        (self.home / "file").touch()
        for options, expected in [
            (["--fast"], "unknown option '--fast'"),
            (["--data-dir"], "--data-dir needs a value"),
            (["--size", "540"], "--size takes"),
            (["--size", "540x960px"], "--size takes"),
            (["--size", "0x960"], "--size takes"),
            (["--size", "960x540"], "--size takes"),
            (["--size=540x99999999999"], "--size takes"),
            (["--data-dir=file/save"], f"cannot write to the data folder {self.home.resolve()}/file/save"),
        ]:
            with self.subTest(options):
                result = self.run_varnole(*options)
                self.assertGreater(result.returncode, 0)
                self.assertIn(expected, result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1)

    def test_no_display_is_an_error(self):
        self.environment["XDG_DATA_HOME"] = str(self.home / "xdg")
        result = self.run_varnole()
        self.assertEqual(result.returncode, 1)
        self.assertIn("varnole: no display", result.stderr)
        self.assertTrue((self.home / "xdg/varnole/save.db").exists())

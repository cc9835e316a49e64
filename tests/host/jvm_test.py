"""The library in a real JVM, headless. TestHost.java plays each scenario and checks what Java sees."""

from processes import HostTest

SAVE_LANGUAGE, SAVE_MULTIPLE, SAVE_ENERGY_TIME, SAVE_TUTO_STEP = 5, 18, 23, 34


class JvmTest(HostTest):
    def play(self, scenario):
        self.start_jvm(scenario)
        self.assert_ends_cleanly()

    def test_calls_go_both_ways(self):
        self.data = self.home / "d\u00e4ta \U0001F48E"  # JNI's own strings would garble the second
        self.play("launch")
        self.assertEqual(self.saved(SAVE_LANGUAGE), 5)

        self.save({SAVE_TUTO_STEP: 99, SAVE_ENERGY_TIME: 120})
        self.play("complete")
        self.assertNotIn("host method", self.log())
        self.assertEqual(self.saved(SAVE_MULTIPLE), 3)  # neither the 9 before the launch nor the one after the end
        self.assertEqual(self.saved(SAVE_ENERGY_TIME), 0)  # the video has ended the rest

    def test_absent_methods_are_logged_and_skipped(self):
        self.play("bare")
        self.assertIn("host method not found: getJavaActivity ()Ljava/lang/Object;", self.log())
        self.assertIn("host method not found: isGPGSupported ()Z", self.log())

    def test_exceptions_are_logged_and_skipped(self):
        self.play("faulty")
        self.assertIn("host method not found: jni_IGA_pushon ()V", self.log())
        self.assertIn("host method jni_getLanguage threw java.lang.RuntimeException: no language", self.log())
        self.assertIn("host method isGPGSupported threw java.lang.RuntimeException: no service", self.log())
        self.assertIn("host method jni_IGA_popup threw java.lang.IllegalStateException", self.log())
        self.assertEqual(self.saved(SAVE_LANGUAGE), 0)

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""End-to-end scenarios of starting and leaving: a second start refused while
the program runs, and the exit window that takes the main window's place.

Usage: test_start_and_exit.py --program PATH/rurudez [--help-address URL] [unittest args]
"""

import os
import sys

# The helpers next to this file are imported from the source tree, which
# stays free of compiled files.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenario  # noqa: E402
# unittest finds the module's set-up and tear-down under these names.
from scenario import setUpModule, tearDownModule  # noqa: E402,F401
from waiting import wait_for  # noqa: E402


class StartAndExitEndToEnd(scenario.Scenario):
    """One program at a time, and the way out through the exit window."""

    def test_second_launch_refused(self):
        first, frame, window = self.start()
        second = scenario.Run(self, self.sandbox)

        alert = second.alert("Application is already running")
        self.assertEqual(alert.name, scenario.TITLE)
        self.assertIsNone(self.main_frame(second), "the second process shows no main window")
        boxes = wait_for(lambda: second.windows(scenario.TITLE), "the second process's message box on the screen")
        self.desktop.focus(boxes[0])
        self.desktop.key("Return")
        self.assertEqual(second.wait_exit(), 0)

        self.assertIsNone(first.process.poll(), "the first instance still runs")
        self.assertEqual(first.windows(scenario.CAPTION), [window])
        self.assertIsNotNone(self.main_frame(first))
        self.assertTrue(first.no_alert())

    def test_closing_main_window_then_exit_button(self):
        run, _, window = self.start()
        # What a window manager's close button or Alt+F4 sends.
        self.desktop.close_window(window)
        _, exit_window = self.assert_exit_window_replaces_main(run, window)

        self.desktop.focus(exit_window)
        self.desktop.key("alt+x")
        self.assertEqual(run.wait_exit(), 0)
        self.assertEqual(self.sandbox.opened_addresses(), [], "leaving opens no page")

    def test_file_exit_then_closing_exit_window(self):
        run, _, window = self.start()
        self.desktop.focus(window)
        self.desktop.key("alt+f")
        self.desktop.key("x")
        _, exit_window = self.assert_exit_window_replaces_main(run, window)

        self.desktop.close_window(exit_window)
        self.assertEqual(run.wait_exit(), 0)
        self.assertEqual(self.sandbox.opened_addresses(), [], "leaving opens no page")


if __name__ == "__main__":
    scenario.main()

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real rurudez executable as a native Wayland client.

Starts weston on its headless backend (no X server at all), runs the program
with QT_QPA_PLATFORM=wayland and a private XDG_RUNTIME_DIR, and checks that
its main window comes up under the app id of its desktop entry and that a
reading can be asked for and read over the accessibility bus.

Usage: test_wayland.py --program PATH/rurudez [unittest args]
"""

import os
import re
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessibility as a11y  # noqa: E402
from desktop import WaylandDesktop  # noqa: E402
from processes import end_process_tree  # noqa: E402
from runner import program_from_command_line, run_tests  # noqa: E402
from sandbox import Sandbox  # noqa: E402
from waiting import E2EError, ProcessGone, wait_for  # noqa: E402

PROGRAM = None
CAPTION = "Rurudez v1.0"
APP_ID = "com.rurudez.Rurudez"


class RurudezOnWayland(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.desktop = WaylandDesktop().start()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def start(self):
        sandbox = Sandbox(self.desktop.root)
        env = self.desktop.program_env(sandbox)
        # The client side of the Wayland protocol, to see the app id it sends.
        env["WAYLAND_DEBUG"] = "client"
        self.protocol_log = os.path.join(sandbox.root, "wayland-protocol.log")
        with open(self.protocol_log, "wb") as log:
            process = subprocess.Popen([PROGRAM], env=env, cwd=sandbox.home, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=log)
        self.addCleanup(end_process_tree, process)
        return process

    def app_of(self, process):
        status = process.poll()
        if status is not None:
            raise ProcessGone(f"the program ended with status {status}")
        app = a11y.application(self.desktop.atspi, process.pid)
        if app is None:
            raise E2EError(f"process {process.pid} is not on the accessibility bus")
        return app

    def main_frame(self, process):
        for window in a11y.top_levels(self.app_of(process)):
            if window.name == CAPTION and a11y.find_all(window, lambda n: n.getRoleName() == "menu bar"):
                return window
        return None

    def test_reading_on_wayland(self):
        process = self.start()
        frame = wait_for(lambda: self.main_frame(process), "the main window on the accessibility bus")
        showing = self.desktop.atspi.STATE_SHOWING
        wait_for(lambda: frame.getState().contains(showing), "the main window to show")

        with open(self.protocol_log, encoding="utf-8", errors="replace") as f:
            app_ids = re.findall(r'set_app_id\("([^"]*)"\)', f.read())
        self.assertTrue(app_ids, "the window announced no app id")
        self.assertEqual(set(app_ids), {APP_ID})

        # No synthetic input on Wayland: the names go in and the button is
        # pressed through the accessibility interfaces, as assistive
        # technology would do it.
        for box_name, name in (("Enter Your Pet's First Name", "Charlie"), ("Enter Your Pet's Surname (Your Family Name)", "Max")):
            box = a11y.find(frame, a11y.named(box_name, "text"), f"text box {box_name!r}")
            box.queryEditableText().setTextContents(name)
            wait_for(lambda: a11y.text_of(box) == name, f"{box_name!r} to read {name!r}")
        button = a11y.find(frame, a11y.named("Get My Pet's Numerology Reading", "push button"), "the button")
        client = a11y.find(frame, a11y.named("Input page"), "input page").parent
        button.queryAction().doAction(0)

        wait_for(lambda: a11y.front_child(client, {"Input page", "Result page"}) == "Result page",
                 "the result page in front")
        result = a11y.find(frame, a11y.named("Result page"), "result page")
        first = a11y.find(result, a11y.named("Interpretation of First Name", "panel"), "first name's panel")
        self.assertEqual(a11y.label_text(first, "First name number"), "11")
        self.assertEqual(a11y.label_text(first, "First name keywords"), "Hyper active, Magnetic, Impractical")
        # The surname's panel lies behind until its tab is chosen.
        tab = a11y.find(result, a11y.named("Interpretation of Last Name", "page tab"), "tab 2")
        tab.queryAction().doAction(0)
        panels = {"Interpretation of First Name", "Interpretation of Last Name"}
        wait_for(lambda: a11y.front_child(result, panels) == "Interpretation of Last Name",
                 "the surname's panel in front")
        second = a11y.find(result, a11y.named("Interpretation of Last Name", "panel"), "surname's panel")
        self.assertEqual(a11y.label_text(second, "Surname number"), "2")
        self.assertIsNone(process.poll(), "the program keeps running")


def main():
    global PROGRAM
    PROGRAM, rest = program_from_command_line()
    run_tests(rest)


if __name__ == "__main__":
    main()

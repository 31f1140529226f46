# SPDX-License-Identifier: MIT
"""What every file of end-to-end scenarios shares: the private desktop the
module's tests run on, a run of the real rurudez executable in a sandbox, and
the steps the scenarios take on its windows.

Each test starts the built program on a private X server (xcb platform, no
window manager), with a fresh HOME and XDG folders and a fake xdg-open that
records the addresses it gets. The test types and clicks through xdotool
as a person would and reads what the program shows over the accessibility
bus, or from its exit status and the recorded addresses.

A file of scenarios imports setUpModule and tearDownModule from here, derives
its test case from Scenario and ends in main().
"""

import argparse
import os
import subprocess
import sys
import unittest

import accessibility as a11y
from desktop import Desktop
from processes import end_process_tree
from runner import run_tests
from sandbox import Sandbox
from waiting import E2EError, ProcessGone, wait_for

PROGRAM = None
HELP_ADDRESS = "https://www.rurudez.com/rurudez-help.html"
# Whether the program was built with the update reminder
# (RURUDEZ_UPDATE_REMINDER); without it, it stores nothing.
UPDATE_REMINDER = True
DESKTOP = None
# Every program process a test started, ended again whatever happens.
STARTED = []

CAPTION = "Rurudez v1.0"
TITLE = "Rurudez"
EXIT_TIMEOUT = 15

# The main window's client area, below its menu bar, in twips.
CLIENT_WIDTH = 8505
CLIENT_HEIGHT = 5670
# txtNameFirst lies in fraName, which lies in fraMain: left and top add up.
FIRST_NAME_BOX = (0 + 2152 + 90, 480 + 1560 + 550, 4000, 345)

TWIPS_PER_PIXEL = 15


def twips(value):
    """Twips to pixels, rounded half away from zero like the program does."""
    sign = -1 if value < 0 else 1
    return sign * int(abs(value) / TWIPS_PER_PIXEL + 0.5)


def setUpModule():
    global DESKTOP
    DESKTOP = Desktop().start()


def tearDownModule():
    stop_everything()


def stop_everything():
    global DESKTOP
    while STARTED:
        end_process_tree(STARTED.pop())
    if DESKTOP is not None:
        DESKTOP.stop()
        DESKTOP = None


class Run:
    """One process of the program in a sandbox."""

    def __init__(self, test, sandbox, stdout=None, stderr=None):
        self.sandbox = sandbox
        self.process = subprocess.Popen([PROGRAM], env=DESKTOP.program_env(sandbox), cwd=sandbox.home,
                                        stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr)
        STARTED.append(self.process)
        test.addCleanup(end_process_tree, self.process)

    @property
    def pid(self):
        return self.process.pid

    def app(self):
        """The program on the accessibility bus (callers poll for it)."""
        status = self.process.poll()
        if status is not None:
            raise ProcessGone(f"the program ended with status {status}")
        app = a11y.application(DESKTOP.atspi, self.pid)
        if app is None:
            raise E2EError(f"process {self.pid} is not on the accessibility bus")
        return app

    def windows(self, title):
        return DESKTOP.windows(self.pid, title)

    def wait_exit(self):
        try:
            return self.process.wait(timeout=EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise E2EError(f"process {self.pid} still runs {EXIT_TIMEOUT} s later") from None

    def alert(self, message):
        """The message box that shows message, once it is up."""
        def shown():
            for window in a11y.top_levels(self.app()):
                if window.getRoleName() in ("alert", "dialog") and a11y.find_all(window, a11y.named(message)):
                    return window
            return None
        return wait_for(shown, f"a message box saying {message!r}")

    def no_alert(self):
        return not any(w.getRoleName() in ("alert", "dialog") for w in a11y.top_levels(self.app()))


class Scenario(unittest.TestCase):
    """The steps of the scenarios; the test cases of each area derive from it."""

    def setUp(self):
        self.sandbox = Sandbox(DESKTOP.root)

    @property
    def desktop(self):
        """The private desktop the module's tests share."""
        return DESKTOP

    def start(self, stdout=None, stderr=None):
        """Starts the program and waits for its main window."""
        run = Run(self, self.sandbox, stdout, stderr)
        frame = wait_for(lambda: self.main_frame(run), "the main window on the accessibility bus")
        window = wait_for(lambda: run.windows(CAPTION), "the main window on the screen")
        self.assertEqual(len(window), 1, "one main window")
        # A fresh HOME: the first start stores the date quietly and asks
        # nothing about updates; built without the reminder, it stores
        # nothing at all.
        self.assertTrue(run.no_alert(), "no question at the first start")
        settings = os.path.join(self.sandbox.config_home, "rurudez", "rurudez.ini")
        if UPDATE_REMINDER:
            wait_for(lambda: os.path.isfile(settings), "the settings file in the sandbox's configuration folder")
        else:
            self.assertFalse(os.path.exists(os.path.dirname(settings)), "no settings folder without the reminder")
        return run, frame, window[0]

    @staticmethod
    def main_frame(run):
        for window in a11y.top_levels(run.app()):
            if window.name == CAPTION and a11y.find_all(window, lambda n: n.getRoleName() == "menu bar"):
                return window
        return None

    @staticmethod
    def exit_window(run):
        for window in a11y.top_levels(run.app()):
            if window.name == CAPTION and a11y.find_all(window, a11y.named("Exit", "push button")):
                return window
        return None

    def click_first_name_box(self, window):
        """Clicks into txtNameFirst where the layout puts it.

        The window is the menu bar over the client area; a scaled screen
        scales both alike.
        """
        _, _, width, height = DESKTOP.window_geometry(window)
        scale = width / twips(CLIENT_WIDTH)
        menu_bar = height - round(twips(CLIENT_HEIGHT) * scale)
        left, top, box_width, box_height = FIRST_NAME_BOX
        DESKTOP.click(round(twips(left + box_width // 2) * scale),
                      menu_bar + round(twips(top + box_height // 2) * scale), window)

    def wait_text(self, frame, box_name, expected):
        box = a11y.find(frame, a11y.named(box_name, "text"), f"text box {box_name!r}")
        wait_for(lambda: a11y.text_of(box) == expected, f"{box_name!r} to read {expected!r}")
        return box

    def enter_names(self, frame, window):
        self.click_first_name_box(window)
        DESKTOP.type("Charlie")
        DESKTOP.key("Tab")
        DESKTOP.type("Max")
        self.wait_text(frame, "Enter Your Pet's First Name", "Charlie")
        self.wait_text(frame, "Enter Your Pet's Surname (Your Family Name)", "Max")

    @staticmethod
    def shows(node):
        """True when the node reports itself both showing and visible."""
        state = node.getState()
        return state.contains(DESKTOP.atspi.STATE_SHOWING) and state.contains(DESKTOP.atspi.STATE_VISIBLE)

    def assert_exit_window_replaces_main(self, run, main_window):
        exit_frame = wait_for(lambda: self.exit_window(run), "the exit window")
        # A screen reader announces a window, which an anonymous filler is not.
        self.assertIn(exit_frame.getRoleName(), ("frame", "dialog"))
        wait_for(lambda: main_window not in run.windows(CAPTION), "the main window to leave the screen")
        wait_for(lambda: self.main_frame(run) is None, "the main window to be unloaded")
        self.assertIsNone(run.process.poll(), "the program runs on while the exit window is up")
        windows = run.windows(CAPTION)
        self.assertEqual(len(windows), 1, "only the exit window is on the screen")
        return exit_frame, windows[0]

    def dismiss(self, run, message):
        """Waits for the message box saying message and presses its OK."""
        alert = run.alert(message)
        self.assertEqual(alert.name, TITLE)
        a11y.find(alert, a11y.named("OK", "push button"), "OK button")
        boxes = wait_for(lambda: run.windows(TITLE), "the message box on the screen")
        DESKTOP.focus(boxes[0])
        DESKTOP.key("Return")
        wait_for(run.no_alert, "the message box to close")
        wait_for(lambda: run.windows(TITLE) == [], "the message box to leave the screen")


def main():
    global PROGRAM, HELP_ADDRESS, UPDATE_REMINDER
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--program", required=True)
    parser.add_argument("--help-address", default=HELP_ADDRESS)
    parser.add_argument("--no-update-reminder", action="store_true")
    options, rest = parser.parse_known_args()
    PROGRAM = os.path.abspath(options.program)
    HELP_ADDRESS = options.help_address
    UPDATE_REMINDER = not options.no_update_reminder
    if not os.access(PROGRAM, os.X_OK):
        sys.exit(f"not an executable program: {PROGRAM}")

    run_tests(rest, cleanup=stop_everything)


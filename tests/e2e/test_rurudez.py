#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""End-to-end tests of the real rurudez executable.

Each test starts the built program on a private X server (xcb platform, no
window manager), with a fresh HOME and XDG folders and a fake xdg-open that
records the addresses it gets. The test types and clicks through xdotool
as a person would and reads what the program shows over the accessibility
bus, or from its exit status and the recorded addresses.

Usage: test_rurudez.py --program PATH/rurudez [--help-address URL] [unittest args]
"""

import argparse
import os
import re
import subprocess
import sys
import time
import unittest

# The helpers next to this file are imported from the source tree, which
# stays free of compiled files.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessibility as a11y  # noqa: E402
from desktop import Desktop, E2EError, ProcessGone, Sandbox, end_process_tree, run_tests, twips, wait_for  # noqa: E402

PROGRAM = None
HELP_ADDRESS = "https://www.rurudez.com/rurudez-help.html"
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


def cpu_seconds(pid):
    """Processor time a process has used, user and system, in seconds."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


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

    def __init__(self, test, sandbox):
        self.sandbox = sandbox
        self.process = subprocess.Popen([PROGRAM], env=DESKTOP.program_env(sandbox), cwd=sandbox.home,
                                        stdin=subprocess.DEVNULL)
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


class RurudezEndToEnd(unittest.TestCase):

    def setUp(self):
        self.sandbox = Sandbox(DESKTOP.root)

    # -- helpers ------------------------------------------------------------

    def start(self):
        """Starts the program and waits for its main window."""
        run = Run(self, self.sandbox)
        frame = wait_for(lambda: self.main_frame(run), "the main window on the accessibility bus")
        window = wait_for(lambda: run.windows(CAPTION), "the main window on the screen")
        self.assertEqual(len(window), 1, "one main window")
        # A fresh HOME: the first start stores the date quietly and asks
        # nothing about updates.
        self.assertTrue(run.no_alert(), "no question at the first start")
        wait_for(lambda: os.path.isfile(os.path.join(self.sandbox.config_home, "rurudez", "rurudez.ini")),
                 "the settings file in the sandbox's configuration folder")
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

    def assert_exit_window_replaces_main(self, run, main_window):
        exit_frame = wait_for(lambda: self.exit_window(run), "the exit window")
        wait_for(lambda: main_window not in run.windows(CAPTION), "the main window to leave the screen")
        wait_for(lambda: self.main_frame(run) is None, "the main window to be unloaded")
        self.assertIsNone(run.process.poll(), "the program runs on while the exit window is up")
        windows = run.windows(CAPTION)
        self.assertEqual(len(windows), 1, "only the exit window is on the screen")
        return exit_frame, windows[0]

    # -- scenarios ------------------------------------------------------------

    def test_complete_reading(self):
        run, frame, window = self.start()
        # An X11 desktop matches the window to its desktop entry by the
        # window class the entry names.
        entry = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging",
                             "com.rurudez.Rurudez.desktop")
        with open(entry) as lines:
            wm_class = next(line.split("=", 1)[1].strip() for line in lines if line.startswith("StartupWMClass="))
        self.assertIn(window, [int(w) for w in DESKTOP.xdotool("search", "--class", f"^{wm_class}$").split()])
        # The window sends the server only the icon sizes a title bar and a
        # task switcher show; the desktop entry's icons serve larger views.
        icon = subprocess.run(["xprop", "-id", str(window), "_NET_WM_ICON"], capture_output=True, text=True,
                              env={**os.environ, "DISPLAY": DESKTOP.display}, timeout=30).stdout
        self.assertEqual(re.findall(r"Icon \((\d+) x \d+\)", icon), ["16", "24", "32", "48"])
        self.click_first_name_box(window)
        DESKTOP.type("Charlie")
        DESKTOP.key("Tab")
        DESKTOP.type("Max")
        self.wait_text(frame, "Pet's first name", "Charlie")
        self.wait_text(frame, "Pet's surname", "Max")

        DESKTOP.key("alt+g")
        client = a11y.find(frame, a11y.named("Result page"), "result page").parent
        wait_for(lambda: a11y.front_child(client, {"Input page", "Result page"}) == "Result page",
                 "the result page in front")
        result = a11y.find(frame, a11y.named("Result page"), "result page")
        first = a11y.find(result, a11y.named("Interpretation of First Name", "frame"), "first name's panel")
        self.assertEqual(a11y.front_child(result, {"Interpretation of First Name", "Interpretation of Last Name"}),
                         "Interpretation of First Name")
        self.assertEqual(a11y.label_text(first, "First name number"), "11")
        self.assertEqual(a11y.label_text(first, "First name keywords"), "Hyper active, Magnetic, Impractical")
        self.assertTrue(a11y.label_text(first, "First name interpretation")
                        .startswith("This pet may live in his own world."))

        tab2 = a11y.find(result, a11y.named("Interpretation of Last Name", "page tab"), "tab 2")
        DESKTOP.click(*a11y.screen_center(tab2, DESKTOP.atspi))
        wait_for(lambda: a11y.front_child(result, {"Interpretation of First Name", "Interpretation of Last Name"})
                 == "Interpretation of Last Name", "the surname's panel in front")
        second = a11y.find(result, a11y.named("Interpretation of Last Name", "frame"), "surname's panel")
        self.assertEqual(a11y.label_text(second, "Surname number"), "2")
        self.assertEqual(a11y.label_text(second, "Surname keywords"), "Loving, Peaceful, Thoughtful")
        self.assertEqual(self.sandbox.opened_addresses(), [])

    def test_refused_character(self):
        run, frame, window = self.start()
        self.click_first_name_box(window)
        DESKTOP.type("Ma")
        self.wait_text(frame, "Pet's first name", "Ma")
        DESKTOP.type("7")

        alert = run.alert("First Name Can Accept Text Only")
        self.assertEqual(alert.name, TITLE)
        a11y.find(alert, a11y.named("OK", "push button"), "OK button")
        boxes = wait_for(lambda: run.windows(TITLE), "the message box on the screen")
        DESKTOP.focus(boxes[0])
        DESKTOP.key("Return")
        wait_for(run.no_alert, "the message box to close")
        wait_for(lambda: run.windows(TITLE) == [], "the message box to leave the screen")

        # The digit was dropped and the focus is back in the same box:
        # the next letter lands right after the others.
        DESKTOP.type("x")
        self.wait_text(frame, "Pet's first name", "Max")
        self.assertIsNone(run.process.poll())

    def test_second_launch_refused(self):
        first, frame, window = self.start()
        second = Run(self, self.sandbox)

        alert = second.alert("Application is already running")
        self.assertEqual(alert.name, TITLE)
        self.assertIsNone(self.main_frame(second), "the second process shows no main window")
        boxes = wait_for(lambda: second.windows(TITLE), "the second process's message box on the screen")
        DESKTOP.focus(boxes[0])
        DESKTOP.key("Return")
        self.assertEqual(second.wait_exit(), 0)

        self.assertIsNone(first.process.poll(), "the first instance still runs")
        self.assertEqual(first.windows(CAPTION), [window])
        self.assertIsNotNone(self.main_frame(first))
        self.assertTrue(first.no_alert())

    def test_closing_main_window_then_exit_button(self):
        run, _, window = self.start()
        # What a window manager's close button or Alt+F4 sends.
        DESKTOP.close_window(window)
        _, exit_window = self.assert_exit_window_replaces_main(run, window)

        DESKTOP.focus(exit_window)
        DESKTOP.key("alt+x")
        self.assertEqual(run.wait_exit(), 0)
        self.assertEqual(self.sandbox.opened_addresses(), [], "leaving opens no page")

    def test_file_exit_then_closing_exit_window(self):
        run, _, window = self.start()
        DESKTOP.focus(window)
        DESKTOP.key("alt+f")
        DESKTOP.key("x")
        _, exit_window = self.assert_exit_window_replaces_main(run, window)

        DESKTOP.close_window(exit_window)
        self.assertEqual(run.wait_exit(), 0)
        self.assertEqual(self.sandbox.opened_addresses(), [], "leaving opens no page")

    def test_pasted_novel_leaves_the_program_idle(self):
        """A name of megabytes, pasted, costs no processor time once it is in.

        Pasting is not filtered, so a whole novel can land in a name box.
        Once it is there and nothing happens, the program must be idle: a
        blinking cursor that lays out megabytes of text twice a second would
        keep a core busy for as long as the page shows.
        """
        run, frame, window = self.start()
        self.click_first_name_box(window)
        novel = b"Rex " * (1024 * 1024)  # 4 MiB
        clipboard = subprocess.Popen(["xclip", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                                     env={**os.environ, "DISPLAY": DESKTOP.display})
        clipboard.communicate(novel)
        self.addCleanup(subprocess.run, ["xclip", "-selection", "clipboard", "-i", "/dev/null"],
                        env={**os.environ, "DISPLAY": DESKTOP.display})
        DESKTOP.key("shift+Insert")  # pastes; Ctrl+V types a refused control character

        box = a11y.find(frame, a11y.named("Pet's first name", "text"), "text box 'Pet's first name'")
        wait_for(lambda: box.queryText().characterCount == len(novel), "the pasted name in the box", timeout=60)

        # Quiet means well under a tenth of the time on the processor over a
        # few seconds, measured from the kernel's count for the process.
        def busy_share(seconds=2.0):
            before, start = cpu_seconds(run.pid), time.monotonic()
            time.sleep(seconds)
            return (cpu_seconds(run.pid) - before) / (time.monotonic() - start)

        shares = []
        for _ in range(10):
            shares.append(busy_share())
            if shares[-1] < 0.1:
                break
        self.assertLess(shares[-1], 0.1, f"share of a core used while idle, every two seconds: {shares}")

    def test_online_help_opens_its_address(self):
        run, _, window = self.start()
        DESKTOP.focus(window)
        # The menu's access key works only once the menu is on the screen; a
        # key sent sooner would be typed into the name box instead.
        def visible_windows():
            return set(DESKTOP.xdotool("search", "--all", "--onlyvisible", "--pid", run.pid).split())
        before = visible_windows()
        DESKTOP.key("alt+h")
        wait_for(lambda: visible_windows() - before, "the Help menu on the screen")
        DESKTOP.key("o")
        wait_for(self.sandbox.opened_addresses, "an address handed to xdg-open")
        self.assertEqual(self.sandbox.opened_addresses(), [HELP_ADDRESS])
        self.assertIsNone(run.process.poll(), "the program keeps running")
        self.assertIsNotNone(self.main_frame(run))


def main():
    global PROGRAM, HELP_ADDRESS
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--program", required=True)
    parser.add_argument("--help-address", default=HELP_ADDRESS)
    options, rest = parser.parse_known_args()
    PROGRAM = os.path.abspath(options.program)
    HELP_ADDRESS = options.help_address
    if not os.access(PROGRAM, os.X_OK):
        sys.exit(f"not an executable program: {PROGRAM}")

    run_tests(rest, cleanup=stop_everything)


if __name__ == "__main__":
    main()

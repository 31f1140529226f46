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


def peak_memory(pid):
    """The most memory a process has held resident so far, in bytes."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) * 1024
    raise E2EError(f"no peak memory for process {pid}")


def sanitized(pid):
    """True when the process carries AddressSanitizer, whose shadow memory
    and freed-memory quarantine say nothing of what the program itself holds."""
    with open(f"/proc/{pid}/maps") as maps:
        return any("libasan" in line for line in maps)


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


class RurudezEndToEnd(unittest.TestCase):

    def setUp(self):
        self.sandbox = Sandbox(DESKTOP.root)

    # -- helpers ------------------------------------------------------------

    def start(self, stdout=None, stderr=None):
        """Starts the program and waits for its main window."""
        run = Run(self, self.sandbox, stdout, stderr)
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

    def enter_names(self, frame, window):
        self.click_first_name_box(window)
        DESKTOP.type("Charlie")
        DESKTOP.key("Tab")
        DESKTOP.type("Max")
        self.wait_text(frame, "Pet's first name", "Charlie")
        self.wait_text(frame, "Pet's surname", "Max")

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
        self.enter_names(frame, window)

        client = a11y.find(frame, a11y.named("Input page"), "input page").parent
        DESKTOP.key("alt+g")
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

    def test_reading_reaches_a_screen_reader(self):
        """A blind user hears the reading: the events a screen reader gets.

        When the reading comes up, the focus lands on the first name's tab,
        which tells the number, keywords and interpretation; every result
        label reports its new text; the right arrow brings the surname's
        tab, which tells its reading. The page behind is neither showing
        nor visible, and cannot be reached in the tree, on either page.
        """
        log = a11y.EventLog(DESKTOP.atspi, "object:state-changed:focused", "object:text-changed:insert",
                            "object:state-changed:showing")
        self.addCleanup(log.close)
        run, frame, window = self.start()

        input_page = a11y.find(frame, a11y.named("Input page"), "input page")
        client = input_page.parent
        self.assertTrue(self.shows(input_page))
        readable = {node.name for node in a11y.find_all(frame, lambda node: True)}
        for behind in ("Result page", "Interpretation of First Name", "First name number", "Surname interpretation"):
            self.assertNotIn(behind, readable, "a screen reader reads what the input page covers")

        self.enter_names(frame, window)
        DESKTOP.key("alt+g")

        def focused(tab):
            return [event for event in log.of("object:state-changed:focused", role="page tab", name=tab)
                    if event["detail"] == 1]
        first = wait_for(lambda: focused("Interpretation of First Name"), "the focus on the first name's tab")[-1]
        self.assertTrue(first["description"].startswith(
            "Name number 11. Keywords: Hyper active, Magnetic, Impractical. Interpretation: "
            "This pet may live in his own world."), first["description"])
        last_focus = [event for event in log.of("object:state-changed:focused") if event["detail"] == 1][-1]
        self.assertEqual((last_focus["role"], last_focus["name"]), ("page tab", "Interpretation of First Name"))
        told = {(event["name"], event["data"]) for event in log.of("object:text-changed:insert")}
        for label, text in (("First name number", "11"), ("First name keywords", "Hyper active, Magnetic, Impractical"),
                            ("Surname number", "2"), ("Surname keywords", "Loving, Peaceful, Thoughtful")):
            self.assertIn((label, text), told)

        result_page = a11y.find(frame, a11y.named("Result page"), "result page")
        wait_for(lambda: not self.shows(input_page), "the input page to stop showing")
        self.assertTrue(self.shows(result_page))
        # The reader was told which page shows now.
        showing = [(event["name"], event["detail"]) for event in log.of("object:state-changed:showing")
                   if event["name"] in ("Input page", "Result page")]
        self.assertEqual(sorted(showing), [("Input page", 0), ("Result page", 1)])
        self.assertNotIn("Input page", [child.name for child in a11y.children(client)])

        DESKTOP.key("Right")
        second = wait_for(lambda: focused("Interpretation of Last Name"), "the focus on the surname's tab")[-1]
        self.assertTrue(second["description"].startswith(
            "Name number 2. Keywords: Loving, Peaceful, Thoughtful. Interpretation: "), second["description"])

        DESKTOP.key("alt+d")
        wait_for(lambda: self.shows(input_page), "the input page to show again")
        self.assertFalse(self.shows(result_page))
        self.assertNotIn("Result page", [child.name for child in a11y.children(client)])
        self.assertEqual(self.sandbox.opened_addresses(), [])

    def test_result_menu_over_the_accessibility_bus(self):
        """Shift+F10 and the Menu key open the result page's menu, which a
        screen reader finds on the page and uses: Copy Reading puts the
        reading on the clipboard."""
        run, frame, window = self.start()
        self.enter_names(frame, window)
        DESKTOP.key("alt+g")
        result = wait_for(lambda: a11y.find_all(frame, a11y.named("Result page")), "the result page")[0]
        wait_for(lambda: self.shows(result), "the result page to show")

        DESKTOP.key("shift+F10")
        copy = wait_for(lambda: a11y.find_all(result, a11y.named("Copy Reading", "menu item")),
                        "the page's menu in the accessibility tree")[0]
        for item in ("Save Reading As...", "Print Reading..."):
            a11y.find(result, a11y.named(item, "menu item"), f"the item {item!r}")
        copy.queryAction().doAction(0)

        def clipboard():
            return subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, text=True,
                                  env={**os.environ, "DISPLAY": DESKTOP.display}, timeout=10).stdout
        text = wait_for(lambda: clipboard().startswith("First name: Charlie") and clipboard(),
                        "the reading on the clipboard")
        self.assertIn("Last name: Max\nNumber: 2\n", text)

        # Escape closes the menu, the Menu key opens it again.
        DESKTOP.key("Escape")
        wait_for(lambda: not a11y.find_all(result, a11y.named("Copy Reading", "menu item")),
                 "the menu to leave the tree")
        DESKTOP.key("Menu")
        wait_for(lambda: a11y.find_all(result, a11y.named("Copy Reading", "menu item")),
                 "the menu opened by the Menu key")
        self.assertIsNone(run.process.poll())

    def test_refused_character(self):
        run, frame, window = self.start()
        self.click_first_name_box(window)
        DESKTOP.type("Ma")
        self.wait_text(frame, "Pet's first name", "Ma")
        DESKTOP.type("7")

        self.dismiss(run, "First Name Can Accept Text Only")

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

    def put_on_clipboard(self, data):
        """Hands data to xclip, which serves it as the clipboard's text."""
        clipboard = subprocess.Popen(["xclip", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                                     env={**os.environ, "DISPLAY": DESKTOP.display})
        clipboard.communicate(data)
        self.addCleanup(subprocess.run, ["xclip", "-selection", "clipboard", "-i", "/dev/null"],
                        env={**os.environ, "DISPLAY": DESKTOP.display})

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

    def test_longest_name_and_no_longer(self):
        """A name box takes 32,767 characters and refuses anything longer whole.

        Pasting is not filtered, so a whole novel can be on the clipboard.
        The box keeps what it had, says why, and does not take megabytes
        into memory on the way to refusing them.
        """
        run, frame, window = self.start()
        self.click_first_name_box(window)
        box = a11y.find(frame, a11y.named("Pet's first name", "text"), "text box 'Pet's first name'")
        longest = b"Rex" * 10922 + b"R"  # 32,767 characters
        self.put_on_clipboard(longest)
        DESKTOP.key("shift+Insert")  # pastes; Ctrl+V types a refused control character
        wait_for(lambda: box.queryText().characterCount == len(longest), "the pasted name in the box", timeout=60)

        # With the longest name in the box and nothing happening, the
        # program is idle: well under a tenth of a core over two seconds.
        def busy_share(seconds=2.0):
            before, start = cpu_seconds(run.pid), time.monotonic()
            time.sleep(seconds)
            return (cpu_seconds(run.pid) - before) / (time.monotonic() - start)
        shares = []
        for _ in range(5):
            shares.append(busy_share())
            if shares[-1] < 0.1:
                break
        self.assertLess(shares[-1], 0.1, f"share of a core used while idle, every two seconds: {shares}")

        message = "A name can be at most 32,767 characters long."
        DESKTOP.type("x")
        self.dismiss(run, message)
        self.assertEqual(a11y.text_of(box), longest.decode())

        novel = b"Rex " * (2 * 1024 * 1024)  # 8 MiB
        self.put_on_clipboard(novel)
        peak_before = peak_memory(run.pid)
        DESKTOP.key("shift+Insert")
        self.dismiss(run, message)
        self.assertEqual(a11y.text_of(box), longest.decode())
        # Refusing costs what fetching the text costs: its bytes as the X
        # server hands them over and the same as UTF-16, three times its
        # size, and the transfer's own buffers. Taking it into the box
        # first would cost hundreds of megabytes.
        grown = peak_memory(run.pid) - peak_before
        allowance = 2 * 1024 * 1024
        print(f"peak memory grew by {grown} bytes for {len(novel)} refused", file=sys.stderr)
        if not sanitized(run.pid):
            self.assertLessEqual(grown, 3 * len(novel) + allowance,
                                 f"peak memory grew by {grown} bytes for {len(novel)} refused")
        self.assertIsNone(run.process.poll())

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

    def test_referral_keeps_addresses_out_of_the_terminal(self):
        """The browser launcher's own words never reach the program's terminal.

        xdg-open with no browser prints the whole address it was given, and
        a referral's address carries two people's names and e-mail
        addresses. This launcher prints it to standard error and standard
        output before it records it.
        """
        launcher = os.path.join(self.sandbox.bin, "xdg-open")
        with open(launcher, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\n"
                    "echo \"xdg-open: no method available for opening '$1'\" >&2\n"
                    "echo \"opening $1\"\n"
                    f"printf '%s\\n' \"$*\" >> '{self.sandbox.url_log}'\n")
        terminal = os.path.join(self.sandbox.root, "terminal.txt")
        with open(terminal, "wb") as output:
            run, _, window = self.start(stdout=output, stderr=subprocess.STDOUT)
        DESKTOP.close_window(window)
        exit_frame, exit_window = self.assert_exit_window_replaces_main(run, window)

        for box_name, text in (("Your Name", "Ann"), ("Your Email Address", "ann@x.org"),
                               ("Friend's Name", "Bob"), ("Friend's Email Address", "bob@y.org")):
            box = a11y.find(exit_frame, a11y.named(box_name, "text"), f"text box {box_name!r}")
            DESKTOP.click(*a11y.screen_center(box, DESKTOP.atspi))
            wait_for(lambda: a11y.text_of(box) == "", f"{box_name!r} to empty on focus")
            DESKTOP.type(text)
            wait_for(lambda: a11y.text_of(box) == text, f"{box_name!r} to read {text!r}")
        submit = a11y.find(exit_frame, a11y.named("Refer A Friend Now", "push button"), "the submit button")
        DESKTOP.click(*a11y.screen_center(submit, DESKTOP.atspi))

        # The launcher has printed everything once it has recorded the address.
        addresses = wait_for(self.sandbox.opened_addresses, "the referral handed to xdg-open")
        self.assertEqual(len(addresses), 1)
        self.assertIn("taf2=ann%40x.org", addresses[0])
        self.assertIn("taf5=bob%40y.org", addresses[0])
        DESKTOP.focus(exit_window)
        DESKTOP.key("alt+x")
        self.assertEqual(run.wait_exit(), 0)

        with open(terminal, "rb") as f:
            printed = f.read()
        for personal in (b"Ann", b"ann%40x.org", b"ann@x.org", b"Bob", b"bob%40y.org", b"taf"):
            self.assertNotIn(personal, printed, printed[:300])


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

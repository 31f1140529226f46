#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""End-to-end scenarios of a reading: asked for with the keyboard and the
mouse, told to a screen reader, and copied from the result page's menu.

Usage: test_reading.py --program PATH/rurudez [--help-address URL] [unittest args]
"""

import os
import re
import subprocess
import sys

# The helpers next to this file are imported from the source tree, which
# stays free of compiled files.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessibility as a11y  # noqa: E402
import scenario  # noqa: E402
# unittest finds the module's set-up and tear-down under these names.
from scenario import setUpModule, tearDownModule  # noqa: E402,F401
from waiting import wait_for  # noqa: E402


class ReadingEndToEnd(scenario.Scenario):
    """A reading from the names typed to the result page and its menu."""

    def test_complete_reading(self):
        run, frame, window = self.start()
        # An X11 desktop matches the window to its desktop entry by the
        # window class the entry names.
        entry = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging",
                             "com.rurudez.Rurudez.desktop")
        with open(entry) as lines:
            wm_class = next(line.split("=", 1)[1].strip() for line in lines if line.startswith("StartupWMClass="))
        self.assertIn(window, [int(w) for w in self.desktop.xdotool("search", "--class", f"^{wm_class}$").split()])
        # The window sends the server only the icon sizes a title bar and a
        # task switcher show; the desktop entry's icons serve larger views.
        icon = subprocess.run(["xprop", "-id", str(window), "_NET_WM_ICON"], capture_output=True, text=True,
                              env={**os.environ, "DISPLAY": self.desktop.display}, timeout=30).stdout
        self.assertEqual(re.findall(r"Icon \((\d+) x \d+\)", icon), ["16", "24", "32", "48"])
        self.enter_names(frame, window)

        client = a11y.find(frame, a11y.named("Input page"), "input page").parent
        self.desktop.key("alt+g")
        wait_for(lambda: a11y.front_child(client, {"Input page", "Result page"}) == "Result page",
                 "the result page in front")
        result = a11y.find(frame, a11y.named("Result page"), "result page")
        first = a11y.find(result, a11y.named("Interpretation of First Name", "panel"), "first name's panel")
        self.assertEqual(a11y.front_child(result, {"Interpretation of First Name", "Interpretation of Last Name"}),
                         "Interpretation of First Name")
        self.assertEqual(a11y.label_text(first, "First name number"), "11")
        self.assertEqual(a11y.label_text(first, "First name keywords"), "Hyper active, Magnetic, Impractical")
        self.assertTrue(a11y.label_text(first, "First name interpretation")
                        .startswith("This pet may live in his own world."))

        tab2 = a11y.find(result, a11y.named("Interpretation of Last Name", "page tab"), "tab 2")
        self.desktop.click(*a11y.screen_center(tab2, self.desktop.atspi))
        wait_for(lambda: a11y.front_child(result, {"Interpretation of First Name", "Interpretation of Last Name"})
                 == "Interpretation of Last Name", "the surname's panel in front")
        second = a11y.find(result, a11y.named("Interpretation of Last Name", "panel"), "surname's panel")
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
        log = a11y.EventLog(self.desktop.atspi, "object:state-changed:focused", "object:text-changed:insert",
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
        self.desktop.key("alt+g")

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

        self.desktop.key("Right")
        second = wait_for(lambda: focused("Interpretation of Last Name"), "the focus on the surname's tab")[-1]
        self.assertTrue(second["description"].startswith(
            "Name number 2. Keywords: Loving, Peaceful, Thoughtful. Interpretation: "), second["description"])

        self.desktop.key("alt+d")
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
        self.desktop.key("alt+g")
        result = wait_for(lambda: a11y.find_all(frame, a11y.named("Result page")), "the result page")[0]
        wait_for(lambda: self.shows(result), "the result page to show")

        self.desktop.key("shift+F10")
        copy = wait_for(lambda: a11y.find_all(result, a11y.named("Copy Reading", "menu item")),
                        "the page's menu in the accessibility tree")[0]
        for item in ("Save Reading As...", "Print Reading..."):
            a11y.find(result, a11y.named(item, "menu item"), f"the item {item!r}")
        copy.queryAction().doAction(0)

        def clipboard():
            return subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, text=True,
                                  env={**os.environ, "DISPLAY": self.desktop.display}, timeout=10).stdout
        text = wait_for(lambda: clipboard().startswith("First name: Charlie") and clipboard(),
                        "the reading on the clipboard")
        self.assertIn("Last name: Max\nNumber: 2\n", text)

        # Escape closes the menu, the Menu key opens it again.
        self.desktop.key("Escape")
        wait_for(lambda: not a11y.find_all(result, a11y.named("Copy Reading", "menu item")),
                 "the menu to leave the tree")
        self.desktop.key("Menu")
        wait_for(lambda: a11y.find_all(result, a11y.named("Copy Reading", "menu item")),
                 "the menu opened by the Menu key")
        self.assertIsNone(run.process.poll())


if __name__ == "__main__":
    scenario.main()

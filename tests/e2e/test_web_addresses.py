#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""End-to-end scenarios of the web addresses the program hands to the
browser launcher: the online help, and a referral whose personal details
never reach the program's terminal.

Usage: test_web_addresses.py --program PATH/rurudez [--help-address URL] [unittest args]
"""

import os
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


class WebAddressesEndToEnd(scenario.Scenario):
    """Addresses handed to xdg-open, and nothing of them printed."""

    def test_online_help_opens_its_address(self):
        run, _, window = self.start()
        self.desktop.focus(window)
        # The menu's access key works only once the menu is on the screen; a
        # key sent sooner would be typed into the name box instead.
        def visible_windows():
            return set(self.desktop.xdotool("search", "--all", "--onlyvisible", "--pid", run.pid).split())
        before = visible_windows()
        self.desktop.key("alt+h")
        wait_for(lambda: visible_windows() - before, "the Help menu on the screen")
        self.desktop.key("o")
        wait_for(self.sandbox.opened_addresses, "an address handed to xdg-open")
        self.assertEqual(self.sandbox.opened_addresses(), [scenario.HELP_ADDRESS])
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
        self.desktop.close_window(window)
        exit_frame, exit_window = self.assert_exit_window_replaces_main(run, window)

        for box_name, text in (("Your Name", "Ann"), ("Your Email Address", "ann@x.org"),
                               ("Friend's Name", "Bob"), ("Friend's Email Address", "bob@y.org")):
            box = a11y.find(exit_frame, a11y.named(box_name, "text"), f"text box {box_name!r}")
            self.desktop.click(*a11y.screen_center(box, self.desktop.atspi))
            wait_for(lambda: a11y.text_of(box) == "", f"{box_name!r} to empty on focus")
            self.desktop.type(text)
            wait_for(lambda: a11y.text_of(box) == text, f"{box_name!r} to read {text!r}")
        submit = a11y.find(exit_frame, a11y.named("Refer A Friend Now", "push button"), "the submit button")
        self.desktop.click(*a11y.screen_center(submit, self.desktop.atspi))

        # The launcher has printed everything once it has recorded the address.
        addresses = wait_for(self.sandbox.opened_addresses, "the referral handed to xdg-open")
        self.assertEqual(len(addresses), 1)
        self.assertIn("taf2=ann%40x.org", addresses[0])
        self.assertIn("taf5=bob%40y.org", addresses[0])
        self.desktop.focus(exit_window)
        self.desktop.key("alt+x")
        self.assertEqual(run.wait_exit(), 0)

        with open(terminal, "rb") as f:
            printed = f.read()
        for personal in (b"Ann", b"ann%40x.org", b"ann@x.org", b"Bob", b"bob%40y.org", b"taf"):
            self.assertNotIn(personal, printed, printed[:300])


if __name__ == "__main__":
    scenario.main()

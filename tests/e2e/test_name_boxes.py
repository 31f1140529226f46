#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""End-to-end scenarios of the name boxes: a refused character and the longest
name a box takes, pasted, with anything longer refused whole.

Usage: test_name_boxes.py --program PATH/rurudez [--help-address URL] [unittest args]
"""

import os
import subprocess
import sys
import time

# The helpers next to this file are imported from the source tree, which
# stays free of compiled files.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessibility as a11y  # noqa: E402
import scenario  # noqa: E402
# unittest finds the module's set-up and tear-down under these names.
from scenario import setUpModule, tearDownModule  # noqa: E402,F401
from waiting import E2EError, wait_for  # noqa: E402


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


class NameBoxesEndToEnd(scenario.Scenario):
    """What the name boxes take and what they refuse."""

    def test_refused_character(self):
        run, frame, window = self.start()
        self.click_first_name_box(window)
        self.desktop.type("Ma")
        self.wait_text(frame, "Enter Your Pet's First Name", "Ma")
        self.desktop.type("7")

        self.dismiss(run, "First Name Can Accept Text Only")

        # The digit was dropped and the focus is back in the same box:
        # the next letter lands right after the others.
        self.desktop.type("x")
        self.wait_text(frame, "Enter Your Pet's First Name", "Max")
        self.assertIsNone(run.process.poll())

    def put_on_clipboard(self, data):
        """Hands data to xclip, which serves it as the clipboard's text."""
        clipboard = subprocess.Popen(["xclip", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                                     env={**os.environ, "DISPLAY": self.desktop.display})
        clipboard.communicate(data)
        self.addCleanup(subprocess.run, ["xclip", "-selection", "clipboard", "-i", "/dev/null"],
                        env={**os.environ, "DISPLAY": self.desktop.display})

    def test_longest_name_and_no_longer(self):
        """A name box takes 32,767 characters and refuses anything longer whole.

        Pasting is not filtered, so a whole novel can be on the clipboard.
        The box keeps what it had, says why, and does not take megabytes
        into memory on the way to refusing them.
        """
        run, frame, window = self.start()
        self.click_first_name_box(window)
        box = a11y.find(frame, a11y.named("Enter Your Pet's First Name", "text"), "text box 'Enter Your Pet's First Name'")
        longest = b"Rex" * 10922 + b"R"  # 32,767 characters
        self.put_on_clipboard(longest)
        self.desktop.key("shift+Insert")  # pastes; Ctrl+V types a refused control character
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
        self.desktop.type("x")
        self.dismiss(run, message)
        self.assertEqual(a11y.text_of(box), longest.decode())

        novel = b"Rex " * (2 * 1024 * 1024)  # 8 MiB
        self.put_on_clipboard(novel)
        peak_before = peak_memory(run.pid)
        self.desktop.key("shift+Insert")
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

    def test_text_set_over_the_accessibility_bus(self):
        """Text that assistive technology sets whole (what a screen reader's
        or an automation tool's paste does) meets the same limit.

        The box keeps what it had, and the one message comes once the call
        has returned: a caller left waiting for the user to close it would
        get no answer at all over the bus.
        """
        run, frame, _ = self.start()
        box = a11y.find(frame, a11y.named("Enter Your Pet's First Name", "text"), "the first name box")
        editable = box.queryEditableText()
        self.assertTrue(editable.setTextContents("Rex"))
        wait_for(lambda: a11y.text_of(box) == "Rex", "the name set over the bus")

        self.assertTrue(editable.setTextContents("a" * 40000))
        self.dismiss(run, "A name can be at most 32,767 characters long.")
        self.assertEqual(a11y.text_of(box), "Rex")
        time.sleep(0.5)
        self.assertTrue(run.no_alert(), "a second message about the same text")
        self.assertIsNone(run.process.poll())


if __name__ == "__main__":
    scenario.main()

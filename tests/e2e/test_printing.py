#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Printing loads its library only when the user prints.

The real rurudez on a private X server: the window starts, and shows a
reading, without Qt's print support or the program's printing library in
its memory map; Ctrl+P, and then the File menu, bring up the real print
dialog, with both libraries mapped from then on; Escape cancels it and the
window goes on. A copy of the program without its printing library tells
the user so when asked to print, and goes on as well.

Usage: test_printing.py --program PATH/rurudez [unittest args]
"""

import os
import shutil
import sys
from unittest import mock

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessibility as a11y  # noqa: E402
import scenario as base  # noqa: E402
from desktop import Desktop  # noqa: E402
from waiting import wait_for  # noqa: E402

PRINT_SUPPORT = "libQt6PrintSupport.so"
PRINT_LIBRARY = "rurudez-print.so"
DIALOG_TITLE = "Print Reading"


def mapped_libraries(pid):
    """The names of the shared objects mapped into process pid."""
    with open(f"/proc/{pid}/maps") as maps:
        paths = {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}
    return {os.path.basename(path) for path in paths if ".so" in os.path.basename(path)}


def maps_any(pid, name):
    return any(library.startswith(name) for library in mapped_libraries(pid))


def setUpModule():
    base.DESKTOP = Desktop().start()


def tearDownModule():
    base.stop_everything()


class PrintOnDemand(base.Scenario):
    """Printing from a reading reached the scenarios' own way."""

    def show_reading(self):
        run, frame, window = self.start()
        self.enter_names(frame, window)
        base.DESKTOP.key("alt+g")
        result = wait_for(lambda: a11y.find_all(frame, a11y.named("Result page")), "the result page")[0]
        wait_for(lambda: self.shows(result), "the result page to show")
        return run, frame, window

    def print_and_cancel(self, run, window, *keys):
        """Asks to print with keys; the print dialog comes up and Escape
        takes it away again. The main window gets the focus back, as a
        window manager would give it."""
        for key in keys:
            base.DESKTOP.key(key)
        dialog = wait_for(lambda: run.windows(DIALOG_TITLE), "the print dialog on the screen")
        self.assertEqual(len(dialog), 1, "one print dialog")
        base.DESKTOP.key("Escape")
        wait_for(lambda: not run.windows(DIALOG_TITLE), "the print dialog to close")
        self.assertTrue(run.no_alert(), "a cancelled print tells nothing")
        base.DESKTOP.focus(window)

    def assert_window_goes_on(self, run, frame):
        """Alt+D still brings the input page back."""
        client = a11y.find(frame, a11y.named("Result page"), "result page").parent
        base.DESKTOP.key("alt+d")
        wait_for(lambda: a11y.front_child(client, {"Input page", "Result page"}) == "Input page",
                 "the input page in front again")
        self.assertIsNone(run.process.poll(), "the program runs on")

    def test_print_support_loads_on_the_first_print(self):
        run, frame, window = self.show_reading()
        before = mapped_libraries(run.pid)
        self.assertIn("rurudez-desktop.so", before)
        for name in (PRINT_SUPPORT, PRINT_LIBRARY):
            self.assertFalse(maps_any(run.pid, name), f"{name} mapped before the first print")

        self.print_and_cancel(run, window, "ctrl+p")
        for name in (PRINT_SUPPORT, PRINT_LIBRARY):
            self.assertTrue(maps_any(run.pid, name), f"{name} not mapped after the first print")
        after = mapped_libraries(run.pid)
        print(f"shared objects mapped: {len(before)} with a reading shown, {len(after)} after the first print",
              file=sys.stderr)

        # Loaded once, it serves the File menu's command too.
        self.print_and_cancel(run, window, "alt+f", "p")
        self.assert_window_goes_on(run, frame)

    def test_missing_print_library_is_told(self):
        folder = os.path.join(self.sandbox.root, "program")
        os.makedirs(folder)
        built = os.path.dirname(base.PROGRAM)
        for name in (os.path.basename(base.PROGRAM), "rurudez-desktop.so"):
            shutil.copy2(os.path.join(built, name), folder)
        self.assertFalse(os.path.exists(os.path.join(folder, PRINT_LIBRARY)))
        with mock.patch.object(base, "PROGRAM", os.path.join(folder, os.path.basename(base.PROGRAM))):
            run, frame, window = self.show_reading()

        base.DESKTOP.key("ctrl+p")
        library = os.path.join(folder, PRINT_LIBRARY)
        run.alert(f"The reading could not be printed: the printing library {library} is missing.")
        self.assertFalse(run.windows(DIALOG_TITLE))
        base.DESKTOP.key("Return")
        wait_for(run.no_alert, "the message to close")
        base.DESKTOP.focus(window)
        self.assertFalse(maps_any(run.pid, PRINT_SUPPORT))
        self.assert_window_goes_on(run, frame)


if __name__ == "__main__":
    base.main()

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""End-to-end scenario of choosing a name: File > Compare Names, names typed
into the list, the number choice, the table read over the accessibility bus
and a row used for the main window's reading, all by keyboard.

Usage: test_compare.py --program PATH/rurudez [--help-address URL] [unittest args]
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessibility as a11y  # noqa: E402
import scenario  # noqa: E402
from scenario import setUpModule, tearDownModule  # noqa: E402,F401
from waiting import wait_for  # noqa: E402

COMPARE_CAPTION = "Compare Names - " + scenario.CAPTION


class CompareEndToEnd(scenario.Scenario):
    """A name chosen from a shortlist and read on the main window."""

    def compare_frame(self, run):
        for window in a11y.top_levels(run.app()):
            if window.name == COMPARE_CAPTION:
                return window
        return None

    @staticmethod
    def rows(table):
        """Each row of the table as a screen reader reads it: its cells'
        names joined."""
        cells = table.queryTable()
        return [", ".join(cells.getAccessibleAt(row, column).name for column in range(cells.nColumns))
                for row in range(cells.nRows)]

    def test_name_chosen_from_the_file_menu(self):
        run, frame, window = self.start()
        self.click_first_name_box(window)
        self.desktop.key("Tab")
        self.desktop.type("Max")
        self.wait_text(frame, "Enter Your Pet's Surname (Your Family Name)", "Max")

        # File, then its access key C.
        self.desktop.key("alt+f")
        self.desktop.key("c")
        compare = wait_for(lambda: self.compare_frame(run), "the Compare Names window")
        surname = a11y.find(compare, a11y.named("Surname:", "text"), "the surname box")
        self.assertEqual(a11y.text_of(surname), "Max")
        table = a11y.find(compare, a11y.named("Compared names", "table"), "the table of names")

        # The focus starts in the list; Enter starts a new line.
        self.desktop.type("Bella")
        self.desktop.key("Return")
        self.desktop.type("Luna")
        self.desktop.key("Return")
        self.desktop.type("Rex")
        wait_for(lambda: len(self.rows(table)) == 3, "three rows in the table")
        self.assertEqual(self.rows(table), [
            "Bella, number 5, keywords Bold, Daring, Restlessness",
            "Luna, number 3, keywords Outgoing, Happy, Cheerful",
            "Rex, number 2, keywords Loving, Peaceful, Thoughtful"])
        header = table.queryTable().getColumnHeader(1)
        self.assertEqual(header.name if header is not None else table.queryTable().getColumnDescription(1), "Number")

        # The surname by its access key, which selects what the box holds.
        self.desktop.key("alt+s")
        self.desktop.type("Brown")
        wait_for(lambda: a11y.text_of(surname) == "Brown", "the surname Brown")
        a11y.find(compare, a11y.named("Brown: number 9, Dream, Imagination, Intuitive", "label"),
                  "the surname's reading above the table")

        # The number choice by its access key: All, 1, then 2.
        self.desktop.key("alt+n")
        self.desktop.key("Down")
        self.desktop.key("Down")
        # The choice is told by its text, which says how many names it shows.
        choice = a11y.find(compare, lambda n: n.getRoleName() == "combo box", "the number choice")
        wait_for(lambda: self.rows(table) == ["Rex, number 2, keywords Loving, Peaceful, Thoughtful"],
                 "only Rex shown")
        self.assertEqual(choice.name, "2: 1 name")
        # Each prompt reads as it shows, without its access key's mark.
        for prompt in ("First names, one a line:", "Surname:", "Show the number:", "Sort by:"):
            a11y.find(compare, a11y.named(prompt, "label"), f"the label {prompt!r}")

        # Past the order choice on to the table, whose first row becomes the
        # current one; Enter uses it.
        self.desktop.key("Tab")
        self.desktop.key("Tab")
        self.desktop.key("Return")
        wait_for(lambda: self.compare_frame(run) is None, "the Compare Names window to close")
        result = wait_for(lambda: a11y.find_all(frame, a11y.named("Result page")), "the result page")[0]
        wait_for(lambda: self.shows(result), "the result page to show")
        first = a11y.find(result, a11y.named("Interpretation of First Name", "panel"), "first name's panel")
        self.assertEqual(a11y.label_text(first, "First name number"), "2")
        self.assertEqual(a11y.label_text(first, "First name keywords"), "Loving, Peaceful, Thoughtful")
        # The surname changed in the comparison is the one read.
        self.desktop.key("Right")
        second = wait_for(lambda: a11y.find_all(result, a11y.named("Interpretation of Last Name", "panel")),
                          "the surname's panel")[0]
        self.assertEqual(a11y.label_text(second, "Surname number"), "9")
        self.assertEqual(self.sandbox.opened_addresses(), [])


if __name__ == "__main__":
    scenario.main()

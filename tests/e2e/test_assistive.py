#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""End-to-end scenarios of assistive technology: what a screen reader is
told while a keyboard user works, and where the keys leave the focus.

The tests listen to the keyboard over the accessibility bus as a screen
reader does (key events then pass through the bus before the program acts
on them), press access keys as one quick chord, and read the focus events,
the descriptions and the text extents a screen reader reads.

Usage: test_assistive.py --program PATH/rurudez [--help-address URL] [unittest args]
"""

import os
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
from waiting import wait_for  # noqa: E402

FOCUSED = "object:state-changed:focused"


class AssistiveEndToEnd(scenario.Scenario):
    """The program with a screen reader's ears on the accessibility bus."""

    def listen(self, *types):
        """Records events of these types, and listens to every key as a
        screen reader does."""
        log = a11y.EventLog(self.desktop.atspi, FOCUSED, *types)
        self.addCleanup(log.close)
        a11y.listen_to_keys(self.desktop.atspi, self)
        return log

    @staticmethod
    def focus_since(log, start):
        """(role, name) of the last object that took the focus after the
        first start events of the log."""
        gained = [event for event in log.pump()[start:] if event["type"] == FOCUSED and event["detail"] == 1]
        return (gained[-1]["role"], gained[-1]["name"]) if gained else None

    def settle_focus(self, log, start, expected, what):
        """Waits for the focus to reach expected and to stay there."""
        wait_for(lambda: self.focus_since(log, start) == expected, what)
        # The menu bar would take it only once Alt has been released.
        time.sleep(0.5)
        self.assertEqual(self.focus_since(log, start), expected, f"{what}: the focus moved on")

    def test_access_keys_pressed_as_quick_chords(self):
        """Alt+G and Alt+D pressed as one quick chord (Alt down, the letter
        down and up, Alt up at once) leave the focus where the command
        puts it, never on the menu bar: on the reading's first tab, and in
        the emptied first name box. The box is emptied without a word of
        its text or caret before its focus, which Orca would take for the
        focus and move there silently."""
        log = self.listen("object:text-changed", "object:text-caret-moved")
        run, frame, window = self.start()
        self.enter_names(frame, window)
        for attempt in range(4):
            start = len(log.pump())
            self.desktop.xdotool("key", "alt+g")
            self.settle_focus(log, start, ("page tab", "Interpretation of First Name"),
                              f"the first name's tab after Alt+G, attempt {attempt + 1}")
            start = len(log.pump())
            self.desktop.xdotool("key", "alt+d")
            self.settle_focus(log, start, ("text", "Enter Your Pet's First Name"),
                              f"the first name box after Alt+D, attempt {attempt + 1}")
            told = [(event["type"], event["detail"]) for event in log.pump()[start:]
                    if event["name"] == "Enter Your Pet's First Name" and event["type"] != FOCUSED]
            self.assertEqual(told, [], f"the first name box after Alt+D, attempt {attempt + 1}")
            self.desktop.type("Charlie")
            self.desktop.key("Tab")
            self.desktop.type("Max")
            self.wait_text(frame, "Enter Your Pet's Surname (Your Family Name)", "Max")
        self.assertEqual(self.sandbox.opened_addresses(), [])

    def test_exit_window_boxes_and_appeal_are_told(self):
        """The exit window tells its appeal as its description, and each box
        of the refer-a-friend form takes the focus under its name: on the
        first visit, while its placeholder goes away, and on the next, once
        it holds what was typed or its placeholder is back.

        Orca passes over a focus event while a later one of the same object
        waits, and takes a caret or text event of the focused box for the
        focus, moving there without a word: the box's focus is told once,
        and nothing of its text before it. A key typed right after Tab
        replaces the placeholder."""
        log = self.listen("object:text-changed", "object:text-caret-moved")
        run, _, window = self.start()
        self.desktop.close_window(window)
        exit_frame, exit_window = self.assert_exit_window_replaces_main(run, window)
        # Every appeal names the forum, whose address the big button shows.
        button = a11y.find(exit_frame, lambda node: node.name.startswith("Click Here To Visit ")
                           and node.name.endswith(" Now"), "the forum button")
        forum = button.name[len("Click Here To Visit "):-len(" Now")]
        appeal = a11y.find(exit_frame, lambda node: node.getRoleName() == "label" and forum in node.name, "the appeal")
        self.assertEqual(exit_frame.description, appeal.name)

        self.desktop.focus(exit_window)
        # Tabs to each box: from "Exit" at the top of the order, and round
        # again past the hidden message box, the link and "Exit". What is
        # typed goes in the same stroke of keys as the Tabs.
        boxes = (("Your Name", 3, ""), ("Your Email Address", 2, ""), ("Friend's Email Address", 1, ""),
                 ("Friend's Name", 1, "z"))
        typed = {}
        for visit in ("first", "second"):
            for box, tabs, text in boxes:
                if visit == "second":
                    tabs, text = (6 if box == "Your Name" else tabs), ""
                start = len(log.pump())
                self.desktop.key(*["Tab"] * tabs, *text)

                def box_focus():
                    gained = [event for event in log.pump()[start:]
                              if event["type"] == FOCUSED and event["detail"] == 1 and event["role"] == "text"]
                    return gained[-1]["name"] if gained else None
                wait_for(box_focus, f"a box to take the focus, {visit} visit")
                self.assertEqual(box_focus(), box, f"{visit} visit")
                # Qt's own focus event comes last of the box's events.
                time.sleep(0.3)
                told = [(event["type"], event["detail"]) for event in log.pump()[start:] if event["name"] == box
                        and (event["type"] == FOCUSED and event["detail"] == 1
                             or event["type"].startswith(("object:text-changed", "object:text-caret-moved")))]
                if text:
                    told = told[:told.index((FOCUSED, 1)) + 1] if (FOCUSED, 1) in told else told
                self.assertEqual(told, [(FOCUSED, 1)], f"{box}, {visit} visit")
                if visit == "first" and box == "Your Name":
                    self.desktop.type("Ann")
                    typed[box] = "Ann"
                if text:
                    typed[box] = text
        for box, text in typed.items():
            self.assertEqual(a11y.text_of(a11y.find(exit_frame, a11y.named(box, "text"), box)), text)
        self.assertIsNone(run.process.poll())

    def test_context_menu_opened_by_keyboard_is_told(self):
        """Shift+F10 and the Menu key on the result page open its menu as
        desktop menus open: the menu takes the focus under its name, then
        its first command (Copy, with no text selected, is not available),
        and Escape brings the focus back to the tab. The menu is a child of
        the page, so a screen reader keeps the window as the active one,
        and the window is not told as activated again as the menu takes and
        gives back the keyboard."""
        log = self.listen("window:activate", "window:deactivate")
        run, frame, window = self.start()
        self.enter_names(frame, window)
        self.desktop.key("Tab", "Return")
        wait_for(lambda: self.focus_since(log, 0) == ("page tab", "Interpretation of First Name"),
                 "the focus on the first name's tab")
        # Opened again, it starts on its first command again.
        for key in ("shift+F10", "Menu", "shift+F10"):
            start = len(log.pump())
            self.desktop.key(key)
            wait_for(lambda: self.focus_since(log, start) == ("menu item", "Copy Reading"),
                     f"the focus on the menu's first command after {key}")
            gained = [(event["role"], event["name"]) for event in log.pump()[start:]
                      if event["type"] == FOCUSED and event["detail"] == 1]
            self.assertEqual(gained, [("popup menu", "Reading commands"), ("menu item", "Copy Reading")], key)
            item = a11y.find(frame, a11y.named("Copy Reading", "menu item"), "the command in the tree")
            menu = item.parent
            self.assertEqual(menu.getRoleName(), "popup menu")
            self.assertEqual(menu.parent.name, "Result page")
            self.assertEqual(menu.parent.getChildAtIndex(menu.getIndexInParent()).name, "Reading commands")
            self.desktop.key("Escape")
            wait_for(lambda: self.focus_since(log, start) == ("page tab", "Interpretation of First Name"),
                     f"the focus back on the tab after {key}")
            time.sleep(0.3)
            told = [(event["type"], event["name"]) for event in log.pump()[start:]
                    if event["type"].startswith("window:")]
            self.assertEqual(told, [], key)
        self.assertIsNone(run.process.poll())

    def test_result_labels_give_character_boxes(self):
        """Flat review and a magnifier find each character of a result
        label where it is drawn: every character has a box inside the
        label, the boxes run left to right, and the middle of a box gives
        back its character."""
        run, frame, window = self.start()
        self.enter_names(frame, window)
        self.desktop.key("alt+g")
        result = wait_for(lambda: a11y.find_all(frame, a11y.named("Result page")), "the result page")[0]
        wait_for(lambda: self.shows(result), "the result page to show")
        coords = self.desktop.atspi.DESKTOP_COORDS
        for purpose, text in (("First name number", "11"), ("First name keywords", "Hyper active, Magnetic, Impractical")):
            label = a11y.find(result, a11y.named(purpose, "label"), purpose)
            self.assertEqual(a11y.text_of(label), text)
            area = label.queryComponent().getExtents(coords)
            reading = label.queryText()
            lefts = []
            for offset in range(len(text)):
                x, y, width, height = reading.getCharacterExtents(offset, coords)
                self.assertGreater(height, 0, f"{purpose}, character {offset}")
                if text[offset] != " ":
                    self.assertGreater(width, 0, f"{purpose}, character {offset}")
                self.assertTrue(area.x <= x and x + width <= area.x + area.width
                                and area.y <= y and y + height <= area.y + area.height,
                                f"{purpose}, character {offset} lies outside the label")
                lefts.append(x)
                self.assertEqual(reading.getOffsetAtPoint(x + width // 2, y + height // 2, coords), offset,
                                 f"{purpose}, the middle of character {offset}")
            self.assertEqual(lefts, sorted(lefts))
            self.assertEqual(reading.getOffsetAtPoint(area.x + area.width + 50, area.y, coords), -1)
        # Pages and panels are no windows: review reads across them.
        for page in ("Result page", "Interpretation of First Name"):
            self.assertEqual(a11y.find(frame, a11y.named(page), page).getRoleName(), "panel")
        self.assertIsNone(run.process.poll())


if __name__ == "__main__":
    scenario.main()

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Figures of the running program, where its user meets them.

Starts the real program on a private Xvfb display with a session bus and
the accessibility bus, as the end-to-end tests do, and drives it with X
input events (XTest): start-up to the mapped main window, a paste of the
longest name (32,767 characters) with Shift+Insert, the reading with Alt+G,
a save with the file dialog's Enter, and an 8 MiB paste that is refused,
then the key that closes the refusal. Each figure runs from the moment the
input event is sent to the moment the window shows its answer: a window
mapped or unmapped (seen as X events), a box holding the text or the
result page in front (read over AT-SPI, whose queries the program answers
only once it is free again), the saved file in place.

A bare Qt window (bench_floor_window) runs in the same session, alternating
with the program, and is driven and timed the same way; its figures are the
floor, and each of the program's figures that has one is printed with its
ratio to it. Peak memory is the growth of the process's high-water mark
over each step. Figures only; nothing here passes or fails.

Usage: window.py RURUDEZ FLOOR_WINDOW [RUNS]
"""

import glob
import os
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import accessibility as a11y  # noqa: E402
from desktop import Desktop  # noqa: E402
from processes import end_process_tree  # noqa: E402
from sandbox import Sandbox  # noqa: E402
from waiting import wait_for  # noqa: E402
from Xlib import X, XK  # noqa: E402
from Xlib import display as xdisplay  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

LONGEST = b"Rex" * 10922 + b"R"           # 32,767 characters
NOVEL = b"Rex " * (2 * 1024 * 1024)      # 8 MiB
TIMEOUT = 60


def peak_memory(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) * 1024
    return 0


class Session:
    """The display, the buses, and an X connection that sends keys and
    watches top-level windows come and go."""

    def __init__(self):
        self.desktop = Desktop().start()
        self.x = xdisplay.Display(self.desktop.display)
        self.root = self.x.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.pid_atom = self.x.intern_atom("_NET_WM_PID")
        self.x.sync()

    def close(self):
        self.x.close()
        self.desktop.stop()

    def pid_of(self, window):
        try:
            prop = window.get_full_property(self.pid_atom, X.AnyPropertyType)
        except Exception:  # noqa: BLE001 - a window already gone
            return None
        return prop.value[0] if prop else None

    def drain(self):
        while self.x.pending_events():
            self.x.next_event()

    def key(self, *names):
        """Presses the keys together and lets them go; the time it was sent."""
        codes = [self.x.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
        sent = time.perf_counter()
        for code in codes:
            xtest.fake_input(self.x, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()
        return sent

    def wait_window(self, kind, pid, what, window=None):
        """The time and window of the next map or unmap of one of pid's top
        levels, or of `window` when given."""
        deadline = time.perf_counter() + TIMEOUT
        while time.perf_counter() < deadline:
            while self.x.pending_events():
                event = self.x.next_event()
                if event.type == kind:
                    at = time.perf_counter()
                    if (window.id == event.window.id) if window else self.pid_of(event.window) == pid:
                        return at, event.window
            time.sleep(0.0002)
        raise SystemExit(f"timed out waiting for {what}")

    def clipboard(self, data):
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=data, check=True,
                       env={**os.environ, "DISPLAY": self.desktop.display})


def poll(condition, what):
    """The time at which condition first holds, asked as often as it can be."""
    if os.environ.get("BENCH_TRACE"):
        print(f"waiting for {what}", file=sys.stderr)
    deadline = time.perf_counter() + TIMEOUT
    while time.perf_counter() < deadline:
        if condition():
            return time.perf_counter()
        time.sleep(0.002)  # each question is a call the program answers
    raise SystemExit(f"timed out waiting for {what}")


def drive(session, program, is_rurudez):
    """One run of one program: each figure in milliseconds, memory in MiB."""
    figures = {}
    sandbox = Sandbox(session.desktop.root)
    session.drain()
    started = time.perf_counter()
    process = subprocess.Popen([program], env=session.desktop.program_env(sandbox), cwd=sandbox.home,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped, window = session.wait_window(X.MapNotify, process.pid, "the main window")
        figures["start-up to the mapped window"] = (mapped - started) * 1000
        app = wait_for(lambda: a11y.application(session.desktop.atspi, process.pid), "the program on the bus")
        box = wait_for(lambda: a11y.find_all(app, a11y.named("Pet's first name", "text")), "the name box")[0]
        # The page in front is listed; the covered one is not.
        client = a11y.find(app, a11y.named("Input page"), "the input page").parent
        session.desktop.focus(window.id)
        x, y = a11y.screen_center(box, session.desktop.atspi)
        session.desktop.click(x, y)

        session.clipboard(LONGEST)
        before = peak_memory(process.pid)
        sent = session.key("Shift_L", "Insert")
        done = poll(lambda: box.queryText().characterCount == len(LONGEST), "the pasted name")
        figures["paste of 32,767 characters"] = (done - sent) * 1000
        figures["paste: peak memory growth, MiB"] = (peak_memory(process.pid) - before) / 2**20

        if is_rurudez:
            last = a11y.find(app, a11y.named("Pet's surname", "text"), "the surname box")
            session.key("Tab")
            session.key("M")
            poll(lambda: last.queryText().characterCount == 1, "the surname")
        before = peak_memory(process.pid)
        sent = session.key("Alt_L", "g")
        done = poll(lambda: a11y.front_child(client, {"Input page", "Result page"}) == "Result page",
                    "the result page")
        figures["reading, Alt+G to the result page"] = (done - sent) * 1000
        figures["reading: peak memory growth, MiB"] = (peak_memory(process.pid) - before) / 2**20

        if is_rurudez:
            session.drain()
            session.key("Alt_L", "f")
            session.wait_window(X.MapNotify, process.pid, "the File menu")
            session.key("s")
            session.wait_window(X.MapNotify, process.pid, "the file dialog")
            time.sleep(0.5)  # the dialog reads its folder
            sent = session.key("Return")
            done = poll(lambda: glob.glob(os.path.join(sandbox.home, "**", "*.png"), recursive=True),
                        "the saved reading")
            figures["save, Enter in the file dialog to the file"] = (done - sent) * 1000
            poll(lambda: a11y.front_child(client, {"Input page", "Result page"}) == "Result page",
                 "the main window again")
            # Without a window manager nobody gives the focus back.
            session.desktop.focus(window.id)

        session.key("Alt_L", "d")
        poll(lambda: a11y.front_child(client, {"Input page", "Result page"}) == "Input page", "the input page")
        poll(lambda: box.queryText().characterCount == 0, "an empty name box")
        session.clipboard(NOVEL)
        session.drain()
        before = peak_memory(process.pid)
        sent = session.key("Shift_L", "Insert")
        if is_rurudez:
            shown, message = session.wait_window(X.MapNotify, process.pid, "the refusal")
            figures["8 MiB paste to its refusal"] = (shown - sent) * 1000
            figures["8 MiB paste: peak memory growth, MiB"] = (peak_memory(process.pid) - before) / 2**20
            time.sleep(0.2)
            session.drain()
            message.set_input_focus(X.RevertToParent, X.CurrentTime)
            sent = session.key("Return")
            closed, _ = session.wait_window(X.UnmapNotify, process.pid, "the refusal to close", message)
            figures["next key: Enter to the refusal closed"] = (closed - sent) * 1000
        else:
            # A bare line edit fetches the text and keeps its first 32,767
            # characters: the cost of the fetch, the floor of a refusal.
            done = poll(lambda: box.queryText().characterCount > 0, "the pasted text")
            figures["8 MiB paste to its refusal"] = (done - sent) * 1000
            figures["8 MiB paste: peak memory growth, MiB"] = (peak_memory(process.pid) - before) / 2**20
    finally:
        end_process_tree(process)
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"],
                       env={**os.environ, "DISPLAY": session.desktop.display})
    return figures


def main():
    if len(sys.argv) < 3:
        raise SystemExit("usage: window.py RURUDEZ FLOOR_WINDOW [RUNS]")
    program, floor = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    session = Session()
    results = {program: [], floor: []}
    try:
        # One warm-up run each, so that both find the same caches.
        drive(session, program, True)
        drive(session, floor, False)
        for _ in range(runs):
            results[program].append(drive(session, program, True))
            results[floor].append(drive(session, floor, False))
    finally:
        session.close()

    print(f"runs each: {runs} (alternating, Xvfb, xcb, accessibility bus on); medians, with min to max")
    print(f"{'figure':44} {'Rurudez':>22} {'bare window':>22} {'ratio':>6}")
    for name in results[program][0]:
        mine = [run[name] for run in results[program]]
        bare = [run[name] for run in results[floor] if name in run]
        unit = "MiB" if name.endswith(", MiB") else "ms"

        def cell(values):
            return f"{statistics.median(values):7.1f} ({min(values):.1f}-{max(values):.1f})" if values else "-"
        ratio = f"{statistics.median(mine) / statistics.median(bare):6.2f}" \
            if bare and unit == "ms" and statistics.median(bare) > 0 else "     -"
        print(f"{name.replace(', MiB', ''):44} {cell(mine):>22} {cell(bare):>22} {ratio}  {unit}")


if __name__ == "__main__":
    main()

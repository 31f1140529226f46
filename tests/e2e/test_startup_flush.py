#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""No wait for the disk before the main window is on the screen.

Runs the real rurudez under strace on a private Xvfb display. Every call
that waits for the disk (fsync, fdatasync, sync_file_range) stops the
program with SIGSTOP right after it returns, so a flush that came before
the main window was mapped would leave the window unmapped for good; the
X server maps a window whose request was sent before the stop. A first
start maps its window and then stores its first-start moment (one stop,
then the moment on disk once the program goes on); an everyday start maps
its window and flushes nothing at all.

Usage: test_startup_flush.py --program PATH/rurudez [unittest args]
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop  # noqa: E402
from processes import end_process_tree  # noqa: E402
from runner import program_from_command_line, run_tests  # noqa: E402
from sandbox import Sandbox  # noqa: E402
from waiting import E2EError, wait_for  # noqa: E402
from Xlib import X  # noqa: E402
from Xlib import display as xdisplay  # noqa: E402

PROGRAM = None
FLUSHES = "fsync,fdatasync,sync_file_range"
SETTLE = 2.0  # how long an everyday start is watched after its window maps


class StartWithoutFlush(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        if not shutil.which("strace"):
            raise E2EError("strace is not installed (Debian package strace)")
        cls.desktop = Desktop().start()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def start(self, sandbox):
        """The program under strace, its log, and an X connection that
        sees top-level windows map."""
        self.x = xdisplay.Display(self.desktop.display)
        self.addCleanup(self.x.close)
        self.x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.x.sync()
        log = os.path.join(sandbox.root, "flushes.log")
        command = ["strace", "-f", "-qq", "-o", log, "-e", f"trace={FLUSHES}",
                   "-e", f"inject={FLUSHES}:signal=SIGSTOP", PROGRAM]
        process = subprocess.Popen(command, env=self.desktop.program_env(sandbox), cwd=sandbox.home,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        self.addCleanup(end_process_tree, process)
        return process, log

    def wait_mapped(self, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.x.pending_events():
                if self.x.next_event().type == X.MapNotify:
                    return True
            time.sleep(0.005)
        return False

    @staticmethod
    def flushes(log):
        with open(log, encoding="utf-8", errors="replace") as f:
            return [line for line in f if re.search(r"\b(fsync|fdatasync|sync_file_range)\(", line)]

    @staticmethod
    def program_pid(strace_pid):
        with open(f"/proc/{strace_pid}/task/{strace_pid}/children") as f:
            return int(f.read().split()[0])

    @staticmethod
    def stored(settings):
        try:
            with open(settings, encoding="utf-8", errors="replace") as f:
                return "[Settings]" in f.read()
        except FileNotFoundError:
            return False

    def test_first_start_maps_before_storing_its_moment(self):
        sandbox = Sandbox(self.desktop.root)
        settings = os.path.join(sandbox.config_home, "rurudez", "rurudez.ini")
        process, log = self.start(sandbox)
        self.assertTrue(self.wait_mapped(), "the window did not map: a flush came before it")
        # Then the moment is stored: its flush stops the program once more,
        # and each time it is let go on, until the moment is on disk.
        wait_for(lambda: self.flushes(log), "the first-start moment to be flushed")
        program = self.program_pid(process.pid)

        def on_disk():
            os.kill(program, signal.SIGCONT)
            return self.stored(settings)
        wait_for(on_disk, "the first-start moment on disk")

    def test_everyday_start_flushes_nothing(self):
        sandbox = Sandbox(self.desktop.root)
        settings = os.path.join(sandbox.config_home, "rurudez", "rurudez.ini")
        # A first start, not watched, leaves the settings an everyday start finds.
        first = subprocess.Popen([PROGRAM], env=self.desktop.program_env(sandbox), cwd=sandbox.home,
                                 stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for(lambda: self.stored(settings), "the first start's moment")
        finally:
            end_process_tree(first)
        with open(settings, "rb") as f:
            before = f.read()
        files = sorted(os.listdir(os.path.dirname(settings)))

        process, log = self.start(sandbox)
        self.assertTrue(self.wait_mapped(), "the window did not map: a flush came before it")
        time.sleep(SETTLE)
        self.assertIsNone(process.poll(), "the program keeps running")
        self.assertEqual(self.flushes(log), [])
        with open(settings, "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertEqual(sorted(os.listdir(os.path.dirname(settings))), files)


def main():
    global PROGRAM
    PROGRAM, rest = program_from_command_line()
    run_tests(rest)


if __name__ == "__main__":
    main()

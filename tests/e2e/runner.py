# SPDX-License-Identifier: MIT
"""Running a file of end-to-end tests as CTest starts it: the program under
test from the command line, the rest for unittest, and a clean end however
the run is stopped.
"""

import argparse
import os
import signal
import sys
import unittest


def program_from_command_line():
    """The --program the runner names, made absolute, and the arguments left
    for unittest."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--program", required=True)
    options, rest = parser.parse_known_args()
    program = os.path.abspath(options.program)
    if not os.access(program, os.X_OK):
        sys.exit(f"not an executable program: {program}")
    return program, rest


def run_tests(rest, cleanup=None):
    """Runs this module's unittest tests with the remaining arguments and exits.

    A run stopped from outside (a CTest timeout, Ctrl+C) still goes through
    cleanup, which ends the servers, the buses and the program.
    """
    def interrupted(signum, frame):
        raise KeyboardInterrupt(f"signal {signum}")
    signal.signal(signal.SIGTERM, interrupted)
    signal.signal(signal.SIGHUP, interrupted)
    try:
        # Library noise (gi, pyatspi deprecations) would drown the report.
        program = unittest.main(module="__main__", argv=[sys.argv[0], *rest],
                                verbosity=2, warnings="ignore", exit=False)
    finally:
        if cleanup is not None:
            cleanup()
    raise SystemExit(0 if program.result.wasSuccessful() else 1)

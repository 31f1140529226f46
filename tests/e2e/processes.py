# SPDX-License-Identifier: MIT
"""Ending the processes a test started, with whatever they started in turn.

Every process started for a test is ended again by its pid, even when the
test fails half-way; nothing is ended by its name.
"""

import os
import signal
import subprocess
import time


def _process_table():
    """(pid, parent pid, session id) of every process, read from /proc."""
    table = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                data = f.read()
        except OSError:
            continue
        # The command name may hold blanks and parentheses: the fields after
        # it start after the last ")". They are state, ppid, pgrp, session.
        fields = data[data.rfind(b")") + 2:].split()
        if len(fields) > 3:
            table.append((int(entry), int(fields[1]), int(fields[3])))
    return table


def _processes_below(pid):
    """Descendants of pid, and the members of the session it leads.

    Services that a bus daemon activates are detached from it (their parent
    becomes init) but stay in its session.
    """
    table = _process_table()
    found = {other for other, _, session in table if session == pid and other != pid}
    pending = [pid]
    while pending:
        parent = pending.pop()
        for other, ppid, _ in table:
            if ppid == parent and other not in found:
                found.add(other)
                pending.append(other)
    return sorted(found)


def _alive(pid):
    try:
        with open(f"/proc/{pid}/stat", "rb") as f:
            data = f.read()
    except OSError:
        return False
    state = data[data.rfind(b")") + 2:].split()[0]
    return state != b"Z"


def end_process_tree(process, grace=3.0):
    """Ends a process started by us and everything below it, by pid.

    SIGTERM first, SIGKILL for whatever is still there after the grace time.
    Everything to end is collected before anything is signalled.
    """
    if process is None or process.poll() is not None:
        # Ended and reaped: its pid may already belong to someone else, and
        # whatever it started has been handed to init.
        return
    pids = _processes_below(process.pid) + [process.pid]
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + grace
    while time.monotonic() < deadline:
        process.poll()
        if not any(_alive(pid) for pid in pids):
            break
        time.sleep(0.05)
    for pid in pids:
        if _alive(pid):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        pass

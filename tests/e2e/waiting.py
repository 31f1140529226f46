# SPDX-License-Identifier: MIT
"""Waiting for the desktop and the program under test to reach a state.

What a test waits for is polled with wait_for until it holds or time runs
out; E2EError says what never came, ProcessGone that waiting is useless.
"""

import time

DEFAULT_TIMEOUT = 20.0


class E2EError(AssertionError):
    """The desktop did not reach an expected state in time."""


class ProcessGone(E2EError):
    """A process that was waited on has ended: waiting longer is useless."""


def wait_for(condition, what, timeout=DEFAULT_TIMEOUT, interval=0.05):
    """Polls condition() until it returns something true and returns that.

    Exceptions from condition() count as "not yet" (the accessibility tree
    changes under our feet); the last one is reported on timeout. Only
    ProcessGone ends the wait at once.
    """
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = condition()
            if result:
                return result
            last_error = None
        except ProcessGone:
            raise
        except Exception as error:  # noqa: BLE001 - retried until the deadline
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise E2EError(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(interval)

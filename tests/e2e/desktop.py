# SPDX-License-Identifier: MIT
"""A private headless desktop for driving the real rurudez executable.

Desktop starts an X server (Xvfb, no window manager), a session D-Bus and,
through it, the accessibility bus with its registry. Sandbox gives one run of
the program a fresh HOME and XDG folders and a fake xdg-open that records the
addresses it is handed. Input goes through xdotool (XTEST, as from a real
keyboard and mouse); what the program shows is read back over AT-SPI.

Every process started here is ended again, with whatever it started in turn,
even when a test fails half-way.
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

TWIPS_PER_PIXEL = 15
DEFAULT_TIMEOUT = 20.0


class E2EError(AssertionError):
    """The desktop did not reach an expected state in time."""


class ProcessGone(E2EError):
    """A process that was waited on has ended: waiting longer is useless."""


def twips(value):
    """Twips to pixels, rounded half away from zero like the program does."""
    sign = -1 if value < 0 else 1
    return sign * int(abs(value) / TWIPS_PER_PIXEL + 0.5)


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


# --------------------------------------------------------------------------
# Processes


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


def _read_line_from_fd(fd, timeout, what):
    """Reads one line that a child writes to the pipe fd."""
    deadline = time.monotonic() + timeout
    data = b""
    while b"\n" not in data:
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise E2EError(f"timed out waiting for {what}")
        ready, _, _ = select.select([fd], [], [], remaining)
        if not ready:
            continue
        chunk = os.read(fd, 4096)
        if not chunk:
            raise E2EError(f"{what}: the process closed its pipe without an answer")
        data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


# --------------------------------------------------------------------------
# Xlib through ctypes: just enough to close a window the way a window
# manager's close button does, by sending it WM_DELETE_WINDOW.


class _XClientMessageData(ctypes.Union):
    _fields_ = [("b", ctypes.c_char * 20), ("s", ctypes.c_short * 10), ("l", ctypes.c_long * 5)]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", _XClientMessageData),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


_CLIENT_MESSAGE = 33
_CURRENT_TIME = 0


def _xlib():
    name = ctypes.util.find_library("X11") or "libX11.so.6"
    lib = ctypes.CDLL(name)
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XInternAtom.restype = ctypes.c_ulong
    lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    lib.XFlush.argtypes = [ctypes.c_void_p]
    lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return lib


def send_wm_delete_window(display, window_id):
    """Asks the window to close, as the close button of a window manager does."""
    lib = _xlib()
    dpy = lib.XOpenDisplay(display.encode())
    if not dpy:
        raise E2EError(f"cannot open X display {display}")
    try:
        protocols = lib.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        delete = lib.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        event = _XEvent()
        event.xclient.type = _CLIENT_MESSAGE
        event.xclient.window = window_id
        event.xclient.message_type = protocols
        event.xclient.format = 32
        event.xclient.data.l[0] = delete
        event.xclient.data.l[1] = _CURRENT_TIME
        if not lib.XSendEvent(dpy, window_id, 0, 0, ctypes.byref(event)):
            raise E2EError("XSendEvent refused the close request")
        lib.XSync(dpy, 0)
    finally:
        lib.XCloseDisplay(dpy)


# --------------------------------------------------------------------------
# The desktop


class Desktop:
    """Xvfb + session D-Bus + accessibility bus, private to this process."""

    def __init__(self, width=1024, height=768):
        self.root = tempfile.mkdtemp(prefix="rurudez-e2e-")
        self.size = (width, height)
        self.display = None
        self.bus_address = None
        self._xvfb = None
        self._dbus = None
        self.atspi = None

    # -- life ---------------------------------------------------------------

    def start(self):
        try:
            self._start_display()
            self._start_dbus()
            self._start_accessibility()
        except BaseException:
            self.stop()
            raise
        return self

    def stop(self):
        end_process_tree(self._dbus)
        self._dbus = None
        end_process_tree(self._xvfb)
        self._xvfb = None
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    def _start_display(self):
        self._start_x()

    def _start_x(self):
        if not shutil.which("Xvfb"):
            raise E2EError("Xvfb is not installed (Debian package xvfb)")
        read_fd, write_fd = os.pipe()
        try:
            with open(os.path.join(self.root, "xvfb.log"), "wb") as log:
                self._xvfb = subprocess.Popen(
                    ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{self.size[0]}x{self.size[1]}x24",
                     "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
            os.close(write_fd)
            write_fd = None
            number = _read_line_from_fd(read_fd, DEFAULT_TIMEOUT, "Xvfb to report its display")
        finally:
            os.close(read_fd)
            if write_fd is not None:
                os.close(write_fd)
        self.display = f":{number}"

    def _session_env(self):
        """The environment of the session bus and of what it activates."""
        run = os.path.join(self.root, "session-run")
        home = os.path.join(self.root, "session-home")
        for folder in (run, home):
            os.makedirs(folder, exist_ok=True)
        os.chmod(run, 0o700)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("DBUS_", "AT_SPI", "WAYLAND", "XDG_", "QT_"))}
        env.update(HOME=home, XDG_RUNTIME_DIR=run,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        env.pop("DISPLAY", None)
        if self.display:
            env["DISPLAY"] = self.display
        # No gnome-session here: the registry must not wait for one.
        env.pop("DESKTOP_SESSION", None)
        return env

    def _start_dbus(self):
        if not shutil.which("dbus-daemon"):
            raise E2EError("dbus-daemon is not installed (Debian package dbus)")
        read_fd, write_fd = os.pipe()
        try:
            with open(os.path.join(self.root, "dbus.log"), "wb") as log:
                self._dbus = subprocess.Popen(
                    ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_fd}"],
                    pass_fds=(write_fd,), env=self._session_env(), stdin=subprocess.DEVNULL,
                    stdout=subprocess.DEVNULL, stderr=log, start_new_session=True)
            os.close(write_fd)
            write_fd = None
            self.bus_address = _read_line_from_fd(read_fd, DEFAULT_TIMEOUT, "the session bus address")
        finally:
            os.close(read_fd)
            if write_fd is not None:
                os.close(write_fd)

    def _start_accessibility(self):
        # libatspi finds the accessibility bus through the session bus (or
        # the X root window), both read when it first connects: set them
        # before pyatspi is loaded. The first request activates the bus
        # launcher (org.a11y.Bus) and then the registry daemon.
        for key in list(os.environ):
            if key.startswith("AT_SPI"):
                del os.environ[key]
        if self.display:
            os.environ["DISPLAY"] = self.display
        else:
            os.environ.pop("DISPLAY", None)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        try:
            import pyatspi  # noqa: PLC0415 - needs the environment above
        except ImportError as error:
            raise E2EError("pyatspi is missing (Debian package python3-pyatspi; "
                           "run with the system python3)") from error
        self.atspi = pyatspi

        def registry_answers():
            pyatspi.Registry.getDesktop(0).childCount  # a call to the registry daemon
            return True
        wait_for(registry_answers, "the accessibility registry")

    # -- environment for the program -----------------------------------------

    def program_env(self, sandbox):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("DBUS_", "AT_SPI", "WAYLAND", "XDG_", "QT_", "BROWSER"))}
        env.update(
            DISPLAY=self.display,
            DBUS_SESSION_BUS_ADDRESS=self.bus_address,
            QT_QPA_PLATFORM="xcb",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            HOME=sandbox.home,
            XDG_CONFIG_HOME=sandbox.config_home,
            XDG_DATA_HOME=sandbox.data_home,
            XDG_RUNTIME_DIR=sandbox.runtime_dir,
            XDG_CACHE_HOME=os.path.join(sandbox.home, ".cache"),
            PATH=sandbox.bin + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
        )
        if "ASAN_OPTIONS" in env:
            # In a sanitizer build: libxkbcommon-x11, which the xcb platform
            # loads at start, strndup()s X atom names that are not
            # NUL-terminated - legal, but strict string checks report it.
            # The later setting wins.
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        return env

    # -- X input through xdotool -------------------------------------------------

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env={**os.environ, "DISPLAY": self.display},
                                capture_output=True, text=True, timeout=DEFAULT_TIMEOUT)
        if result.returncode != 0 and args[0] != "search":
            raise E2EError(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.strip()}")
        return result.stdout

    def windows(self, pid, title):
        """Visible top-level X windows of process pid with exactly this title."""
        escaped = "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in title)
        out = self.xdotool("search", "--all", "--onlyvisible", "--pid", pid, "--name", f"^{escaped}$")
        return [int(line) for line in out.split()]

    def window_geometry(self, window_id):
        """(x, y, width, height) of an X window on the screen."""
        out = self.xdotool("getwindowgeometry", "--shell", window_id)
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def focus(self, window_id):
        """Gives an X window the keyboard focus, as a window manager would."""
        self.xdotool("windowfocus", "--sync", window_id)

    def click(self, x, y, window_id=None):
        """Moves the mouse to (x, y) - in the window when given - and clicks."""
        if window_id is None:
            self.xdotool("mousemove", "--sync", x, y, "click", "1")
        else:
            self.xdotool("mousemove", "--window", window_id, "--sync", x, y, "click", "1")

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", "--delay", "60", *keys)

    def type(self, text):
        self.xdotool("type", "--clearmodifiers", "--delay", "60", text)

    def close_window(self, window_id):
        send_wm_delete_window(self.display, window_id)


class WaylandDesktop(Desktop):
    """Weston on its headless backend + session D-Bus + accessibility bus.

    There is no X server: the program runs as a native Wayland client. Its
    XDG_RUNTIME_DIR stays its own; it finds the compositor by the absolute
    path of the socket. Input cannot be faked on Wayland, so tests act
    through the accessibility bus alone.
    """

    def __init__(self, width=1024, height=768):
        super().__init__(width, height)
        self.wayland_socket = None
        self._weston = None

    def stop(self):
        end_process_tree(self._weston)
        self._weston = None
        super().stop()

    def _start_display(self):
        if not shutil.which("weston"):
            raise E2EError("weston is not installed (Debian package weston)")
        run = os.path.join(self.root, "compositor-run")
        os.makedirs(run, exist_ok=True)
        os.chmod(run, 0o700)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("WAYLAND", "XDG_", "DISPLAY"))}
        env["XDG_RUNTIME_DIR"] = run
        with open(os.path.join(self.root, "weston.log"), "wb") as log:
            self._weston = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", "--socket=wayland-rurudez", "--idle-time=0",
                 f"--width={self.size[0]}", f"--height={self.size[1]}"],
                env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self.wayland_socket = os.path.join(run, "wayland-rurudez")

        def listening():
            if self._weston.poll() is not None:
                raise ProcessGone(f"weston ended with status {self._weston.returncode}")
            return os.path.exists(self.wayland_socket)
        wait_for(listening, "weston to open its socket")

    def program_env(self, sandbox):
        env = super().program_env(sandbox)
        env.pop("DISPLAY", None)
        env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.wayland_socket)
        return env


class Sandbox:
    """Fresh HOME and XDG folders for one run, and a recording xdg-open."""

    def __init__(self, root):
        self.root = tempfile.mkdtemp(prefix="run-", dir=root)
        self.home = os.path.join(self.root, "home")
        self.config_home = os.path.join(self.home, ".config")
        self.data_home = os.path.join(self.home, ".local", "share")
        self.runtime_dir = os.path.join(self.root, "runtime")
        self.bin = os.path.join(self.root, "bin")
        self.url_log = os.path.join(self.root, "opened-addresses.txt")
        for folder in (self.config_home, self.data_home, self.runtime_dir, self.bin):
            os.makedirs(folder, exist_ok=True)
        os.chmod(self.runtime_dir, 0o700)
        fake = os.path.join(self.bin, "xdg-open")
        with open(fake, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\n"
                    "# Records the address instead of starting a browser.\n"
                    f"printf '%s\\n' \"$*\" >> '{self.url_log}'\n")
        os.chmod(fake, stat.S_IRWXU)

    def opened_addresses(self):
        try:
            with open(self.url_log, encoding="utf-8") as f:
                return [line.rstrip("\n") for line in f]
        except FileNotFoundError:
            return []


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

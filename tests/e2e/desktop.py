# SPDX-License-Identifier: MIT
"""A private headless desktop for driving the real rurudez executable.

Desktop starts an X server (Xvfb, no window manager), a session D-Bus and,
through it, the accessibility bus with its registry; WaylandDesktop puts
weston's headless compositor in place of the X server. Input goes through
xdotool (XTEST, as from a real keyboard and mouse); what the program shows
is read back over AT-SPI.

Every process started here is ended again, with whatever it started in turn,
even when a test fails half-way.
"""

import os
import select
import shutil
import subprocess
import tempfile
import time

from processes import end_process_tree
from waiting import DEFAULT_TIMEOUT, E2EError, ProcessGone, wait_for
from x11_close import send_wm_delete_window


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

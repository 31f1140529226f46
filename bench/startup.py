#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up time, instructions and peak memory of Rurudez against the floor.

The floor is a bare QMainWindow with a menu bar of the main window's size
(bench_bare_window). Both programs end at the first paint of their window.
They run alternately under one Xvfb display (xcb platform), each with a
fresh HOME and XDG folders, for two kinds of start:

- everyday: the settings already hold a moment from yesterday, so no
  question is due and nothing is written;
- first: no settings at all (the first-start moment is stored only after
  the first paint, so it lies outside these figures).

Prints, for each kind, the fastest run of each, the median of each, the
paired median (the median of the ratios of each Rurudez run to the floor
run right after it), peak memory, and the instruction count to the first
paint under callgrind (one run each).

With --program RURUDEZ, the installed program itself is timed too, as its
user meets it: from starting the `rurudez` executable (which loads the
window's library) to its main window mapped on the display, seen as an X
event, against the floor's window mapped, alternating in the same way.
Never fails on a figure.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def make_home(kind):
    home = tempfile.mkdtemp(prefix="rurudez-bench-")
    os.makedirs(os.path.join(home, "run"), mode=0o700)
    if kind == "everyday":
        folder = os.path.join(home, ".config", "rurudez")
        os.makedirs(folder)
        key = "".join("%%%02X" % (ord(c) + 85) for c in "Duration")
        moment = time.strftime("%Y-%m-%dT%H:%M:%S", time.localtime(time.time() - 86400))
        value = "".join(chr(ord(c) + 85) for c in moment)
        with open(os.path.join(folder, "rurudez.ini"), "w", encoding="utf-8") as f:
            f.write(f"[Settings]\n{key}={value}\n")
    return home


def environment(home, display):
    env = dict(os.environ)
    env.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_DATA_HOME": os.path.join(home, ".local/share"),
        "XDG_RUNTIME_DIR": os.path.join(home, "run"),
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
    })
    env.pop("WAYLAND_DISPLAY", None)
    return env


def run_once(program, display, kind):
    home = make_home(kind)
    env = environment(home, display)
    start = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    shutil.rmtree(home, ignore_errors=True)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{program} ended with status {status}")
    return elapsed, usage.ru_maxrss  # seconds, KiB


def print_times(mine, floor, kind):
    """The fastest run, the medians and the paired median, each run of the
    program against the floor run right after it, with the kind's goal."""
    pairs = [a / b for a, b in zip(mine, floor)]
    goal = "1.15" if kind == "everyday" else "1.25"
    print(f"fastest run:        {min(mine) * 1000:7.1f} ms against {min(floor) * 1000:7.1f} ms:"
          f" {min(mine) / min(floor):.2f}")
    print(f"median:             {statistics.median(mine) * 1000:7.1f} ms against"
          f" {statistics.median(floor) * 1000:7.1f} ms")
    print(f"paired median:      {statistics.median(pairs):7.2f}  (pairs {min(pairs):.2f} to {max(pairs):.2f};"
          f" goal: at most {goal})")


def mapped_once(program, display, kind, x):
    """Seconds from starting program to its first top-level window mapped.
    Nothing else runs on the private display, so that window is its own."""
    from Xlib import X
    home = make_home(kind)
    while x.pending_events():
        x.next_event()
    start = time.perf_counter()
    process = subprocess.Popen([program], env=environment(home, display), cwd=home,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = start + 30
        mapped = None
        while mapped is None:
            if time.perf_counter() > deadline:
                raise SystemExit(f"{program} mapped no window")
            while x.pending_events():
                if x.next_event().type == X.MapNotify:
                    mapped = time.perf_counter()
                    break
            else:
                time.sleep(0.0002)
    finally:
        process.terminate()
        process.wait()
        shutil.rmtree(home, ignore_errors=True)
    return mapped - start


def report_mapped(kind, program, bare, display, runs):
    from Xlib import X
    from Xlib import display as xdisplay
    x = xdisplay.Display(display)
    x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    x.sync()
    try:
        mapped_once(program, display, kind, x)  # warm-up
        mapped_once(bare, display, kind, x)
        times = {program: [], bare: []}
        for _ in range(runs):
            for name in (program, bare):
                times[name].append(mapped_once(name, display, kind, x))
    finally:
        x.close()
    print(f"-- {kind} start of the program itself to its mapped window, {runs} runs each --")
    print_times(times[program], times[bare], kind)


def instructions(program, display, kind):
    """Instructions to the first paint under callgrind; None without valgrind."""
    if not shutil.which("valgrind"):
        return None
    home = make_home(kind)
    out = os.path.join(home, "callgrind.out")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program],
                   env=environment(home, display), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    total = None
    with open(out) as f:
        for line in f:
            if line.startswith(("summary:", "totals:")):
                total = int(line.split()[1])
    shutil.rmtree(home, ignore_errors=True)
    return total


def report(kind, program, bare, display, runs):
    run_once(program, display, kind)  # warm-up, so that both find the same caches
    run_once(bare, display, kind)
    times = {program: [], bare: []}
    memory = {program: [], bare: []}
    for _ in range(runs):
        for name in (program, bare):
            elapsed, rss = run_once(name, display, kind)
            times[name].append(elapsed)
            memory[name].append(rss)
    i_app, i_bare = instructions(program, display, kind), instructions(bare, display, kind)
    m_app, m_bare = statistics.median(memory[program]), statistics.median(memory[bare])
    print(f"-- {kind} start, {runs} runs each (alternating, Xvfb, xcb) --")
    print_times(times[program], times[bare], kind)
    if i_app and i_bare:
        print(f"instructions:       {i_app / 1e6:7.1f} M against {i_bare / 1e6:7.1f} M: {i_app / i_bare:.2f}"
              " (callgrind, to the first paint)")
    print(f"peak memory:        {m_app / 1024:7.1f} MiB against {m_bare / 1024:7.1f} MiB: {m_app / m_bare:.2f}"
          " (goal: at most 1.10)")


def main():
    args = sys.argv[1:]
    real = None
    if len(args) >= 2 and args[0] == "--program":
        real = os.path.abspath(args[1])
        args = args[2:]
    if len(args) < 2:
        raise SystemExit("usage: startup.py [--program RURUDEZ] RURUDEZ_STARTUP BARE_WINDOW [RUNS]"
                         " [everyday|first ...]")
    program, bare = os.path.abspath(args[0]), os.path.abspath(args[1])
    runs = int(args[2]) if len(args) > 2 else 15
    kinds = args[3:] or ["everyday", "first"]
    display = f":{200 + os.getpid() % 500}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.time() + 10
        while not os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
            if time.time() > deadline:
                raise SystemExit("Xvfb did not start")
            time.sleep(0.05)
        for kind in kinds:
            if real:
                report_mapped(kind, real, bare, display, runs)
            report(kind, program, bare, display, runs)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()

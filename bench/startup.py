#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up time and peak memory of Rurudez against a bare Qt window.

Runs both programs alternately under one Xvfb display (xcb platform), each
with a fresh HOME and XDG folders, so every Rurudez run is a real first
start. A run lasts from the process start to its exit at the first paint of
its window. Prints the medians and the ratios; never fails on a figure.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(program, display):
    home = tempfile.mkdtemp(prefix="rurudez-bench-")
    runtime = os.path.join(home, "run")
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ)
    env.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_DATA_HOME": os.path.join(home, ".local/share"),
        "XDG_RUNTIME_DIR": runtime,
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
    })
    env.pop("WAYLAND_DISPLAY", None)
    start = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    shutil.rmtree(home, ignore_errors=True)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{program} ended with status {status}")
    return elapsed, usage.ru_maxrss  # seconds, KiB


def main():
    if len(sys.argv) < 3:
        raise SystemExit("usage: startup.py RURUDEZ_STARTUP BARE_WINDOW [RUNS]")
    program, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    display = ":97"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.time() + 10
        while not os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
            if time.time() > deadline:
                raise SystemExit("Xvfb did not start")
            time.sleep(0.05)
        # One warm-up run each, so that both find the same caches.
        run_once(program, display)
        run_once(bare, display)
        times = {program: [], bare: []}
        memory = {program: [], bare: []}
        for _ in range(runs):
            for name in (program, bare):
                elapsed, rss = run_once(name, display)
                times[name].append(elapsed)
                memory[name].append(rss)
    finally:
        xvfb.terminate()
        xvfb.wait()

    t_app, t_bare = statistics.median(times[program]), statistics.median(times[bare])
    m_app, m_bare = statistics.median(memory[program]), statistics.median(memory[bare])
    print(f"runs each:              {runs} (alternating, Xvfb, xcb)")
    print(f"start-up, Rurudez:      {t_app * 1000:8.1f} ms (median)")
    print(f"start-up, bare window:  {t_bare * 1000:8.1f} ms (median)")
    print(f"start-up ratio:         {t_app / t_bare:8.2f}  (goal: at most 1.25)")
    print(f"peak memory, Rurudez:   {m_app / 1024:8.1f} MiB (median)")
    print(f"peak memory, bare:      {m_bare / 1024:8.1f} MiB (median)")
    print(f"peak memory ratio:      {m_app / m_bare:8.2f}  (goal: at most 1.15)")


if __name__ == "__main__":
    main()

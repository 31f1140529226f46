#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in a Release tree of their own and prints every
# figure: the running program on Xvfb against a bare Qt window (start-up,
# paste, reading, save, a refused paste), a terminal reading against a bare
# QCoreApplication program, then the functions alone (the
# engine's throughput, one reading, start-up time and peak memory through the
# program's own start-up path). Figures only; nothing here passes or fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" >/dev/null

echo "== The running program, input event to the window's answer, against a bare window =="
/usr/bin/python3 bench/window.py build-bench/src/app/rurudez build-bench/bench/bench_floor_window "${WINDOW_RUNS:-5}"
echo
echo "== The terminal: rurudez --reading Charlie Max against a bare QCoreApplication printing the same =="
hyperfine -N --warmup 10 --runs "${TERMINAL_RUNS:-100}" \
  build-bench/bench/bench_floor_terminal 'build-bench/src/app/rurudez --reading Charlie Max'
echo
echo "== Function level: engine, GetNameNumber =="
build-bench/bench/bench_engine --benchmark_min_time=0.5
echo
echo "== Function level: one reading, cmdProceed_Click to the labels filled =="
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_reading -median 5 | grep -E 'RESULT|msecs|QINFO|PASS   : .*reading'
echo
echo "== The Compare Names window: a paste of 10,000 names and typing after them, against a bare box and table =="
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_compare | grep -E 'QINFO|ms'
echo
echo "== Start-up: the program to its mapped window, then its start-up path to the first paint (time, instructions, memory), against a bare QMainWindow with a menu bar =="
/usr/bin/python3 bench/startup.py --program build-bench/src/app/rurudez \
  build-bench/bench/bench_startup build-bench/bench/bench_bare_window "${RUNS:-15}"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in a Release tree of their own and prints every
# figure: the engine's throughput, one reading, and start-up time and peak
# memory against a bare Qt window. Figures only; nothing here passes or fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" >/dev/null

echo "== Engine: GetNameNumber =="
build-bench/bench/bench_engine --benchmark_min_time=0.5
echo
echo "== One reading: cmdProceed_Click to the labels filled =="
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_reading -median 5 | grep -E 'RESULT|msecs|QINFO|PASS   : .*reading'
echo
echo "== Start-up and memory against a bare window =="
python3 bench/startup.py build-bench/bench/bench_startup build-bench/bench/bench_bare_window "${RUNS:-15}"

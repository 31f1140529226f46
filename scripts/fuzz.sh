#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and runs each for a fixed number of
# inputs from its seed corpus (fuzz/corpus/<name>). A crash fails the run and
# leaves its input in build-fuzz/crashes/; turn it into a regular test case.
# Usage: scripts/fuzz.sh [runs per target]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-200000}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null
mkdir -p build-fuzz/crashes
for target in build-fuzz/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=fuzz/corpus/${name#fuzz_}
  work=$(mktemp -d)
  echo "== $name: $runs inputs"
  seeds=()
  [ -d "$corpus" ] && seeds=("$corpus")
  status=0
  "$target" -runs="$runs" -max_len=4096 -seed=1 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/crashes/"$name"- "$work" "${seeds[@]}" >"$work.log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$work.log" || true
  [ "$status" -eq 0 ] || tail -n 40 "$work.log" >&2
  rm -f "$work.log"
  rm -rf "$work"
  if [ "$status" -ne 0 ]; then
    echo "$name failed (status $status); the input is in build-fuzz/crashes/" >&2
    exit 1
  fi
done

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the whole program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test in that build. A sanitizer
# report aborts the test that caused it, so the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"

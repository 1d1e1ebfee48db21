#!/usr/bin/env bash
# Builds the Qt-free library and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ and runs them; any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQW_SANITIZE=ON \
  -DQW_BUILD_GUI=OFF -DQW_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One process for every test: a sanitized program takes seconds to start, once per test under ctest.
build-sanitize/tests/core_tests

#!/usr/bin/env bash
# Installs what is missing, builds everything (the program, the tests, the benchmarks), and runs
# every test (windows under Qt's offscreen platform).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"

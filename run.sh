#!/usr/bin/env bash
# Installs what is missing, builds the program alone, and starts Quillworth.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
bash scripts/build.sh quillworth
exec ./build/quillworth "$@"

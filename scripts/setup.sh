#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
# zlib1g-dev: the spreadsheet library's pkg-config file links with -lz, and its -dev package
# does not pull the zlib development files in.
# python3-ezdxf: the tests' independent DXF writer (import) and reader (save).
# python3: the CAD macro tests compile the Rhinoceros script with it.
# poppler-utils: the tests read the printed PDFs back (page size, drawing, text).
PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev libxlsxwriter-dev zlib1g-dev fonts-dejavu-core xdg-utils unzip
          python3-ezdxf python3 poppler-utils)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

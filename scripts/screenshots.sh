#!/usr/bin/env bash
# Walks the roads a new user takes through the program on a virtual display with a window
# manager, as a person would (mouse and keys), and saves a screenshot of every step under
# build/screenshots. The first road: first start and agreement, NACA 4-digit, tunnel, a run at
# Reynolds number 1,000,000, a drag-polar sweep, the polar window, a message box, the
# boundary-layer options. Then the atmosphere opened from the tunnel's "?", the save dialog, the
# meanline tool on its flap tab (with its notice), each tab of the wing tool, the importer on a
# coordinate file with both its tabs, and exit. For a developer looking at the windows whole and
# on the screen; CI does not run it.
#
# The clicks are screen positions on a 1600x1000 display at the windows' places; a window
# moved in its design needs its positions here updated.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(xvfb openbox xdotool scrot)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
bash scripts/setup.sh
bash scripts/build.sh quillworth

out=build/screenshots
rm -rf "$out"
mkdir -p "$out"
home=$(mktemp -d)  # a first start: no settings, no data folder
cp tests/data/import/naca2412_selig.dat "$home/"  # a coordinate file for the importer's list
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$home"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids+=($!)
sleep 1
export DISPLAY=$display
openbox >"$out/openbox.log" 2>&1 &
pids+=($!)
sleep 1

HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home \
  QT_QPA_PLATFORM=xcb build/quillworth >"$out/program.log" 2>&1 &
app=$!
pids+=($app)

shot() { sleep "${2:-1}"; scrot -o "$out/$1.png"; echo "$out/$1.png"; }
click() { xdotool mousemove "$1" "$2" sleep 0.3 click 1; }
typeInto() {  # click a box, replace its text, press Enter
  click "$1" "$2"
  sleep 0.3
  xdotool key ctrl+a
  xdotool type "$3"
  xdotool key Return
}

xdotool search --sync --onlyvisible --name "^Quillworth R" >/dev/null  # the main window is up
shot 01-agreement 3
click 408 856                       # YES
shot 02-usage-tips 2
click 283 526                       # Close
click 99 28                         # Airfoil
xdotool mousemove 146 48 sleep 0.5 mousemove 300 48 sleep 0.3
click 329 48                        # NACA_Airfoils > NACA 4 Digit
shot 03-naca-4-digit 3
click 298 28                        # TOOLS_analysis
click 330 48                        # Virtual Wind Tunnel
shot 04-tunnel 3
typeInto 734 443 "1,000,000"        # Reynolds number, as a user writes it
click 718 241                       # PUSH TO RUN ANALYSIS
shot 05-run 8
click 718 304                       # Create New 2D Drag Polar Plot
shot 06-drag-polar 15
click 526 720                       # Close/Hide
typeInto 734 443 "abc"              # refused with a message box
shot 07-message-box 2
xdotool key Return
click 718 556                       # Boundary Layer Options/Force Transition
shot 08-boundary-layer-options 2
click 512 420                       # Cancel
click 790 442                       # "?" beside the Reynolds number
shot 09-atmosphere-from-tunnel 2
click 624 307                       # its close box
click 20 28                         # File
click 68 70                         # Save Airfoil
shot 10-save-dialog 2
click 370 256                       # Cancel
click 184 28                        # TOOLS_geometry
click 219 70                        # Simulate Simple Flap
shot 11-flap-notice 3
xdotool key Return
shot 12-meanline-flap-tab 2
click 484 28                        # TOOLS_Wing
click 525 48                        # SpanSmith - Main
shot 13-wing-flow-conditions 5
click 242 96                        # the tabs, first row
shot 14-wing-layout 1
click 90 487                        # Dihedral: an edit prints the stale-result notice
sleep 0.5
xdotool key ctrl+a
xdotool type "1"
shot 15-wing-stale-notice 1
click 387 96
shot 16-wing-analyze 1
click 532 96
shot 17-wing-stall-speeds 1
click 97 122                        # second row
shot 18-wing-cfd-export 1
click 242 122
shot 19-wing-cad-export 1
click 387 122
shot 20-wing-import-export 1
click 99 28                         # Airfoil
click 173 92                        # Import Coordinate File
shot 21-importer-folder-message 3   # the import folder of a first start does not exist yet
xdotool key Return
shot 22-importer 3
click 467 168                       # Import Fixes
shot 23-importer-fixes 1
click 20 28                         # File
shot 24-file-menu 1
xdotool key Up Return               # Exit, the menu's last item
shot 25-flap-closing-notice 3       # the flap simulator closes with its notice
xdotool key Return
shot 26-exit 3

for _ in $(seq 20); do kill -0 "$app" 2>/dev/null || break; sleep 0.5; done
if kill -0 "$app" 2>/dev/null; then echo "The program did not end at Exit." >&2; exit 1; fi
echo "Screenshots in $out"

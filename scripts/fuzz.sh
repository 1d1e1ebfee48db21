#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer + UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs each for a while, a few at a time, then prints the figures.
#   scripts/fuzz.sh [-t seconds per target] [-j targets at once] [-n] [target ...]
# -n runs the targets as last built, without building.
# Inputs that fail are kept in build-fuzz/findings/<target>/; the corpora grow in
# build-fuzz/corpus/<target>/ from run to run. Exits non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=600
jobs=3
build=1
while getopts "t:j:n" o; do
  case $o in
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    n) build=0 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: the fuzz targets need clang (apt-get install clang)." >&2
  exit 2
fi
out=build-fuzz
if ((build)); then
  CXX=clang++ cmake -S fuzz -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=None >/dev/null
  cmake --build "$out" -j "$(nproc)"
fi

targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

store_seed() {
  printf 'qw_format\r\n//TITLE\r\nSeed\r\n//NUMBER OF COORDINATE SETS\r\n 5 \r\n'
  printf '//NUMBER OF DECIMAL PLACE SHIFTS\r\n 6 \r\n//LIST OF X AND Y COORDINATES\r\n'
  printf '1000000    0001260\r\n0500000    0060000\r\n0000000    0000000\r\n'
  printf '0500000    -0040000\r\n1000000    -0001260\r\n'
}

# Seeds: small files of each kind.
seed() {
  local t=$1 dir=$out/corpus/$1
  mkdir -p "$dir"
  case $t in
    fuzz_store_file|fuzz_store_load) store_seed >"$dir/store.qw" ;;
    fuzz_camber_file)
      printf 'Camber\r\n5\r\n0.000000      0.000000\r\n0.250000      0.015000\r\n' >"$dir/camber.cam"
      printf '0.500000      0.020000\r\n0.750000      0.012000\r\n1.000000      0.000000\r\n' >>"$dir/camber.cam" ;;
    fuzz_coordinate_file)
      # First byte: the extension (byte % 5) and the import options (byte / 5): raw points,
      # R-Spline, Alt-Spline.
      for f in tests/data/import/*.dat; do
        for b in '\0' '\5' '\12'; do { printf "$b"; cat "$f"; } >"$dir/$(basename "$f")-$b"; done
      done
      { printf '\1'; store_seed; } >"$dir/store.qw" ;;
    fuzz_mix_n_match)
      # Options: mode, Alt Nose, switches, forced thickness (6 = off), point count, one file.
      { printf '\1\0\0\6\0\0'; cat tests/data/import/naca2412_selig.dat; printf '\0';
        cat tests/data/import/naca0012_blunt.dat; } >"$dir/two"
      { printf '\2\0\1\0\1\1'; cat tests/data/import/naca2412_lednicer.dat; } >"$dir/one"
      printf '\2\0\0\6\1\1short\n1 0.001\n0.6 0.05\n0.3 0.06\n0 0\n1e-32 -0.02\n1e-32 -0.03\n' >"$dir/short" ;;
    fuzz_generators)
      # Family, distribution + 1, normal construction, normalised, flags, then the boxes.
      printf '\0\1\1\1\0''71\n2\n40\n12' >"$dir/naca4"
      printf '\1\1\1\1\0''71\n2\n15\n12' >"$dir/naca5"
      printf '\2\1\1\1\0''71\n2\n40\n12\n6\n30' >"$dir/naca4m"
      printf '\3\1\1\1\0''71\n0.2\n12' >"$dir/naca16"
      printf '\4\1\1\1\1''71\n2\n15\n12\n6\n30' >"$dir/naca5m"
      printf '\5\1\1\1\2''71\n50\n15\n0.2\n1\n0.1\n0.5' >"$dir/naca6"
      printf '\6\1\1\1\0''71\n12' >"$dir/ellipse"
      printf '\7\1\1\1\1''71\n-0.12\n0.14' >"$dir/joukowsky"
      printf '\10\1\1\1\0''71\n0.20\n0.06\n-2.65e-40\n-0.20\n0.40\n0.02\n0.15' >"$dir/deform" ;;
    fuzz_atmosphere)
      printf '\0\1''0\n1\n1' >"$dir/design"
      printf '\1\2''0\n1\n2.8e154' >"$dir/absurd"
      printf '\1\4''71000\n0.3\n250' >"$dir/high" ;;
    fuzz_xlist) printf 'TITLE: stations\r\n0\r\n0.25\r\n0.5\r\n1\r\n999\r\n' >"$dir/sample" ;;
    fuzz_flap_boxes)
      printf '\1\0''75\n10' >"$dir/typed"
      printf '\2\1''1e300\n-1e-307' >"$dir/far" ;;
    fuzz_wing_file) cp fuzz/seeds/wing.qwf "$dir/wing.qwf" ;;
    fuzz_wing_boxes)
      printf '\001%s' '0.002377
207.8
0.186
7044403
176.60
7.34
4.95
0.8
0
5.33
0
71
0
2200
1.6
0
5.33' >"$dir/default" ;;
    fuzz_wing_stations)
      printf '\007%s' '0
5.33
0
0
8.33
5.33
0
0
18
3.75
0
0
30
3
0
0' >"$dir/default" ;;
    fuzz_settings_file)
      for i in $(seq 200); do printf ' %d \r\n' "$i"; done >"$dir/numbers" ;;
  esac
}

max_len() {
  case $1 in
    fuzz_tunnel_analysis) echo 1400 ;;
    fuzz_resample|fuzz_contour_queries) echo 16384 ;;
    *) echo 8192 ;;
  esac
}

run() {
  local t=$1
  seed "$t"
  mkdir -p "$out/findings/$t" "$out/logs"
  "$out/$t" "$out/corpus/$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" \
    -timeout=30 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$t/" >"$out/logs/$t.log" 2>&1 || true
}

running=0
for t in "${targets[@]}"; do
  run "$t" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n
    running=$((running - 1))
  fi
done
wait

status=0
printf '%-24s %12s %10s %8s %8s %9s\n' target executions exec/s cov ft findings
for t in "${targets[@]}"; do
  log=$out/logs/$t.log
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{print $2}' | tail -1)
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | awk '{print $2}' | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}')
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | awk '{print $2}')
  found=$(find "$out/findings/$t" -type f | wc -l)
  ((found == 0)) || status=1
  printf '%-24s %12s %10s %8s %8s %9s\n' "$t" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "$found"
done
exit $status

#!/usr/bin/env bash
# The raster paths of the display list's painter (kit/ui/raster/RasterPaths.cpp), each on
# and off side by side: the benchmark the table names for a path, run with every path on and
# with that one turned off (QM_RASTER_OFF), one after the other round after round (so a
# change in the machine's load falls on both alike), and the medians with their ratio
# off / on as a Markdown table, with the load average before and after. A ratio above 1 is
# what the path gains; a path whose ratio stays at 1 has no place in the table. Builds
# Release with benchmarks first.
#
#   bench/raster_paths.sh                    # 5 rounds, 0.5 s per benchmark
#   ROUNDS=9 MIN_TIME=1 BUILD=/path/to/build bench/raster_paths.sh
#   ONLY=box bench/raster_paths.sh           # the paths whose names match
#   EVERY=1 bench/raster_paths.sh            # each path against every chart workload, not
#                                            # only its own benchmark
#   INSTRUCTIONS=1 bench/raster_paths.sh     # instructions an iteration instead, counted by
#                                            # callgrind, which the load does not change: runs
#                                            # of N1 and N2 iterations (3 and 13), their
#                                            # difference over N2 - N1
#
# Times are wall-clock per iteration (Google Benchmark's real_time).
set -euo pipefail
source "$(dirname "$0")/side_by_side.sh"
n1=${N1:-3}
n2=${N2:-13}
build_benchmarks charts_bar_views charts_line_views charts_decorated charts_pie_views app_splash
if [[ -n ${INSTRUCTIONS:-} ]] && ! command -v valgrind >/dev/null; then
  echo "raster_paths: INSTRUCTIONS=1 counts with valgrind, which is not installed" >&2
  exit 2
fi

# The paths: name, program, benchmark (the table's own order).
mapfile -t paths < <(QM_RASTER_PATHS=list "$build/bin/charts_pie_views")
# Every chart workload, for EVERY=1: program and benchmark.
every=(
  "charts_bar_views BM_BarChart500FullUpdate"
  "charts_bar_views BM_GroupedBarChart20FullUpdate"
  "charts_bar_views BM_BarChart500GrowingFrame"
  "charts_bar_views BM_BarChartGrowingFrame/5000"
  "charts_line_views BM_FullUpdateAndPaint"
  "charts_line_views BM_DrawInFrame"
  "charts_pie_views BM_AnimatingFrame"
  "charts_pie_views BM_TouchUpdatePass"
  "charts_decorated BM_DecoratedBarChart"
  "charts_decorated BM_DecoratedLineChart"
  "app_splash BM_SplashBlobsFrame/1"
)

# The runs: path, program, benchmark.
runs=()
for entry in "${paths[@]}"; do
  IFS=$'\t' read -r name program benchmark <<<"$entry"
  [[ $name =~ ${ONLY:-.} ]] || continue
  if [[ -n ${EVERY:-} ]]; then
    for workload in "${every[@]}"; do runs+=("$name ${workload}"); done
  else
    runs+=("$name $program $benchmark")
  fi
done

filter() { echo "^$1(/iterations:[0-9]+)?(/real_time)?\$"; }

# Instructions `count` iterations take, setting up included: the fewer of two runs, since a
# first run may pay for caches other programs share (the font configuration's).
instructions() {
  local out least=
  out=$(mktemp)
  for _ in 1 2; do
    QM_RASTER_OFF=$3 QM_BENCH_ITERATIONS=$4 valgrind --tool=callgrind --callgrind-out-file="$out" \
      --toggle-collect='*BM_*' "$build/bin/$1" --benchmark_filter="$(filter "$2")" >/dev/null 2>&1
    count=$(awk '/^summary:/ {print $2}' "$out")
    if [[ -z $least || $count -lt $least ]]; then least=$count; fi
  done
  rm -f "$out"
  echo "$least"
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
if [[ -n ${INSTRUCTIONS:-} ]]; then
  rounds=1
  for entry in "${runs[@]}"; do
    read -r name program benchmark <<<"$entry"
    for side in on off; do
      off=$([[ $side == off ]] && echo "$name" || true)
      a=$(instructions "$program" "$benchmark" "$off" "$n1")
      b=$(instructions "$program" "$benchmark" "$off" "$n2")
      echo "$name $benchmark $side $(((b - a) / (n2 - n1)))" >>"$results"
    done
    echo "$name, $benchmark counted" >&2
  done
else
  for ((round = 1; round <= rounds; round++)); do
    for entry in "${runs[@]}"; do
      read -r name program benchmark <<<"$entry"
      echo "$name $benchmark on $(time_ms "$program" "$(filter "$benchmark")")" >>"$results"
      echo "$name $benchmark off $(QM_RASTER_OFF=$name time_ms "$program" "$(filter "$benchmark")")" >>"$results"
    done
    echo "round $round of $rounds done" >&2
  done
fi
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

python3 - "$results" "$rounds" "$load_before" "$load_after" "${INSTRUCTIONS:-}" "${runs[@]}" <<'EOF'
import os, statistics, sys
path, rounds, before, after, instructions, *runs = sys.argv[1:]
values = {}
for line in open(path):
    name, benchmark, side, value = line.split()
    values.setdefault((name, benchmark, side), []).append(float(value))
if instructions:
    print(f"Instructions an iteration (callgrind), Release, offscreen; load average (1, 5, 15 min) {before} before, "
          f"{after} after.")
    unit = "instructions"
else:
    print(f"Release, offscreen, {rounds} alternating rounds on {os.cpu_count()} cores; load average (1, 5, 15 min) "
          f"{before} before, {after} after. Medians in ms.")
    unit = "ms"
print()
print(f"| path | benchmark | on ({unit}) | off ({unit}) | off / on |")
print("|---|---|---|---|---|")
for entry in runs:
    name, program, benchmark = entry.split()
    if (name, benchmark, "on") not in values:
        continue
    on, off = (statistics.median(values[(name, benchmark, side)]) for side in ("on", "off"))
    shown = (lambda v: f"{v:,.0f}") if instructions else (lambda v: f"{v:.3f}")
    print(f"| {name} | {program} {benchmark} | {shown(on)} | {shown(off)} | {off / on:.2f} |")
EOF

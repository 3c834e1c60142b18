# What the scripts that time benchmarks side by side share (sourced by charts_vs_qtcharts.sh
# and raster_paths.sh): their settings, the Release build with benchmarks, and the time an
# iteration of one benchmark takes.
#
#   BUILD=/path/to/build   the build folder (build-bench)
#   ROUNDS=9 MIN_TIME=1    rounds (5) and seconds a benchmark runs at the least (0.5)
#   JOBS=4                 jobs of the build
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$here/build-bench}
rounds=${ROUNDS:-5}
min_time=${MIN_TIME:-0.5}
jobs=${JOBS:-4}
export QT_QPA_PLATFORM=offscreen

# Builds the benchmark programs named, Release, the packages set up first.
build_benchmarks() {
  "$here/scripts/setup.sh" build bench
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j "$jobs" --target "$@" >/dev/null
}

# Milliseconds an iteration of the benchmark of program $1 that the filter $2 matches takes
# (Google Benchmark's real_time, wall-clock).
time_ms() {
  "$build/bin/$1" --benchmark_filter="$2" --benchmark_min_time="$min_time" --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys
run = json.load(sys.stdin)["benchmarks"][0]
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
print(run["real_time"] * scale)'
}

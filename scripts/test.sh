#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (compiler warnings are errors) and runs every test suite;
# meanwhile builds the fuzz targets with clang and runs them all at once, each for a fixed
# time (QM_FUZZ_SECONDS, 60 by default), and builds the counter's and the reader's tests
# with only the portable paths (QM_PORTABLE, the code architectures other than x86-64 run)
# and runs them; last checks that the sources follow .clang-format.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" build run package test
build="$here/build-test"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_WERROR=ON -DQM_BUILD_TESTS=ON >/dev/null
cmake --build "$build"

# The fuzz targets are built and run while the test suites run; their report comes last.
fuzz="$here/build-fuzz"
mkdir -p "$fuzz"
(
  CXX=clang++ cmake -S "$here" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_FUZZ=ON -DQM_WERROR=ON \
    -DQM_BUILD_TESTS=OFF -DQM_FUZZ_SECONDS="${QM_FUZZ_SECONDS:-60}" >/dev/null
  cmake --build "$fuzz" --target fuzz
  cd "$fuzz" && ctest --output-on-failure -j "$(nproc)"
) >"$fuzz/fuzzing.log" 2>&1 &
fuzzing=$!

# The same, with the portable paths alone: only the counter's and the reader's tests,
# which are all the code those paths change.
portable="$here/build-portable"
mkdir -p "$portable"
(
  cmake -S "$here" -B "$portable" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_WERROR=ON \
    -DQM_BUILD_TESTS=ON -DQM_PORTABLE=ON >/dev/null
  cmake --build "$portable" --target test_counter test_core scc resources
  cd "$portable" && ctest --output-on-failure -j "$(nproc)" -R '^test_(counter|core)($|_)'
) >"$portable/portable.log" 2>&1 &
portabled=$!

suites=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)") || suites=$?
fuzzed=0
wait "$fuzzing" || fuzzed=$?
cat "$fuzz/fuzzing.log"
ported=0
wait "$portabled" || ported=$?
cat "$portable/portable.log"
formatted=0
"$here/scripts/check-format.sh" || formatted=$?
[ "$suites" -eq 0 ] && [ "$fuzzed" -eq 0 ] && [ "$ported" -eq 0 ] && [ "$formatted" -eq 0 ]

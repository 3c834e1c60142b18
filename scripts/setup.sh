#!/usr/bin/env bash
# Installs the Debian packages Quillmarrow needs for the purposes named, each purpose's
# packages listed in its own file, scripts/packages/<purpose> (names apart by spaces or
# lines, "#" starting a comment):
#   build     compile the application, its counter and the chart library
#   run       run the application from a build folder (scripts/run.sh)
#   package   make the Debian packages (scripts/package.sh)
#   test      build and run every test, the fuzz targets and the format check (scripts/test.sh)
#   bench     build and run the benchmarks (bench/)
# Each script names what it needs; with no purpose named, build alone.
#   scripts/setup.sh [purpose ...]
# Safe to run again: apt skips what is already there.
set -euo pipefail
lists=$(cd "$(dirname "$0")" && pwd)/packages

[ $# -gt 0 ] || set -- build
packages=()
for purpose in "$@"; do
  if [ ! -f "$lists/$purpose" ]; then
    echo "setup: no purpose '$purpose' (scripts/packages/ has: $(ls "$lists" | tr '\n' ' '))" >&2
    exit 2
  fi
  read -r -a listed <<<"$(sed 's/#.*//' "$lists/$purpose" | tr '\n' ' ')"
  packages+=("${listed[@]}")
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

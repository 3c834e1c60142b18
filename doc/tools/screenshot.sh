#!/usr/bin/env bash
# Takes the README's picture of the window, doc/images/window.png: the built
# application under an X server of its own (Xvfb), counting this source tree
# (or the folders given), its pie chart grown in.
#   doc/tools/screenshot.sh [build folder [folder ...]]   (default: build, this tree)
# Needs xwd, xdpyinfo, xdotool and netpbm beside Xvfb: apt install x11-apps x11-utils xdotool netpbm
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$here/build"}
shift || true
[ $# -gt 0 ] || set -- "$here"
work=$(mktemp -d)
server=""
app=""
cleanup() {
  for pid in $app $server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# A screen whose nine tenths hold the window's first size (1000 x 700).
display=97
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1200x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

QUILLMARROW_TEST_REPORT=1 QUILLMARROW_INSTANCE_KEY="screenshot-$$" LC_ALL=C.UTF-8 \
  "$build/bin/quillmarrow" "$@" >"$work/app.log" 2>&1 &
app=$!
for _ in $(seq 600); do grep -q '^listed: ' "$work/app.log" && break; sleep 0.1; done
grep -q '^listed: ' "$work/app.log" || { cat "$work/app.log" >&2; echo "screenshot: no folder was counted" >&2; exit 1; }
sleep 3 # the pie grows in
window=$(xdotool search --onlyvisible --class quillmarrow | head -n 1)
xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng -compression 9 >"$here/doc/images/window.png"
echo "screenshot: doc/images/window.png ($(wc -c <"$here/doc/images/window.png") bytes)"

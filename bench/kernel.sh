#!/usr/bin/env bash
# Times the bundled line counter side by side with a floor and with ripgrep, in one run, on
# the Linux kernel sources and on a few huge files, and measures its peak memory on many
# tiny files and on four kernels; prints the table of the counter's figures as markdown.
# The floor (bench/walk_floor.cpp) walks the tree on every core with openat (a folder a
# thread), reads every file once and counts its newlines: what any counter has to do at
# least. ripgrep (Debian's ripgrep) counts the lines of every file with `rg -c ''`. Then
# cloc once on the kernel, and the C and header totals compared with cloc's. Not part of
# CI: it installs packages with apt, unpacks about 1.5 GB and makes about 8 GB of files.
#
#   bench/kernel.sh [runs]        (default 7 runs per command, warm cache; medians)
#
# BENCH_DIR (default /tmp/quillmarrow-bench) holds the unpacked tree and the made ones,
# built once: huge4 (four files of about 126 MB of the kernel's C in one folder), huge1
# (one file of about 2 GB, those four four times over), tiny (200,000 files of one line in
# 200 folders) and kernels (four copies of the kernel tree). KERNEL_CLOC=0 leaves out cloc;
# KERNEL_CASES picks the cases (default "kernel huge4 huge1 tiny kernels"); SCC_BEFORE, the
# path of another build of the counter (the one before a change), adds it to the rounds.
# The runs go round (counter, floor, ripgrep, counter, floor ...) so that all three see the
# same machine; the ratios are taken round by round. Take the figures on a quiet machine.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
cases=${KERNEL_CASES:-kernel huge4 huge1 tiny kernels}
. "$here/bench/kernel-tree.sh"
kernel_tree cloc time ripgrep
bench_build scc walk_floor
scc="$build/libexec/quillmarrow/scc"
floor="$build/bin/walk_floor"

out="$work/out"
mkdir -p "$out"

# The made trees, each once.
make_trees() {
  local t
  if [ ! -f "$work/huge4/.done" ]; then
    rm -rf "$work/huge4" && mkdir -p "$work/huge4"
    (cd "$tree" && find . -name '*.c' -type f | LC_ALL=C sort) > "$work/c-files"
    python3 - "$tree" "$work/c-files" "$work/huge4" <<'PY'
import sys
tree, listing, into = sys.argv[1:]
files = [l.strip() for l in open(listing)]
k = 0
for n in range(4):
    with open(f"{into}/part{n}.c", "wb") as out:
        size = 0
        while size < 126_000_000:
            data = open(f"{tree}/{files[k]}", "rb").read()
            k = (k + 1) % len(files)
            out.write(data)
            size += len(data)
PY
    touch "$work/huge4/.done"
  fi
  if [ ! -f "$work/huge1/.done" ]; then
    rm -rf "$work/huge1" && mkdir -p "$work/huge1"
    for t in 1 2 3 4; do cat "$work"/huge4/part*.c; done > "$work/huge1/all.c"
    touch "$work/huge1/.done"
  fi
  if [ ! -f "$work/tiny/.done" ]; then
    rm -rf "$work/tiny"
    python3 - "$work/tiny" <<'PY'
import os, sys
for d in range(200):
    folder = f"{sys.argv[1]}/d{d:03}"
    os.makedirs(folder)
    for f in range(1000):
        with open(f"{folder}/file{f:04}.c", "w") as out:
            out.write("int x;\n")
PY
    touch "$work/tiny/.done"
  fi
  if [ ! -f "$work/kernels/.done" ]; then
    rm -rf "$work/kernels" && mkdir -p "$work/kernels"
    for t in 1 2 3 4; do cp -r "$tree" "$work/kernels/k$t"; done
    touch "$work/kernels/.done"
  fi
}
make_trees

count_scc() { "$scc" --by-file --format json --sort code . > /dev/null; }
count_floor() { "$floor" . > /dev/null; }
count_rg() { rg -c '' . > /dev/null || [ $? -eq 1 ]; }
count_before() { "$SCC_BEFORE" --by-file --format json --sort code . > /dev/null; }
export -f count_scc count_floor count_rg count_before
export scc floor SCC_BEFORE

# One line per run: wall seconds, user seconds, system seconds, peak KiB (of one process).
measure() { /usr/bin/time -f "%e %U %S %M" bash -c "$1" 2>&1 >/dev/null | tail -1; }

dir_of() {
  case $1 in
  kernel) echo "$tree" ;;
  *) echo "$work/$1" ;;
  esac
}

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(free -g | awk '/Mem:/ {print $2}') GiB"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for c in $cases; do
  (
    cd "$(dir_of "$c")"
    count_scc
    count_floor
    count_rg
    : > "$out/runs-$c"
    for _ in $(seq "$runs"); do
      before=""
      [ -n "${SCC_BEFORE:-}" ] && before=$(measure count_before)
      echo "$(measure count_scc) $(measure count_floor) $(measure count_rg) $before" >> "$out/runs-$c"
    done
  )
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$out" "$runs" $cases <<'PY'
import statistics, sys
out, runs, cases = sys.argv[1], sys.argv[2], sys.argv[3:]
med = statistics.median
titles = {
    "kernel": "Linux 6.1 sources (78,597 files, 1.31 GB)",
    "huge4": "one folder of four files of 126 MB",
    "huge1": "one folder of one file of 2 GB",
    "tiny": "200,000 files of one line in 200 folders",
    "kernels": "four copies of the kernel sources",
}
names = ["scc", "floor", "rg", "scc before"]
print(f"\nmedians of {runs} rounds; ratios taken round by round\n")
print("| tree | command | wall | user | system | peak memory | wall / floor | wall / rg | peak / rg |")
print("|---|---|---|---|---|---|---|---|---|")
for c in cases:
    rows = [list(map(float, line.split())) for line in open(f"{out}/runs-{c}")]
    for k, name in enumerate(names[: len(rows[0]) // 4]):
        wall, user, system, peak = (med([r[4 * k + i] for r in rows]) for i in range(4))
        ratios = ""
        if name == "scc":
            ratios = (f"{med([r[0] / r[4] for r in rows]):.2f} | {med([r[0] / r[8] for r in rows]):.2f} | "
                      f"{med([r[3] / r[11] for r in rows]):.2f}")
        elif name == "scc before":
            ratios = (f"{med([r[12] / r[4] for r in rows]):.2f} | {med([r[12] / r[8] for r in rows]):.2f} | "
                      f"{med([r[15] / r[11] for r in rows]):.2f}")
        else:
            ratios = " | | "
        print(f"| {titles.get(c, c) if k == 0 else ''} | {name} | {wall:.3f} s | {user:.2f} s | {system:.2f} s | "
              f"{peak / 1024:.1f} MiB | {ratios} |")
if all(len(open(f"{out}/runs-{c}").readline().split()) == 16 for c in cases):
    print("\n| tree | scc / scc before: wall | processor time | peak memory |")
    print("|---|---|---|---|")
    for c in cases:
        rows = [list(map(float, line.split())) for line in open(f"{out}/runs-{c}")]
        print(f"| {titles.get(c, c)} | {med([r[0] / r[12] for r in rows]):.2f} | "
              f"{med([(r[1] + r[2]) / (r[13] + r[14]) for r in rows]):.2f} | {med([r[3] / r[15] for r in rows]):.2f} |")
PY
[ "${KERNEL_CLOC:-1}" = 0 ] && exit 0
cd "$tree"

start=$(date +%s%N)
cloc --json --quiet . > "$out/cloc.json"
end=$(date +%s%N)
echo "cloc (one run): $(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", (e - s) / 1e9 }')s"

# cloc counts one file of each set of identical files: compare with the same rule.
"$scc" --format json --no-duplicates . > "$out/scc-unique.json"

python3 - "$out/scc-unique.json" "$out/cloc.json" <<'PY'
import json, sys
ours = {l["Name"]: l for l in json.load(open(sys.argv[1], encoding="utf-8", errors="surrogateescape"))}
cloc = json.load(open(sys.argv[2]))
def row(label, mine, theirs):
    print(f"{label:<34} {'files':>8} {'code':>10} {'comment':>10} {'blank':>10}")
    print(f"{'  scc':<34} {mine[0]:>8} {mine[1]:>10} {mine[2]:>10} {mine[3]:>10}")
    print(f"{'  cloc':<34} {theirs[0]:>8} {theirs[1]:>10} {theirs[2]:>10} {theirs[3]:>10}")
    diff = [f"{(m - t) * 100.0 / t:+.3f}%" if t else "-" for m, t in zip(mine, theirs)]
    print(f"{'  difference':<34} {diff[0]:>8} {diff[1]:>10} {diff[2]:>10} {diff[3]:>10}")
def mine(*names):
    ls = [ours[n] for n in names if n in ours]
    return [sum(l[k] for l in ls) for k in ("Count", "Code", "Comment", "Blank")]
def theirs(name):
    c = cloc.get(name, {})
    return [c.get(k, 0) for k in ("nFiles", "code", "comment", "blank")]
row("C", mine("C"), theirs("C"))
row("C Header + C++ Header", mine("C Header", "C++ Header"), theirs("C/C++ Header"))
PY

#!/usr/bin/env bash
# Measures a tolerance run against the same decks run one after another by single nec2c
# processes: 100 builds of a 30-director 432 MHz design (and the design itself), side by side,
# several rounds in turn. Prints both times and their ratio; the goal is a ratio of at most 0.55
# on a 2-core machine. It measures only: it never fails on the figure.
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${BEAMSMITH_CLI:-build/bin/beamsmith-cli}"
rounds="${1:-3}"
if ! command -v nec2c >/dev/null; then
  echo "nec2c is not installed (Debian package nec2c)" >&2
  exit 1
fi
[ -x "$cli" ] || cmake --build build --target beamsmith-cli
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run=(tolerance --freq 432 --directors 30 --builds 100 --seed 1 --no-table)

"$cli" "${run[@]}" --write-decks "$work/decks"
decks="$(ls "$work/decks" | wc -l)"

one_by_one() { for deck in "$work"/decks/*.nec; do nec2c -i"$deck" -o"$work/single.out"; done; }
seconds() {
  local TIMEFORMAT='%R'
  { time "$@" >/dev/null; } 2>&1
}
median() { tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

single=()
batch=()
for ((i = 1; i <= rounds; i++)); do
  s="$(seconds one_by_one)"
  b="$(seconds "$cli" "${run[@]}" --csv)"
  single+=("$s")
  batch+=("$b")
  echo "round $i: $decks decks one after another ${s} s, beamsmith-cli tolerance ${b} s"
done

s="$(echo "${single[*]}" | median)"
b="$(echo "${batch[*]}" | median)"
echo "cores: $(nproc); load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "median: one after another $s s, tolerance run $b s, ratio $(awk -v b="$b" -v s="$s" 'BEGIN { printf "%.2f", b / s }') (goal <= 0.55)"

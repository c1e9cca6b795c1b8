#!/usr/bin/env bash
# Measures the runs of many decks against the same decks run one after another by single nec2c
# processes, side by side, several rounds in turn:
#   tolerance  100 builds of a 30-director 432 MHz design (and the design itself); goal 0.55
#   stack      the default distance sweep of a two-bay 432 MHz 17-director stack (11
#              distances, and the single antenna); the baseline is the 11 stack decks; goal 0.6
# Prints both times and their ratio for each. It measures only: it never fails on the figure.
# Usage: bench-batch.sh [rounds] [tolerance|stack|all]
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${BEAMSMITH_CLI:-build/bin/beamsmith-cli}"
rounds="${1:-3}"
which="${2:-all}"
if ! command -v nec2c >/dev/null; then
  echo "nec2c is not installed (Debian package nec2c)" >&2
  exit 1
fi
[ -x "$cli" ] || cmake --build build --target beamsmith-cli
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

seconds() {
  local TIMEFORMAT='%R'
  { time "$@" >/dev/null; } 2>&1
}
median() { tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
one_by_one() { for deck in "$@"; do nec2c -i"$deck" -o"$work/single.out"; done; }

# measure NAME GOAL GLOB ARGS...: the run of ARGS against the decks it writes that match GLOB.
measure() {
  local name="$1" goal="$2" glob="$3"
  shift 3
  rm -rf "$work/decks"
  "$cli" "$@" --write-decks "$work/decks"
  local decks=("$work"/decks/$glob)
  local single=() batch=() s b
  for ((i = 1; i <= rounds; i++)); do
    s="$(seconds one_by_one "${decks[@]}")"
    b="$(seconds "$cli" "$@" --csv)"
    single+=("$s")
    batch+=("$b")
    echo "$name round $i: ${#decks[@]} decks one after another ${s} s, beamsmith-cli ${b} s"
  done
  s="$(echo "${single[*]}" | median)"
  b="$(echo "${batch[*]}" | median)"
  echo "$name median: one after another $s s, run $b s, ratio $(awk -v b="$b" -v s="$s" 'BEGIN { printf "%.2f", b / s }') (goal <= $goal)"
}

echo "cores: $(nproc); load average: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ "$which" = all ] || [ "$which" = tolerance ]; then
  measure tolerance 0.55 '*.nec' tolerance --freq 432 --directors 30 --builds 100 --seed 1 --no-table
fi
if [ "$which" = all ] || [ "$which" = stack ]; then
  measure stack 0.6 'stack-*.nec' simulate --freq 432 --directors 17 --stack 2h --distance-sweep
fi

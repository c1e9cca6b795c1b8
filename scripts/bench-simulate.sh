#!/usr/bin/env bash
# Measures the simulation's parallel nec2c runs against the same work done one nec2c process
# after another, side by side, several rounds in turn, and prints both times and their ratio:
#   sweep      the default sweep (design frequency +-5 % in 41 steps, plus the two pattern cuts)
#              of a 30-director 432 MHz design, against one nec2c process running the same
#              sweep alone; goal 0.6
#   tolerance  100 builds of a 30-director 432 MHz design (and the design itself), against the
#              same 101 decks one after another; goal 0.55
#   stack      the default distance sweep of a two-bay 432 MHz 17-director stack (11 distances,
#              and the single antenna), against the 11 stack decks one after another; goal 0.6
# It measures only: it never fails on a figure. Usage: bench-simulate.sh [rounds] [which|all]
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

# Wall-clock and processor seconds (user + system, the child processes included) of a command.
measure() {
  local TIMEFORMAT='%R %U %S'
  { time "$@" >/dev/null; } 2>&1 | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }'
}
median() { tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
one_by_one() { for deck in "$work"/decks/*.nec; do nec2c -i"$deck" -o"$work/single.out"; done; }

# compare NAME GOAL ARGS...: beamsmith-cli ARGS --csv against the decks in $work/decks, one
# nec2c process after another.
compare() {
  local name="$1" goal="$2"
  shift 2
  local decks single=() parallel=() sw sc pw pc
  decks="$(ls "$work"/decks/*.nec | wc -l)"
  for ((i = 1; i <= rounds; i++)); do
    read -r sw sc < <(measure one_by_one)
    read -r pw pc < <(measure "$cli" "$@" --csv)
    single+=("$sw")
    parallel+=("$pw")
    echo "$name round $i: $decks decks one after another ${sw} s (cpu ${sc} s), beamsmith-cli ${pw} s (cpu ${pc} s)"
  done
  sw="$(echo "${single[*]}" | median)"
  pw="$(echo "${parallel[*]}" | median)"
  echo "$name median: one after another $sw s, parallel $pw s, ratio $(awk -v p="$pw" -v s="$sw" 'BEGIN { printf "%.2f", p / s }') (goal <= $goal)"
}

wanted() { [ "$which" = all ] || [ "$which" = "$1" ]; }
fresh_decks() { rm -rf "$work/decks" && mkdir -p "$work/decks"; }

echo "cores: $(nproc); load average: $(cut -d' ' -f1-3 /proc/loadavg)"
if wanted sweep; then
  fresh_decks
  "$cli" design --freq 432 --directors 30 --nec "$work/decks/design.nec" >/dev/null
  echo "segments per wire: $(awk '$1 == "GW" { printf "%s ", $3 }' "$work/decks/design.nec")"
  compare sweep 0.6 simulate --freq 432 --directors 30
fi
if wanted tolerance; then
  run=(tolerance --freq 432 --directors 30 --builds 100 --seed 1 --no-table)
  fresh_decks
  "$cli" "${run[@]}" --write-decks "$work/decks"
  compare tolerance 0.55 "${run[@]}"
fi
if wanted stack; then
  run=(simulate --freq 432 --directors 17 --stack 2h --distance-sweep)
  fresh_decks
  "$cli" "${run[@]}" --write-decks "$work/decks"
  rm "$work/decks/single.nec"
  compare stack 0.6 "${run[@]}"
fi

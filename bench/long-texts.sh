#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time and peak memory of the companion on very long box texts, beside a floor program
# (cat reading the same bytes). Each case is one batch line "SHAPE<TAB>T1<TAB>T2<TAB>T3<TAB>T4"
# whose first text is MEGABYTES long (command-line arguments cannot carry that much; a batch
# line holds at most 1 MiB, so 1 is the most that is answered as a case).
#
#   bash bench/long-texts.sh [COMPANION] [MEGABYTES]
#   (defaults: build/cli/ostrelix-table, 1)
#
# Prints per case: the answer's first fields, seconds (elapsed) and peak resident memory in
# MB (medians of RUNS runs, default 3), the time as a ratio against the floor's, and the
# peak memory per megabyte of text.
set -euo pipefail
cd "$(dirname "$0")/.."
companion=${1:-build/cli/ostrelix-table}
megabytes=${2:-1}
size=$((megabytes * 1000000))
runs=${RUNS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

digits() { yes 1234567890 | tr -d '\n' | head -c "$1" || true; }
zeros() { yes 0 | tr -d '\n' | head -c "$1" || true; }

# The cases: name and the first box text (the other boxes are 1, 1, 0 of shape 1).
make_case() {
  local name=$1
  case "$name" in
    fraction) { printf '0.'; digits "$size"; } ;;              # a number in range
    integer) digits "$size" ;;                                   # beyond every range: overflow
    zeros-then-digit) { printf '.'; zeros "$size"; printf '5e%d' "$size"; } ;;  # 0.5
    long-exponent) { printf '1e-'; zeros "$size"; printf '1'; } ;;             # 0.1
    not-a-number) { printf '0.'; digits "$size"; printf 'x'; } ;;               # the error
  esac
}

# "seconds kilobytes" of one run of a command reading $1 on standard input.
measure() {
  local input=$1
  shift
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" <"$input" >"$work/out" 2>/dev/null || true
  cat "$work/time"
}

median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

printf '%-18s %-24s %9s %9s %11s %11s\n' case answer seconds "peak MB" "x floor" "MB per MB"
for name in fraction integer zeros-then-digit long-exponent not-a-number; do
  { make_case "$name"; printf '\t1\t1\t0\n'; } | sed '1s/^/1\t/' >"$work/in"
  : >"$work/companion" && : >"$work/floor"
  for _ in $(seq $runs); do
    measure "$work/in" "$companion" --batch >>"$work/companion"
    answer=$(head -c 200 "$work/out" | cut -f1-2 | tr "\t\n" "  " | cut -c1-24)
    measure "$work/in" cat >>"$work/floor"
  done
  secs=$(cut -d' ' -f1 "$work/companion" | median)
  kb=$(cut -d' ' -f2 "$work/companion" | median)
  floor_secs=$(cut -d' ' -f1 "$work/floor" | median)
  awk -v n="$name" -v a="$answer" -v s="$secs" -v k="$kb" -v fs="$floor_secs" -v mb="$megabytes" \
    'BEGIN { if (fs < 0.01) fs = 0.01;
             printf "%-18s %-24s %9.2f %9.1f %11.1f %11.2f\n", n, a, s, k / 1024, s / fs, k / 1024 / mb }'
done

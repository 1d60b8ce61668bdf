#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Huge texts in the window: times and peak memory. Not a test: it prints figures to
# compare with the goals (error box within a second of Enter for a 10 MB paste, memory
# within a few times the text's size, no measurable processor time while idle).
#
#   tools/huge-texts.sh [BUILD_DIR]
#
# BUILD_DIR (default build) must hold a built ui/measure/ostrelix-huge-texts
# (cmake --build BUILD_DIR --target ostrelix-huge-texts). Sizes can be changed with
# PASTE_BYTES (default 10 MB), SAVED_BYTES (50 MB), IDLE_BYTES (1 MB) and IDLE_SECONDS
# (10); each case gets at most LIMIT_SECONDS (600). The window runs on Qt's offscreen
# platform in a scratch folder holding copies of INF/ and TANK_GP/, with shape 5 saved
# as the last shape.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
tool=$build/ui/measure/ostrelix-huge-texts
[[ -x $tool ]] || { echo "build it first: cmake --build $build --target ostrelix-huge-texts" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "GNU time is needed (package time)" >&2; exit 1; }

paste_bytes=${PASTE_BYTES:-10000000}
saved_bytes=${SAVED_BYTES:-50000000}
idle_bytes=${IDLE_BYTES:-1000000}
idle_seconds=${IDLE_SECONDS:-10}
limit=${LIMIT_SECONDS:-600}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$here/INF" "$here/TANK_GP" "$scratch/"
cd "$scratch"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '0\r\n5\r\n' > INF/INF.TXT
cp INF/TankData.txt tankdata.orig

# Runs one case, prints the tool's figures, the wall time and the peak memory.
run() {
    local name=$1
    shift
    echo "== $name"
    if ! /usr/bin/time -v -o time.txt timeout "$limit" "$tool" "$@" > out.txt 2> err.txt; then
        echo "(did not finish within $limit s or failed; stderr:)"
        tail -n 3 err.txt
    fi
    sed 's/^/   /' out.txt
    awk -F': ' '/Elapsed \(wall clock\)/ {print "   wall_clock " $2}
                /Maximum resident set size/ {printf "   peak_rss_mb %.0f\n", $2 / 1024}' time.txt
}

run "baseline: start-up only, no huge text" saved 0
run "paste of $paste_bytes bytes, then Enter" paste "$paste_bytes"

# Line 20 is shape 5's first box: digits ending in a letter.
{
    head -n 20 tankdata.orig
    head -c $((saved_bytes - 1)) /dev/zero | tr '\0' '7'
    printf 'x\r\n'
    tail -n +22 tankdata.orig
} > INF/TankData.txt
run "saved line of $saved_bytes bytes, start-up" saved "$saved_bytes"
cp tankdata.orig INF/TankData.txt

run "idle window, $idle_bytes bytes in the focused box" idle "$idle_bytes" "$idle_seconds"

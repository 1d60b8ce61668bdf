#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the desktop window from outside, against a floor program, and prints the
# figures with their ratios to the floor's:
#   Enter     X key event to the last paint of the chart area it caused
#             (goal: at most 1.3 times the floor's);
#   start-up  process start to the first painted window (goal: at most 1.25 times);
#   memory    peak resident size once the window has settled (goal: at most 1.1 times).
# The floor (ui/measure/ostrelix-floor) is a bare Qt Charts view with one 21-point line
# series and its legend, maximised, whose Enter replaces the points. The observer
# (ui/measure/ostrelix-observe) starts each program, watches the screen's drawing through
# the X DAMAGE extension and presses Enter through XTEST. Figures are medians over the
# runs (a run's Enter figure is the median of its presses); the two programs take turns,
# so that a busy machine slows both alike. Not a test: the machine is shared and noisy.
#
#   tools/measure-ui.sh [BUILD_DIR] [RUNS] [PRESSES]
#
# BUILD_DIR (default build) must hold the program and the tools:
#   cmake --build BUILD_DIR --target ostrelix ostrelix-floor ostrelix-observe ostrelix-measure
# (the observer needs libxdamage-dev and libxtst-dev). The programs run on a private X
# server (Xvfb, 1600x900) with a window manager (openbox), in a scratch folder holding
# copies of INF/ and TANK_GP/, with the last shape 5 in English. With
# OSTRELIX_MEASURE_LANGUAGE=1 the window starts in Chinese instead, and the floor's title
# shows the window's Chinese caption, so that both load a Chinese font.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-9}
presses=${3:-20}
program=$build/ui/ostrelix
floor=$build/ui/measure/ostrelix-floor
observe=$build/ui/measure/ostrelix-observe
for tool in "$program" "$floor" "$observe"; do
    [[ -x $tool ]] || {
        echo "build it first: cmake --build $build --target ostrelix ostrelix-floor ostrelix-observe" >&2
        exit 1
    }
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed (package xvfb)" >&2; exit 1; }
command -v openbox >/dev/null || { echo "a window manager is needed (package openbox)" >&2; exit 1; }

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# A display number nobody uses.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$display"
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

cp -r "$here/INF" "$here/TANK_GP" "$scratch/"
cd "$scratch"
printf '%s\r\n%s\r\n' "${OSTRELIX_MEASURE_LANGUAGE:-0}" 5 > INF/INF.TXT
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Inside the chart of both programs when maximised: away from the window's menu, the
# input panel, the title, the legend and the foot.
area=420,160,1100,500

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

floor_arguments=()
if [[ ${OSTRELIX_MEASURE_LANGUAGE:-0} == 1 ]]; then floor_arguments=(--title=Kestrom科技股份有限公司); fi

# One run of one program: "startup_ms peak_kb enter_ms" on stdout.
observe_once() {
    local out
    out=$("$observe" --presses="$presses" --area="$area" -- "$@" 2>/dev/null) || return 1
    local startup peak enter
    startup=$(awk '/^startup_ms/ {print $2}' <<<"$out")
    peak=$(awk '/^peak_kb/ {print $2}' <<<"$out")
    enter=$(awk '/^enter_ms/ {for (i = 2; i <= NF; i++) if ($i != "-") print $i}' <<<"$out" | median)
    echo "$startup $peak $enter"
}

# One run of each to warm the file cache (fonts, Qt plugins), then the timed runs.
observe_once "$floor" "${floor_arguments[@]}" >/dev/null
observe_once "$program" >/dev/null
: >"$scratch/floor.txt"
: >"$scratch/program.txt"
for run in $(seq "$runs"); do
    if ((run % 2)); then order=(floor program); else order=(program floor); fi
    for who in "${order[@]}"; do
        if [[ $who == floor ]]; then
            observe_once "$floor" "${floor_arguments[@]}" >>"$scratch/floor.txt"
        else
            observe_once "$program" >>"$scratch/program.txt"
        fi
    done
done

column_median() { awk -v c="$2" '{print $c}' "$1" | median; }
report() {
    local name=$1 column=$2 unit=$3 goal=$4
    local f p
    f=$(column_median "$scratch/floor.txt" "$column")
    p=$(column_median "$scratch/program.txt" "$column")
    awk -v n="$name" -v f="$f" -v p="$p" -v u="$unit" -v g="$goal" 'BEGIN {
        r = p / f
        printf "%-9s program %9.1f %s   floor %9.1f %s   ratio %.2f (goal <= %.2f: %s)\n",
               n, p, u, f, u, r, g, (r <= g ? "met" : "MISSED")
    }'
}
echo "Medians over $runs runs of each program, $presses Enter presses a run (1600x900, openbox):"
report "Enter" 3 ms 1.30
report "start-up" 1 ms 1.25
report "memory" 2 kB 1.10
echo "Every run (start-up ms, peak kB, median Enter ms):"
paste -d' ' <(sed 's/^/floor /' "$scratch/floor.txt") <(sed 's/^/| program /' "$scratch/program.txt")

# The same window timed from inside, where it is built (ui/measure/ostrelix-measure):
# its first paint after the process start, and OK to the chart's repaint.
inside=$build/ui/measure/ostrelix-measure
if [[ -x $inside ]]; then
    launched=$(date +%s%N)
    echo "From inside the program (one run):" $("$inside" --launched-ns="$launched" --repeats=50 | tr '\n' ' ')
fi

#!/bin/sh
# Start-up benchmark: how long the game takes from exec to its first painted
# window, against a bare Qt window of the same size, both measured in the
# same run under one virtual X server. Also the game's resident memory after
# start-up and its CPU use while it sits idle, and, under a window manager,
# how long a winning turn of level 1 takes to show the new-score dialog.
#
#   bench/run-bench.sh BUILD_DIR   (run by `make bench`)
#
# Each program is started RUNS times, taking turns so that a change in the
# machine's load hits both alike, after one untimed start of each that warms
# the file cache. first_paint (bench/first_paint.cpp) watches from outside,
# through the X server, so the programs run exactly as players start them.
set -e

BUILD=$(cd "${1:?usage: run-bench.sh BUILD_DIR}" && pwd)
RUNS=${RUNS:-5}
FIRST_PAINT="$BUILD/bench/first_paint"
DIALOG_PAINT="$BUILD/bench/dialog_paint"
BARE="$BUILD/bench/bare_window"
GAME="$BUILD/tumbrix"

if [ -z "$TUMBRIX_BENCH_IN_X" ]; then
    # A virtual X server of our own, on a free display; then again inside it.
    export TUMBRIX_BENCH_IN_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# Qt asks for a runtime folder of its own; give it one, quietly.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
# The game keeps its score file in the working folder: run it in a
# scratch one, so the bench never leaves a file in the project.
WORK=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$WORK"' EXIT
cd "$WORK"

# Milliseconds from exec to the first painted window of program $1.
ms() {
    out=$("$FIRST_PAINT" -- "$1") || exit 1
    echo "${out#paint_ms=}"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ms "$BARE" >/dev/null
ms "$GAME" >/dev/null
bare=""
game=""
i=0
while [ $i -lt "$RUNS" ]; do
    bare="$bare $(ms "$BARE")"
    game="$game $(ms "$GAME")"
    i=$((i + 1))
done
bare_median=$(echo $bare | tr ' ' '\n' | median)
game_median=$(echo $game | tr ' ' '\n' | median)

# Memory once the title has finished typing itself (about 7 s after the
# first paint), then CPU time over five idle seconds.
idle=$("$FIRST_PAINT" --settle 8 --idle 5 -- "$GAME") || exit 1
rss=$(echo "$idle" | sed -n 's/.*rss_kib=\([0-9]*\).*/\1/p')
cpu=$(echo "$idle" | sed -n 's/.*idle_cpu_percent=\([0-9.]*\).*/\1/p')

echo "Start-up to the first painted 800x600 window, median of $RUNS runs:"
echo "  bare Qt window: $bare_median ms   (runs:$bare)"
echo "  Tumbrix II:     $game_median ms   (runs:$game)"
awk -v g="$game_median" -v b="$bare_median" 'BEGIN { printf "  ratio:          %.2f (game / bare)\n", g / b }'
echo "Tumbrix II after start-up and the title animation:"
awk -v k="$rss" 'BEGIN { printf "  resident memory: %.1f MiB\n", k / 1024 }'
echo "  CPU while idle:  $cpu % of one core over 5 s"

# The winning turn, played by dialog_paint (bench/dialog_paint.cpp) under
# openbox, each game in a fresh working folder, so with no score to beat.
openbox --sm-disable >/dev/null 2>&1 &
WM=$!
trap 'kill "$WM" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR" "$WORK"' EXIT
sleep 1
dialog=""
mapped=""
welldone=""
i=0
while [ $i -lt "$RUNS" ]; do
    mkdir "$WORK/game$i"
    out=$(cd "$WORK/game$i" && "$DIALOG_PAINT" -- "$GAME") || exit 1
    dialog="$dialog $(echo "$out" | sed -n 's/.*dialog_ms=\([0-9.]*\).*/\1/p')"
    mapped="$mapped $(echo "$out" | sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p')"
    welldone="$welldone $(echo "$out" | sed -n 's/.*well_done_ms=\([0-9.]*\).*/\1/p')"
    i=$((i + 1))
done
echo "The winning turn of level 1, from the click, under openbox, median of $RUNS runs:"
echo "  click to painted dialog:        $(echo $dialog | tr ' ' '\n' | median) ms   (runs:$dialog)"
echo "  click to mapped dialog window:  $(echo $mapped | tr ' ' '\n' | median) ms   (runs:$mapped)"
echo "  click to \"Well done\" on screen: $(echo $welldone | tr ' ' '\n' | median) ms   (runs:$welldone)"

#!/bin/sh
# Runs PROGRAM under a virtual X server of its own with the openbox window
# manager, on the xcb platform. Exits 77 (skipped) only when no X server can
# be started here; a missing window manager or input tool is a failure.
#   run-window-tests.sh PROGRAM [ARGS...]
set -u
PROGRAM=${1:?usage: run-window-tests.sh PROGRAM [ARGS...]}
shift

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: the real-window tests need an X server, and Xvfb is not installed (scripts/setup-deps.sh installs it)."
    exit 77
fi
for tool in openbox xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "The real-window tests need $tool: run scripts/setup-deps.sh." >&2
        exit 1
    fi
done

WORK=$(mktemp -d)
XVFB=""
WM=""
cleanup() {
    [ -n "$WM" ] && kill "$WM" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

# A free display: the server writes the number it took.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
i=0
while [ ! -s "$WORK/display" ] && [ $i -lt 100 ]; do
    kill -0 "$XVFB" 2>/dev/null || break
    sleep 0.1
    i=$((i + 1))
done
if [ ! -s "$WORK/display" ]; then
    echo "SKIPPED: no X server could be started here (Xvfb said: $(tr '\n' ' ' <"$WORK/xvfb.log"))"
    exit 77
fi
DISPLAY=":$(head -n 1 "$WORK/display")"
export DISPLAY

openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM=$!
# The window manager is there once it has named its desktops.
i=0
until xdotool get_num_desktops >/dev/null 2>&1; do
    i=$((i + 1))
    if [ $i -ge 100 ] || ! kill -0 "$WM" 2>/dev/null; then
        echo "The window manager did not start: $(cat "$WORK/openbox.log")" >&2
        exit 1
    fi
    sleep 0.1
done

mkdir -m 700 "$WORK/runtime"
XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb "$PROGRAM" "$@"
status=$?
exit $status

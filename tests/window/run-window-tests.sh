#!/bin/sh
# Runs PROGRAM under a virtual X server of its own with a window manager,
# openbox unless --wm names another (metacity), on the xcb platform. Exits 77
# (skipped) only when no X server can be started here; a missing window
# manager or input tool is a failure.
#   run-window-tests.sh [--wm openbox|metacity] PROGRAM [ARGS...]
set -u
WM_NAME=openbox
if [ "${1:-}" = "--wm" ]; then
    WM_NAME=${2:?usage: run-window-tests.sh [--wm openbox|metacity] PROGRAM [ARGS...]}
    shift 2
fi
case "$WM_NAME" in
    openbox | metacity) ;;
    *) echo "run-window-tests.sh: no way known to start the window manager $WM_NAME" >&2; exit 1 ;;
esac
PROGRAM=${1:?usage: run-window-tests.sh [--wm openbox|metacity] PROGRAM [ARGS...]}
shift

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: the real-window tests need an X server, and Xvfb is not installed (scripts/setup-deps.sh installs it)."
    exit 77
fi
for tool in "$WM_NAME" xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "The real-window tests need $tool: run scripts/setup-deps.sh." >&2
        exit 1
    fi
done

WORK=$(mktemp -d)
XVFB=""
WM=""
stop_x() {
    [ -n "$WM" ] && kill "$WM" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
    wait 2>/dev/null
    WM=""
    XVFB=""
}
cleanup() {
    stop_x
    rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

# A server on a free display: the server writes the number it took.
start_server() {
    : >"$WORK/display"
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
}

# The window manager on that server; it is there once it has named its
# desktops. Fails when it ends or does not come up in ten seconds.
start_wm() {
    "$WM_NAME" --sm-disable >"$WORK/wm.log" 2>&1 &
    WM=$!
    i=0
    until xdotool get_num_desktops >/dev/null 2>&1; do
        i=$((i + 1))
        if [ $i -ge 100 ] || ! kill -0 "$WM" 2>/dev/null; then
            return 1
        fi
        sleep 0.1
    done
}

start_server
if ! start_wm; then
    # On a loaded machine, with other servers starting, the window manager
    # has been seen not to reach a server that had just said it was ready.
    # Once more with a fresh server; a second failure is a failure.
    said=$(tr '\n' ' ' <"$WORK/wm.log")
    echo "The window manager did not start on $DISPLAY (it said: ${said% }); starting a fresh X server once more." >&2
    stop_x
    start_server
    if ! start_wm; then
        echo "The window manager did not start: $(cat "$WORK/wm.log")" >&2
        exit 1
    fi
fi

mkdir -m 700 "$WORK/runtime"
XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb "$PROGRAM" "$@"
status=$?
exit $status

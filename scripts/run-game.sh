#!/bin/sh
# Starts the game, or says plainly why it cannot.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
    echo "Tumbrix II needs a graphical desktop, and none was found (DISPLAY is not set)." >&2
    echo "Start it from a desktop session, or under a virtual one: xvfb-run make run" >&2
    exit 1
fi
exec "$1"

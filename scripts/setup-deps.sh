#!/bin/sh
# Installs, with apt-get, whatever the build and the tests need and the
# machine lacks. Does nothing when everything is present.
#   setup-deps.sh         for building, running and testing the game
#   setup-deps.sh bench   also for the start-up benchmark (make bench)
set -e

PACKAGES="cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins \
libgtest-dev libxcb1-dev fonts-liberation2 xvfb xauth"
# The real-window tests: two window managers (openbox frames a window before
# it is mapped, metacity after), X input sent through the server, and the
# pointer's picture and the windows' properties read from it.
PACKAGES="$PACKAGES openbox metacity xdotool libx11-dev libxfixes-dev"
# The sound module plays through the sound server's own client library.
PACKAGES="$PACKAGES libpulse-dev"
# The sound tests play clips through a sound server of their own, with a
# sink that goes nowhere, and record what reaches it.
PACKAGES="$PACKAGES pulseaudio pulseaudio-utils"
# The benchmark watches windows being painted through the X server.
if [ "$1" = "bench" ]; then
    PACKAGES="$PACKAGES libxdamage-dev libxtst-dev"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
        echo "These packages are missing:$missing" >&2
        echo "Run 'make' as root, or install them first." >&2
        exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing

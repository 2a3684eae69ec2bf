#!/bin/sh
# The real-window runner when the window manager cannot reach the new X
# server: it says so and starts a fresh server once more; a window manager
# that fails on the second server too fails the run. Exits 77 (skipped) where
# the runner itself would skip.
#   run-window-tests-retry.sh RUNNER
set -u
RUNNER=${1:?usage: run-window-tests-retry.sh RUNNER}
command -v Xvfb >/dev/null 2>&1 || { echo "SKIPPED: no Xvfb"; exit 77; }
REAL=$(command -v openbox) || { echo "The test needs openbox: run scripts/setup-deps.sh." >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
mkdir "$WORK/bin"

# An openbox that fails as a real one does when the display cannot be
# reached, the first FAILS times it is started.
fake_openbox() {
    cat >"$WORK/bin/openbox" <<FAKE
#!/bin/sh
n=\$(cat "$WORK/starts" 2>/dev/null || echo 0)
echo \$((n + 1)) >"$WORK/starts"
if [ "\$n" -lt $1 ]; then
    echo "Openbox-Message: Failed to open the display from the DISPLAY environment variable." >&2
    exit 1
fi
exec "$REAL" "\$@"
FAKE
    chmod +x "$WORK/bin/openbox"
    rm -f "$WORK/starts"
}

failed=0
check() {
    if [ "$1" != "$2" ]; then
        echo "FAILED: $3: got $1, wanted $2" >&2
        failed=1
    fi
}

# Once: the second server takes the window manager, and the program runs on
# it with the window manager there.
fake_openbox 1
PATH="$WORK/bin:$PATH" "$RUNNER" sh -c 'xdotool get_num_desktops >/dev/null && echo "$DISPLAY" >"$1"' sh \
    "$WORK/ran" >"$WORK/out" 2>&1
status=$?
[ $status -eq 77 ] && { cat "$WORK/out"; exit 77; }
check "$status" 0 "a window manager that fails once"
check "$(cat "$WORK/starts")" 2 "window manager starts"
check "$([ -s "$WORK/ran" ] && echo ran || echo "did not run")" ran "the program"
grep -q "starting a fresh X server once more" "$WORK/out" || { echo "FAILED: the runner did not say so" >&2; failed=1; }

# Twice: the run fails, and the program never runs.
fake_openbox 2
rm -f "$WORK/ran"
PATH="$WORK/bin:$PATH" "$RUNNER" sh -c 'echo ran >"$1"' sh "$WORK/ran" >"$WORK/out" 2>&1
check "$?" 1 "a window manager that fails twice"
check "$(cat "$WORK/starts")" 2 "window manager starts"
check "$([ -e "$WORK/ran" ] && echo ran || echo "did not run")" "did not run" "the program"
grep -q "The window manager did not start: Openbox-Message" "$WORK/out" ||
    { echo "FAILED: the runner did not tell the window manager's words" >&2; failed=1; }

[ $failed -eq 0 ] || { echo "--- the runner said:" >&2; cat "$WORK/out" >&2; }
exit $failed

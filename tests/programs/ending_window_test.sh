#!/usr/bin/env bash
# Usage: ending_window_test.sh BUILD_FOLDER, under an X server.
# An installed game that meets a broken scene says so in a window of its own, and exits 1 once that is closed.
set -euo pipefail
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/installed" >/dev/null
# The title loads this scene once the maker's logo has been shown; a brace in it is never closed.
sed -i 's/Canvas: {}/Canvas: {/' "$work/installed/share/hollowkite/scenes/SplashScreen.yaml"

ALSOFT_DRIVERS=null "$work/installed/bin/hollowkite" --data-dir "$work/data" --size 640x360 2>"$work/log" &
pid=$!
# The box's title is UTF-8, which xdotool cannot search for.
box=
for _ in $(seq 240); do
    box=$(xwininfo -root -tree | awk '/"Hollowkite cannot go on"/ { print $1; exit }')
    [[ -z $box ]] || break
    kill -0 "$pid" || break
    sleep 0.5
done
[[ -n $box ]] || { cat "$work/log"; echo "no window told why the game ended" >&2; exit 1; }
xdotool windowfocus --sync "$box" key Return
timeout 60 tail --pid="$pid" --sleep-interval=0.1 -f /dev/null || { echo "the window did not close" >&2; exit 1; }
status=0
wait "$pid" || status=$?
cat "$work/log"
[[ $status == 1 && $(grep -cE 'scenes/SplashScreen.yaml:[0-9]+: ' "$work/log") == 1 ]]

#!/usr/bin/env bash
# Usage: ending_window_test.sh BUILD_FOLDER, under an X server.
# An installed game that meets a broken scene says so in a window of its own, and exits 1 once that is closed.
set -euo pipefail
source "$(dirname "$0")/ending_box.sh"
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/installed" >/dev/null
# The title loads this scene once the maker's logo has been shown; a brace in it is never closed.
sed -i 's/Canvas: {}/Canvas: {/' "$work/installed/share/hollowkite/scenes/SplashScreen.yaml"

ALSOFT_DRIVERS=null "$work/installed/bin/hollowkite" --data-dir "$work/data" --size 640x360 2>"$work/log" &
pid=$!
close_the_ending_box "Hollowkite cannot go on" "no window told why the game ended"
cat "$work/log"
[[ $status == 1 && $(grep -cE 'scenes/SplashScreen.yaml:[0-9]+: ' "$work/log") == 1 ]]

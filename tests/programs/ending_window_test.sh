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

# So does one started with options that it cannot use, before it opens any window of its own, and it names the option.
for options in "--size" "--size 12x" "--size 640x360 --size 800x600" "--colour" "--offline=maybe"; do
    # shellcheck disable=SC2086 # each is a command line of its own
    ALSOFT_DRIVERS=null "$work/installed/bin/hollowkite" $options 2>"$work/log" &
    pid=$!
    close_the_ending_box "Hollowkite cannot go on" "no window told what was wrong with: $options"
    name=${options%% *}
    [[ $status == 1 ]] && grep -q "^hollowkite: .*${name%%=*}" "$work/log" || { cat "$work/log"; exit 1; }
done
# Asking for the options is not a mistake.
"$work/installed/bin/hollowkite" --help | grep -q -- --data-dir

#!/usr/bin/env bash
# Usage: ending_notice_test.sh BUILD_FOLDER RECORDER, on a session bus and an X server whose fonts are only its own.
# An installed game that meets a broken scene, where the window that would say so finds no font to write with, says
# so in the desktop's notifications instead, and exits 1.
set -euo pipefail
source "$(dirname "$0")/notices.sh"
work=$(mktemp -d)
trap 'kill "${recorder:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/installed" >/dev/null
# The title loads this scene once the maker's logo has been shown; a field in it is unknown, and its name would be
# markup to the desktop.
sed -i 's/Canvas: {}/Canvas: {"<R\&D>": 1}/' "$work/installed/share/hollowkite/scenes/SplashScreen.yaml"
record_the_notices "$2"

status=0
ALSOFT_DRIVERS=null timeout 120 "$work/installed/bin/hollowkite" --data-dir "$work/data" --size 640x360 \
    2>"$work/log" || status=$?
cat "$work/log" "$work/notices"
[[ $status == 1 ]] && grep -q "warning: The message cannot be shown in a window" "$work/log" &&
    grep "'Hollowkite cannot go on'" "$work/notices" |
    grep -qE 'scenes/SplashScreen.yaml:[0-9]+: unknown field &quot;&lt;R&amp;D&gt;&quot;'

#!/usr/bin/env bash
# Usage: lost_display_test.sh GAME RECORDER, on a session bus.
# A game whose X server goes away while it runs ends as it does for any other failure: it saves and closes the
# profile, says why on its log and in the desktop's notifications, and exits 1.
set -euo pipefail
game=$1
source "$(dirname "$0")/notices.sh"
work=$(mktemp -d)
trap 'kill "${pid:-}" "${server:-}" "${recorder:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

record_the_notices "$2"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x720x24 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
export DISPLAY=:$(<"$work/display")

ALSOFT_DRIVERS=null "$game" --data-dir "$work/data" --size 640x360 2>"$work/log" &
pid=$!
timeout 120 xdotool search --sync --onlyvisible --name Hollowkite >/dev/null
sleep 2
kill "$server"
timeout 60 tail --pid="$pid" --sleep-interval=0.1 -f /dev/null || { echo "the game did not end" >&2; exit 1; }
status=0
wait "$pid" || status=$?
cat "$work/log" "$work/notices"
# The profile's journal goes only once the game has closed it, after its last save.
[[ $status == 1 && ! -e $work/data/profile.db-wal && -s $work/data/profile.db ]] &&
    grep -q '^hollowkite: The game lost its display' "$work/log" &&
    grep "'Hollowkite cannot go on'" "$work/notices" | grep -q 'The game lost its display'

#!/usr/bin/env bash
# Usage: lost_save_window_test.sh BUILD_FOLDER, under an X server.
# An installed game whose disk fills while it runs says, as the player leaves, that the latest progress is lost, and
# exits 1 once the window is closed.
set -euo pipefail
source "$(dirname "$0")/ending_box.sh"
work=$(mktemp -d)
trap 'kill "${pid:-}" "${reader:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/installed" >/dev/null
# The log goes through a pipe: a file of this process could not grow either.
mkfifo "$work/pipe"
cat "$work/pipe" >"$work/log" &
reader=$!
# An ignored SIGXFSZ is kept across exec, so a file that may not grow fails its writes as on a full disk.
(
    trap '' XFSZ
    exec env ALSOFT_DRIVERS=null "$work/installed/bin/hollowkite" --data-dir "$work/data" --size 640x360
) 2>"$work/pipe" &
pid=$!
for _ in $(seq 240); do
    [[ -s $work/data/profile.db ]] && break
    sleep 0.5
done
sleep 2
prlimit --pid "$pid" --fsize=0:unlimited
# The game writes at least once a minute; the write that fails stays to be tried again at the end.
for _ in $(seq 180); do
    grep -q 'Progress cannot be saved' "$work/log" && break
    sleep 0.5
done
grep -q 'Progress cannot be saved' "$work/log" || { cat "$work/log"; echo "no write failed" >&2; exit 1; }
# The window's close, as the player leaves.
kill -TERM "$pid"
close_the_ending_box "Hollowkite met a problem as it closed" "no window told that the progress is lost"
wait "$reader" || true
cat "$work/log"
[[ $status == 1 && $(grep -c 'hollowkite: Your latest progress could not be saved' "$work/log") == 1 ]]

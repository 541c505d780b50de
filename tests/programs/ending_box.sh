# Sourced by the tests of the game's ending window, under an X server.

# Waits for the window titled $1 that game $pid shows as it ends, closes it as a player would, and waits for the game
# to exit; its status is then in $status. Says $2 and fails if no such window comes. The title may be UTF-8, which
# xdotool cannot search for, so the window is found by its name in the tree.
close_the_ending_box() {
    local box=
    for _ in $(seq 240); do
        box=$(xwininfo -root -tree | awk -v title="\"$1\"" 'index($0, title) { print $1; exit }')
        [[ -z $box ]] || break
        kill -0 "$pid" || break
        sleep 0.5
    done
    [[ -n $box ]] || { cat "$work/log"; echo "$2" >&2; exit 1; }
    xdotool windowfocus --sync "$box" key Return
    timeout 60 tail --pid="$pid" --sleep-interval=0.1 -f /dev/null || { echo "the window did not close" >&2; exit 1; }
    status=0
    wait "$pid" || status=$?
}

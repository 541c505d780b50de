# Sourced by the tests of what the game tells the desktop's notifications, on a session bus of their own.

# Serves the notifications with the recorder $1, which writes each notice that it is given in $work/notices, and waits
# until it serves.
record_the_notices() {
    "$1" >"$work/notices" &
    recorder=$!
    for _ in $(seq 100); do
        grep -qx ready "$work/notices" && return
        sleep 0.1
    done
    echo "the notification service did not start" >&2
    exit 1
}

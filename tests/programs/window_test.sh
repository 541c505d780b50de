#!/usr/bin/env bash
# Usage: window_test.sh GAME DRIVER, under an X server.
# Leaves the real game through its own exit dialog: Escape opens it, a hold does nothing, and the release clicks.
set -euo pipefail
game=$1 driver=$2
data=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

# A profile that starts in the menu, and where the dialog's button is.
steps=$(printf 'set %s 1\n' comicShown policyShown Tutorial_{Gauge,SmashPower,{First,Second}Upg_Description} \
    Tutorial_{{Bounce,Speed,Money}Upgrade,{First,Second,Special}Play,Select{Speed,MoneySpecial},SpecialView,PlayBooster} \
    Tutorial_{Notif_Booster_SmashReady,AddBoosterSmash,Booster_SmashBuy,Booster_ActivateSmash,Notif_Special_Upgrade})
answer=$(printf '%s\nwait 1\nback\nwait 1\nstate\n' "$steps" | "$driver" --data-dir "$data" --scene SceneUIGame | tail -n 1)
read -r x y < <(sed -E 's/.*"ExitYes","x":([0-9.]+),"y":([0-9.]+).*/\1 \2/' <<<"$answer" |
    awk '{ printf "%d %d\n", $1 * 640, $2 * 360 }')

ALSOFT_DRIVERS=null "$game" --data-dir "$data" --size 640x360 &
pid=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name Hollowkite | head -n 1)
xdotool windowfocus --sync "$window" mousemove --window "$window" "$x" "$y"

if "$driver" --data-dir "$data" </dev/null; then
    echo "a second copy opened the profile" >&2
    exit 1
fi

# The game is tried again and again until it has reached its menu, however slow the machine is.
for _ in $(seq 30); do
    xdotool key Escape sleep 1.5 mousedown 1 sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the game ended before the button was released" >&2
        exit 1
    fi
    xdotool mouseup 1
    if timeout 3 tail --pid="$pid" --sleep-interval=0.1 -f /dev/null; then
        wait "$pid"
        exit
    fi
done
echo "the game never left through its exit dialog" >&2
exit 1

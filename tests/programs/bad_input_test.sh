#!/usr/bin/env bash
# Usage: bad_input_test.sh GAME DRIVER
# A bad option, script line, setting or asset gives a message that says where it is, and a non-zero exit.
set -uo pipefail
game=$1 driver=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

refuses() { # message, script, command...
    local message=$1 script=$2 output
    shift 2
    if output=$("$@" <<<"$script" 2>&1) || [[ $output != *"$message"* ]]; then
        printf 'expected a refusal with "%s" from: %s\n%s\n' "$message" "$*" "$output"
        failures=$((failures + 1))
    fi
}

mkdir -p "$work/assets/scenes" "$work/settings"
printf 'nodes:\n  - {name: A, components: {Nonsense: {}}}\n' >"$work/assets/scenes/Broken.yaml"
printf '# a comment\nnonsense: [\n' >"$work/settings/settings.yaml"

refuses --size '' "$game" --data-dir "$work/data" --size 12x
refuses --colour '' "$game" --colour
refuses display '' env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" --data-dir "$work/data"
refuses --clock '' "$driver" --clock yesterday
refuses 'stdin:2: unknown command' $'get coins\njump' "$driver"
refuses 'stdin:1: expected SECONDS' 'wait soon' "$driver"
refuses 'stdin:1: VALUE is' 'set coins [1]' "$driver"
refuses 'stdin:1: expected RUNS, a whole number' 'campaign 0.5' "$driver"
refuses 'no finger could press' 'press Nothing' "$driver"
refuses 'scenes/Nowhere.yaml' 'wait 0' "$driver" --scene Nowhere
refuses 'scenes/Broken.yaml:2' 'wait 0' "$driver" --assets "$work/assets" --scene Broken
refuses 'settings.yaml:' 'wait 0' "$driver" --data-dir "$work/settings"
exit $((failures > 0))

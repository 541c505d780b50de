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
refuses 'The game could not open its window' '' env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" --data-dir "$work/data"
refuses --clock '' "$driver" --clock yesterday
refuses 'stdin:2: unknown command' $'get coins\njump' "$driver"
refuses 'stdin:1: expected SECONDS' 'wait soon' "$driver"
refuses 'stdin:1: VALUE is' 'set coins [1]' "$driver"
refuses 'stdin:1: expected RUNS, a whole number' 'campaign 0.5' "$driver"
refuses 'no finger could press' 'press Nothing' "$driver"
refuses 'scenes/Nowhere.yaml' 'wait 0' "$driver" --scene Nowhere
refuses 'scenes/Broken.yaml:2' 'wait 0' "$driver" --assets "$work/assets" --scene Broken
refuses 'settings.yaml:' 'wait 0' "$driver" --data-dir "$work/settings"

# A quote that is never closed would take the rest of the file with it.
mkdir -p "$work/quote"
printf '# a comment\nplayer_name: "Dovrik\nshare_link: nowhere\n' >"$work/quote/settings.yaml"
refuses 'settings.yaml:2: this quote is never closed' 'wait 0' "$driver" --data-dir "$work/quote"

# One damaged copy of a shipped asset of each kind, in a folder of its own: whenever the game meets it, the driver
# stops there with its file and line, and plays no further.
assets=$(dirname "$(readlink -f "$0")")/../../assets
damaged() { # kind, asset, sed script
    mkdir -p "$(dirname "$work/$1/$2")"
    sed "$3" "$assets/$2" >"$work/$1/$2"
}
damaged scene scenes/SplashScreen.yaml 's/Canvas: {}/Canvas: {/'
damaged template templates/screens/launch.yaml 's/^components:/components: {Nonsense: {}}\nmore:/'
damaged grid CSV/DVHData_FTUE_Match_1.csv 's/^maxSpeed,[0-9.]*,/maxSpeed,abc,/'
damaged catalogue CSV/DVH_DataEconomy.csv '2s/,[0-9]*,/,lots,/'
damaged rig rigs/aircraft/LightAircraft.yaml '3s/$/ [/'
damaged text text/english.yaml '3s/$/ [/'
damaged bank audio/bank.yaml 's/{play: launch\/go}/{play: [launch\/go}/'
damaged particles particles/coins.yaml 's/^from: .*/from: [/'
damaged names CSV/DVH_Names.csv '2,$d'
mkdir -p "$work/picture/rigs/aircraft"
head -c -30 "$assets/rigs/aircraft/LightAircraft.svg" >"$work/picture/rigs/aircraft/LightAircraft.svg"

first_error() { # kind, pattern of the message, script, driver options...
    local kind=$1 pattern=$2 script=$3 output
    shift 3
    output=$(LANG=en_US.UTF-8 "$driver" --assets "$work/$kind" "$@" <<<"$script"$'\nstate' 2>&1)
    local status=$?
    if ((status == 0)) || ! [[ $output =~ $pattern ]] || [[ $output == *'"scene":'* || $output == *fault:* ]]; then
        printf 'expected the %s to stop the driver with "%s", and no fault:\n%s\n' "$kind" "$pattern" "$output"
        failures=$((failures + 1))
    fi
}
line=':[0-9]+: '
first_error scene "scenes/SplashScreen.yaml$line" $'set comicShown 1\nwait 8'
first_error template "templates/screens/launch.yaml$line" 'wait 1' --scene MainScene
first_error grid "CSV/DVHData_FTUE_Match_1.csv$line"'row 1, column 1: \\"abc\\"' 'wait 1' --scene MainScene
first_error catalogue "CSV/DVH_DataEconomy.csv$line" 'wait 1' --scene SceneUIGame
first_error rig "rigs/aircraft/LightAircraft.yaml$line" 'wait 1' --scene MainScene
first_error text "text/english.yaml$line" 'wait 1' --scene SceneUIGame
first_error bank "audio/bank.yaml$line" 'wait 1' --scene SceneUIGame
first_error particles "particles/coins.yaml$line" 'play 20' --scene MainScene
first_error names 'CSV/DVH_Names.csv: there is no line' $'set GamesSessionsFullyCompleted 5\nset isEnableMultiplayer 1\nwait 1' \
    --scene MainScene
first_error picture 'rigs/aircraft/LightAircraft.svg: XML parse error: .* on line [0-9]+' "wait 1"$'\n'"shot $work/shot.png" \
    --scene MainScene

# A file that the install lacks, of one that the game asks for by a name of its own making: a copy of the driver in an
# installed tree plays on those assets.
installed=$work/installed/share/hollowkite
mkdir -p "$work/installed/bin" "$installed"
cp "$driver" "$work/installed/bin/"
cp -r "$assets/." "$installed"
missing() { # asset, script, driver options...
    local asset=$1 script=$2 output
    shift 2
    mv "$installed/$asset" "$work/aside"
    output=$("$work/installed/bin/$(basename "$driver")" "$@" <<<"$script"$'\nstate' 2>&1)
    local status=$?
    mv "$work/aside" "$installed/$asset"
    if ((status == 0)) || [[ $output != *"$asset: no such asset"* || $output == *'"scene":'* || $output == *fault:* ]]; then
        printf 'expected the missing %s to stop the driver, with no fault:\n%s\n' "$asset" "$output"
        failures=$((failures + 1))
    fi
}
missing templates/Levels_BG/BG_Spawners_Level_1.yaml 'wait 1' --scene MainScene
missing templates/Aircraft/LightAircraft.yaml 'wait 1' --scene MainScene
missing CSV/DVH_DataEconomy.csv 'wait 1' --scene SceneUIGame
missing CSV/DVH_Store.csv $'set comicShown 1\nset policyShown 1\nwait 1\npress Store\nwait 1' --scene SceneUIGame
exit $((failures > 0))

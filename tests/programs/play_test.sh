#!/usr/bin/env bash
# Usage: play_test.sh SOURCE_FOLDER
# ./play starts the game with its options, and --build-only stops it after the build wherever it stands.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the script, whose installing and building do nothing and whose game says how it was started.
mkdir -p "$work/tools" "$work/build/release"
cp "$1/play" "$work/play"
printf '#!/bin/sh\n' | tee "$work/tools/install-packages" >"$work/tools/build"
printf '#!/bin/sh\necho "started $*"\n' >"$work/build/release/hollowkite"
chmod +x "$work/tools/install-packages" "$work/tools/build" "$work/build/release/hollowkite"

[[ $("$work/play" --offline --size 800x600) == 'started --offline --size 800x600' ]]
for arguments in '--build-only' '--offline --build-only' '--size 800x600 --build-only --offline'; do
    # shellcheck disable=SC2086
    output=$("$work/play" $arguments)
    [[ -z $output ]] || { echo "./play $arguments started the game: $output" >&2; exit 1; }
done

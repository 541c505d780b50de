#!/usr/bin/env bash
# Usage: install_test.sh BUILD_FOLDER
# An installed game has its desktop entry and icon, and starts on its own assets wherever it has been moved.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
cd "$work"
test -s moved/share/applications/hollowkite.desktop
test -s moved/share/icons/hicolor/scalable/apps/hollowkite.svg

# From another folder, through a link, it plays its opening for a few seconds without a word on its log.
ln -s moved/bin/hollowkite link
status=0
output=$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 5 ./link --data-dir data 2>&1) || status=$?
echo "$output"
[[ $status == 124 && -z $output && -s data/profile.db ]]

# The first scene is the last thing that a start needs, and only the installed copy of it has this mistake.
echo 'nodes: [{name: A, components: {OnlyInstalled: {}}}]' >moved/share/hollowkite/scenes/Opening.yaml
status=0
output=$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 60 ./link --data-dir data 2>&1) || status=$?
echo "$output"
[[ $status == 1 && $output == *scenes/Opening.yaml:1*OnlyInstalled* ]]

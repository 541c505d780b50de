#!/bin/sh
# Measures the game as docs/performance.md describes: at 1280x720, drawn by Mesa's software OpenGL with no display,
# on eight cores, and installed under a throwaway prefix to weigh it.
#   tools/bench/game.sh [BUILD_DIR] [--repeat N]
set -eu
build=build/release
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
    build=$1
    shift
fi
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')," \
    "$(free -m | awk '/^Mem:/ {print $2}') MiB of memory"
echo "Load at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=offscreen taskset -c 0-7 "$build/game-benchmark" --installed "$prefix" "$@"
echo "Load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"

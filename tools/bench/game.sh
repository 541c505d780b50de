#!/bin/sh
# Measures the game as docs/performance.md describes: at 1280x720, drawn by Mesa's software OpenGL with no display,
# on eight cores, and installed under a throwaway prefix to weigh it.
#   tools/bench/game.sh [BUILD_DIR] [--repeat N]
# The cores are the first eight that this process may run on: 0-7, unless it was started under taskset or in a
# narrower cpuset. With fewer it stops, since every figure in docs/performance.md is for eight.
set -eu
build=build/release
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
    build=$1
    shift
fi

# What the affinity mask allows, as "count list-of-the-first-eight".
allowed=$(awk '/^Cpus_allowed_list:/ {
    spans = split($2, span, ",")
    for (i = 1; i <= spans; i++) {
        if (split(span[i], end, "-") == 1) end[2] = end[1]
        for (core = end[1] + 0; core <= end[2] + 0; core++)
            if (count++ < 8) first = first (count > 1 ? "," : "") core
    }
    print count, first
}' /proc/self/status)
count=${allowed%% *}
cores=${allowed#* }
if [ "$count" -lt 8 ]; then
    echo "tools/bench/game.sh needs eight cores, for its figures to compare with those of docs/performance.md," \
        "but this process may run on $count: $cores." >&2
    exit 1
fi

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

echo "Machine: $(nproc --all) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')," \
    "$(free -m | awk '/^Mem:/ {print $2}') MiB of memory"
echo "Benchmark on cores $cores"
echo "Load at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=offscreen taskset -c "$cores" "$build/game-benchmark" --installed "$prefix" "$@"
echo "Load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"

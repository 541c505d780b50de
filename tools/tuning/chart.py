"""Draws the progress curve of some campaigns as an SVG picture."""

from itertools import count, takewhile
from statistics import median

WIDTH, HEIGHT = 900, 480
LEFT, RIGHT, TOP, BOTTOM = 64, 880, 44, 430
WORLD_COLORS = ["#dff3d6", "#ffe9c9", "#dfeafc", "#e6e0f5", "#fbdfee"]
INK, LINE, BOSS = "#2b1d45", "#5b3fc4", "#e2344b"


def progress_chart(campaigns, world_ends):
    """`campaigns` holds a list of runs for each seed, and `world_ends` the distance at which each world ends."""
    most_runs = max(map(len, campaigns))

    def x(run):
        return round(LEFT + (RIGHT - LEFT) * run / (most_runs + 1), 1)

    def y(distance):
        return round(BOTTOM - (BOTTOM - TOP) * distance / (world_ends[-1] * 1.03), 1)

    def text(left, top, words, anchor="middle"):
        return f'<text x="{left}" y="{top}" text-anchor="{anchor}">{words}</text>'

    def curve(distances, style):
        points = " ".join(f"{x(run)},{y(distance)}" for run, distance in enumerate(distances, start=1))
        return f'<polyline points="{points}" fill="none" stroke="{LINE}" stroke-linejoin="round" {style}/>'

    shapes = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>']
    for world, (start, end, color) in enumerate(zip([0, *world_ends], world_ends, WORLD_COLORS), start=1):
        size = f'width="{RIGHT - LEFT}" height="{y(start) - y(end):.1f}"'
        shapes.append(f'<rect x="{LEFT}" y="{y(end)}" {size} fill="{color}"/>')
        shapes.append(text(RIGHT - 8, y(start) - 7, f"World {world}", "end"))
        shapes.append(text(LEFT - 8, y(end) + 5, end, "end"))
    shapes += [text(x(run), BOTTOM + 18, run) for run in takewhile(lambda run: run <= most_runs, count(10, 10))]
    shapes.append(text((LEFT + RIGHT) / 2, HEIGHT - 10, "Run"))
    title = f"Distance by run: {len(campaigns)} seeds and their median. A red dot is the boss's fall."
    shapes.append(text(LEFT, 26, title, "start"))

    distances = [[run["distance"] for run in runs] for runs in campaigns]
    shapes += [curve(each, 'stroke-opacity="0.18"') for each in distances]
    shapes.append(curve(map(median, zip(*distances)), 'stroke-width="3"'))
    shapes += [f'<circle cx="{x(len(each))}" cy="{y(each[-1])}" r="4" fill="{BOSS}"/>' for each in distances]

    frame = f'viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif" font-size="14" fill="{INK}"'
    return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" {frame}>', *shapes, "</svg>\n"])

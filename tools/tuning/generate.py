#!/usr/bin/env python3
"""Writes the tuning grids and the two catalogues under assets/CSV from the table in curves.py."""

import argparse
import sys
from pathlib import Path

import curves
import layout
from shapes import value_at

SHIPPED = Path(__file__).resolve().parents[2] / "assets" / "CSV"
MOST_LEVELS = max(levels for levels, _ in curves.UPGRADES.values())


def cell(value):
    return f"{round(value, 3) + 0:g}"


def grid_row(label, curve, upgrade):
    """A label, the base value, and the whole bonus over that base at each level of the upgrade."""
    base = value_at(curve, 0)
    if value_at(curve, 1) == base:
        return [label, cell(base)]
    if upgrade is None:
        sys.exit(f"{label} is tied to no upgrade, so it must be a plain number")
    levels = curves.UPGRADES[upgrade][0]
    return [label, cell(base)] + [cell(value_at(curve, level / levels) - base) for level in range(1, levels + 1)]


def section(rows, values, prefix=""):
    return [grid_row(prefix + name, values[name], upgrade) for name, upgrade in rows]


def changed(values, changes):
    if unknown := changes.keys() - values.keys():
        sys.exit(f"no such value: {', '.join(sorted(unknown))}")
    return values | changes


def run_grid(changes, mechanics):
    values = changed(curves.RUN, changes)

    def for_each_mechanic(rows):
        for name in mechanics:
            yield from section(rows, changed(values, curves.MECHANICS[name]), f"{name}: ")

    return [
        ["Value", "Base"] + [f"Level {level}" for level in range(1, MOST_LEVELS + 1)],
        *section(layout.HEAD, values),
        *for_each_mechanic(layout.LUCK),
        *section(layout.REWARDS_AND_PENALTIES, values),
        *for_each_mechanic(layout.COIN_MULTIPLIER),
        *section(layout.PORTALS_AND_SPECIALS, values),
    ]


def price(value):
    """Three significant digits, and a multiple of 5 since a level is paid in up to five parts."""
    return round(float(f"{value:.3g}") / 5) * 5


def economy():
    """Each upgrade's price at every level. The one at the top level is never charged."""
    rows = [["Upgrade", "Price at each level"]]
    for name, (levels, prices) in curves.UPGRADES.items():
        rows.append([name] + [price(prices.at(level / (levels - 1))) for level in range(levels + 1)])
    return rows


def catalogue_text(rows):
    """A catalogue has no empty line, not even after its last."""
    return "\n".join(",".join(map(str, row)) for row in rows)


def grid_text(rows):
    width = len(rows[0])
    return catalogue_text(row + [""] * (width - len(row)) for row in rows) + "\n"


def files():
    regular = ["Default", "StayInAir", "SkySurf"]
    yield "DVHData", grid_text(run_grid({}, regular))
    yield "DVHData_ChallengeMode", grid_text(run_grid(curves.CHALLENGE, regular))
    for number, changes in enumerate(curves.FIRST_RUNS, start=1):
        yield f"DVHData_FTUE_Match_{number}", grid_text(run_grid(changes, ["Default"]))
    yield "DVHEvent", grid_text([["Value", "Base"], *section(layout.EVENT, curves.EVENT)])
    yield "DVH_DataEconomy", catalogue_text(economy())
    yield "DVH_Store", catalogue_text([["Package", "Contents"], *([name, *row] for name, row in curves.STORE.items())])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=SHIPPED, help="the folder to write to")
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file is out of date")
    options = parser.parse_args()

    for name, text in files():
        path = options.out / f"{name}.csv"
        if not options.check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        elif not path.exists() or path.read_text() != text:
            sys.exit(f"{path} is out of date: run tools/tuning/generate.py")


if __name__ == "__main__":
    main()

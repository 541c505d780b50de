"""The shapes that a tuning value can take across the levels of its upgrade."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Line:
    """Goes from `first` at level 0 to `last` at the top level in equal steps."""

    first: float
    last: float

    def at(self, progress):
        return self.first + (self.last - self.first) * progress


@dataclass(frozen=True)
class Growth:
    """Goes from `first` at level 0 to `last` at the top level by the same factor at every level."""

    first: float
    last: float

    def at(self, progress):
        return self.first * (self.last / self.first) ** progress


class Through:
    """Passes through a value at each of a few levels, growing by a steady factor in between. The last is the top."""

    def __init__(self, values):
        self.points = [(level / max(values), value) for level, value in values.items()]

    def at(self, progress):
        stretches = list(zip(self.points, self.points[1:]))
        (start, first), (end, last) = next((each for each in stretches if progress <= each[1][0]), stretches[-1])
        return Growth(first, last).at((progress - start) / (end - start))


def value_at(curve, progress):
    """The value of a curve, or of a plain number, at `progress` from 0 (level 0) to 1 (the top level)."""
    return curve.at(progress) if isinstance(curve, (Line, Growth, Through)) else curve


def tightening(low, high, to):
    """A range whose two ends shrink to the fraction `to` of themselves at the top level."""
    return Line(low, low * to), Line(high, high * to)


def spacing(kind, first, gap, group=(0, 0), pause=(0, 0), height=None):
    """The rows that space one kind of enemy or candy; every argument is a (min, max) pair.

    `first` is the fraction of a world before the first one comes and `gap` the room between two, in world units.
    After each `group` of them comes one longer `pause`. Flying kinds come at `height` above their spawner.
    """
    ranges = {
        "firstEnemyDistance_{}": first,
        "gap_{}_X": gap,
        "delay_Enemies_{}": group,
        "delay_Distance_{}_x": pause,
    }
    if height:
        ranges["gap_{}_Y"] = height
    rows = {}
    for pattern, pair in ranges.items():
        rows |= between(f"{kind}.{pattern}", pair)
    return rows


def phases(*gaps):
    """The gaps between ground enemies from 25, 45, 60 and 80 % of a world on."""
    rows = {}
    for number, gap in enumerate(gaps, start=1):
        rows |= between(f"normalGroundLuck.rate_Phase_{number}_{{}}_X", gap)
    return rows


def between(pattern, pair):
    """The two rows of a range; `pattern` has {} where their names say Min and Max."""
    return {pattern.format("Min"): pair[0], pattern.format("Max"): pair[1]}


def minigame(name, speed, coins, alien_coins, alien_chance):
    """The rewards of a minigame. Its coins grow with every upgrade level bought, about as fast as the prices do."""
    return {
        f"{name}.final_ExtraSpeed": speed,
        f"{name}.sc_Obtained_BaseValue": coins,
        f"{name}.sc_Obtained_Exponent": 1.019,
        f"{name}.sc_Obtained_Multiplicator": 4,
        f"{name}.hc_Obtained": alien_coins,
        f"{name}.hc_Probability": alien_chance,
    }

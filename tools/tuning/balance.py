#!/usr/bin/env python3
"""Lets the fair player play whole campaigns, and checks that the game is as long, as fair and as hard as intended."""

import argparse
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from itertools import groupby, pairwise
from pathlib import Path
from statistics import mean, stdev

import curves
import trials
from chart import progress_chart
from driver import Game

ROOT = Path(__file__).resolve().parents[2]
MOST_RUNS = 160
YARDSTICK_RUNS = (10, 40, 60)
# A share of two means of long-tailed distances: fewer tries leave it ten points either way.
YARDSTICK_TRIES = 40
UPGRADE_TRIES = 5
LARGEST_INT = 2**31 - 1


@dataclass
class Campaign:
    seed: int
    runs: list = field(default_factory=list)
    # By run: a folder with the profile as it was before that run.
    profiles: dict = field(default_factory=dict)
    hits_traded: int = 0
    alien_coins_spent: int = 0
    videos_watched: int = 0

    def first_run_in(self, world):
        return next((number for number, run in enumerate(self.runs, start=1) if run["world"] >= world), MOST_RUNS + 1)

    def least_runs_between_worlds(self):
        return min(later - earlier - 1 for earlier, later in pairwise(map(self.first_run_in, range(2, 6))))

    def longest_drought(self):
        streaks = groupby(self.runs, lambda run: bool(run["bought"]))
        return max((len(list(runs)) for bought, runs in streaks if not bought), default=0)


# What is measured of each campaign, and its least and greatest allowed value.
TARGETS = [
    ("seconds of the first run", 25, 60, lambda c: c.runs[0]["seconds"]),
    ("seconds of the longest run", 0, 360, lambda c: max(run["seconds"] for run in c.runs)),
    ("first run in world 2", 5, 15, lambda c: c.first_run_in(2)),
    ("least runs between new worlds", 8, MOST_RUNS, Campaign.least_runs_between_worlds),
    ("run in which the boss falls", 60, MOST_RUNS, lambda c: c.first_run_in(6)),
    ("meetings with the boss", 2, 25, lambda c: sum(run["metBoss"] for run in c.runs)),
    ("hits traded with the boss", 0, 5, lambda c: c.hits_traded),
    ("runs in a row with nothing to buy", 0, 3, Campaign.longest_drought),
    ("minigames met", 5, 5, lambda c: len({name for run in c.runs for name in run["minigames"]})),
    ("hold mechanics met", 2, 2, lambda c: len({run["mechanic"] for run in c.runs} - {"Default"})),
    ("alien coins spent", 0, 0, lambda c: c.alien_coins_spent),
    ("videos watched", 0, 0, lambda c: c.videos_watched),
]


class Bench:
    """Plays the games, side by side, and prints each finding as it comes."""

    def __init__(self, command, pool, folder):
        self.command, self.pool, self.folder = command, pool, folder
        self.all_hold = True

    def report(self, holds, finding):
        self.all_hold &= holds
        print("ok  " if holds else "FAIL", finding, flush=True)

    def check(self, name, least, most, values):
        """Seconds are shown whole, but held to the bounds as measured."""
        shown = [round(value) if isinstance(value, float) else value for value in values]
        self.report(all(least <= value <= most for value in values), f"{name} ({least}..{most}): {shown}")

    def play_campaign(self, seed):
        campaign = Campaign(seed)
        with Game(self.command, seed) as game:
            for number in range(1, MOST_RUNS + 1):
                if number in YARDSTICK_RUNS:
                    campaign.profiles[number] = game.save_profile(self.folder / f"{seed}-{number}")
                health, alien_coins = game.get("BossHealth"), game.get("alienCoins") or 0
                campaign.runs.append(game.run())
                campaign.alien_coins_spent += max(alien_coins - (game.get("alienCoins") or 0), 0)
                if campaign.runs[-1]["bossDefeated"]:
                    campaign.hits_traded = 0 if health is None else 5 - health
                    break
            campaign.videos_watched = game.get("UA_VideoRewardCounter") or 0
        return campaign

    def sample(self, campaign, run, tries, measure, stored=None):
        """Measures a few games of other seeds, each from the profile that the campaign had before that run."""

        def once(attempt):
            with Game(self.command, campaign.seed * 100 + attempt, campaign.profiles[run]) as game:
                game.set(stored or {})
                return measure(game)

        return [once(attempt) for attempt in range(tries)]

    def check_skill(self, campaigns, run):
        def distance(campaign, command):
            def measure(game):
                game.do(command)
                return game.do("state")["distance"]

            return mean(self.sample(campaign, run, YARDSTICK_TRIES, measure))

        shares = self.pool.map(lambda c: round(100 * distance(c, "coast") / distance(c, "play")), campaigns)
        self.check(f"per cent of the distance by launching only, run {run}", 0, 59, list(shares))

    def check_upgrade(self, campaigns, upgrade):
        """A difference counts when it is more than twice its standard error."""
        name, measure = trials.MEASURES[upgrade]

        def at(level):
            stored = trials.setting(upgrade, level)
            samples = self.pool.map(lambda c: self.sample(c, YARDSTICK_RUNS[-1], UPGRADE_TRIES, measure, stored), campaigns)
            return [value for values in samples for value in values]

        lowest, highest = at(0), at(trials.top_level(upgrade))
        gains = [high - low for low, high in zip(lowest, highest)]
        error = stdev(gains) / len(gains) ** 0.5
        finding = f"{upgrade}: {name} {mean(lowest):.1f} at level 0, {mean(highest):.1f} at the top (error {error:.1f})"
        self.report(mean(gains) > 2 * error, finding)

    def check_top_levels(self, campaigns):
        """In the endless level, with everything bought and a purse that is all but full."""
        purse = LARGEST_INT - 1000
        stored = {f"{upgrade}NumUpgrade": trials.top_level(upgrade) for upgrade in curves.UPGRADES}
        stored |= {"UpgradesOwner": sum(stored.values()), "BossDefeated": 1, "coins": purse}

        def measure(game):
            return game.run(), game.get("coins")

        results = list(self.pool.map(lambda c: self.sample(c, YARDSTICK_RUNS[-1], 1, measure, stored)[0], campaigns))
        # With everything bought he may fly on for half an hour in the endless level; what counts is that he lands.
        self.check("seconds of a run at the top levels", 0, 3600, [round(run["seconds"]) for run, _ in results])
        self.check("coins of a run at the top levels", 1, LARGEST_INT // 100, [run["coins"] for run, _ in results])
        self.report(all(coins >= purse for _, coins in results), "a full purse stays full")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", type=Path, default=ROOT / "build" / "release" / "hollowkite-drive")
    parser.add_argument("--assets", type=Path, help="a folder whose files replace the shipped ones")
    parser.add_argument("--seeds", type=int, nargs="+", default=range(1, 11))
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--chart", type=Path, help="draw the progress curve into this SVG file")
    parser.add_argument("--quick", action="store_true", help="leave out the trials of each upgrade")
    options = parser.parse_args()
    command = [options.driver] + (["--assets", options.assets] if options.assets else [])

    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(options.jobs) as pool:
        bench = Bench(command, pool, Path(folder))
        campaigns = list(pool.map(bench.play_campaign, options.seeds))
        if options.chart:
            options.chart.write_text(progress_chart([campaign.runs for campaign in campaigns], curves.WORLD_ENDS))
        for name, least, most, measure in TARGETS:
            bench.check(name, least, most, [measure(campaign) for campaign in campaigns])
        if any(len(campaign.profiles) < len(YARDSTICK_RUNS) for campaign in campaigns):
            sys.exit("a campaign was too short to leave the profiles for the other checks")
        for run in YARDSTICK_RUNS:
            bench.check_skill(campaigns, run)
        bench.check_top_levels(campaigns)
        for upgrade in [] if options.quick else curves.UPGRADES:
            bench.check_upgrade(campaigns, upgrade)
    sys.exit(not bench.all_hold)


if __name__ == "__main__":
    main()

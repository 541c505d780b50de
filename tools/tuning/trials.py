"""What each upgrade is meant to improve, and how to measure that in one run."""

import random
from statistics import mean

import curves

MINIGAMES = ["wingsuit", "spider", "jetPack", "spaceship", "airplane"]


def of_run(field):
    return lambda game: game.run()[field]


def launch_speed(game):
    """The fair player never misses the green, so these taps are blind."""
    dice = random.Random(game.seed)
    for _ in range(3):
        game.do(f"wait {dice.uniform(1, 3)}")
        game.do("tap")
    game.do("until hero NormalState")
    return game.do("state")["speed"]


def coins_per_distance(game):
    """The coins depend on how far he gets even more than on how thick the enemies stand."""
    run = game.run()
    return run["coins"] / max(run["distance"], 1)


def mean_height(game):
    game.do("coast 15")
    heights = []
    for _ in range(200):
        game.do("wait 0.1")
        heights.append(game.do("state")["heroY"] + 4.5)
    return mean(heights)


MEASURES = {
    "bounce": ("mean height", mean_height),
    "speed": ("distance", of_run("distance")),
    "gauge": ("speed of a blind launch", launch_speed),
    "coins": ("coins", of_run("coins")),
    "shield": ("speed at the end", of_run("lastSpeed")),
    "luck": ("coins per unit of distance", coins_per_distance),
    "money": ("coins", of_run("coins")),
    **{name: ("top speed", of_run("topSpeed")) for name in ["bomb", "rainbow"]},
    # The wingsuit's upgrade is a burst at its end, which drains away before he leaves it.
    "wingsuit": ("speed that the minigame rose to", of_run("bestMinigamePeak")),
    # The other minigames add far less than the launch gives, so only what they gain him shows the upgrade.
    **{name: ("speed gained by the minigame", of_run("bestMinigameGain")) for name in MINIGAMES[1:]},
}


def top_level(upgrade):
    return curves.UPGRADES[upgrade][0]


def setting(upgrade, level):
    """The stored values for a trial: the plain smash, and no minigame but the one on trial.

    Only a bomb at its top level throws him up to where the plane flies.
    """
    return {
        **({"bombNumUpgrade": top_level("bomb")} if upgrade == "airplane" else {}),
        f"{upgrade}NumUpgrade": level,
        f"{upgrade}LevelStatus": 0,
        "Char_Mechanic": "Default",
        "UnlockSpecial": "bomb,money,rainbow," + (f"{upgrade}," if upgrade in MINIGAMES else ""),
    }

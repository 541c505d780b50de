"""The game's balance. Edit this file, then run generate.py.

A value is a plain number, or a curve over the levels of the upgrade that layout.py ties its row to.
"""

from shapes import Growth, Line, Through, between, minigame, phases, spacing, tightening

# Upgrade: (levels, prices). With the 16 cosmetics, 352 levels make the progress reach 100 %.
# The tutorial can pay at most 100 for the first bounce, 300 for the first speed and 1000 for the first money.
UPGRADES = {
    "bounce": (32, Through({0: 60, 3: 600, 8: 2000, 32: 45_000})),
    "speed": (40, Through({0: 100, 3: 700, 8: 2800, 20: 12_000, 30: 36_000, 40: 150_000})),
    "gauge": (15, Growth(200, 16_000)),
    "coins": (40, Through({0: 200, 3: 900, 8: 2400, 30: 26_000, 40: 120_000})),
    "shield": (35, Through({0: 250, 3: 900, 8: 2200, 28: 20_000, 35: 80_000})),
    "luck": (30, Through({0: 300, 3: 900, 8: 2000, 30: 45_000})),
    "money": (20, Growth(300, 50_000)),
    "bomb": (20, Growth(350, 40_000)),
    "rainbow": (20, Growth(400, 40_000)),
    "wingsuit": (20, Growth(500, 60_000)),
    "spider": (20, Growth(700, 60_000)),
    "jetPack": (20, Growth(900, 60_000)),
    "spaceship": (20, Growth(1200, 60_000)),
    "airplane": (20, Growth(1500, 60_000)),
}

# A bundle holds alien coins, then racquet, camera and smash boosters; a pack holds alien coins.
STORE = {
    "pack_1": [100],
    "pack_2": [250],
    "pack_3": [550],
    "pack_4": [1200],
    "pack_5": [2500],
    "pack_6": [5500],
    "pack_7": [12000],
    "bundle_1": [300, 1, 1, 1],
    "bundle_2": [800, 3, 3, 3],
    "bundle_3": [2000, 8, 8, 8],
    "bundle_4": [5000, 20, 20, 20],
    "pa_retry": [1],
    "pack_video": [15],
}

# The distance grows at a tenth of the speed.
WORLD_ENDS = [200, 650, 1050, 1900, 3200]

RUN = {
    # The boss is even at 444..452, and world 5's portal takes about 15 first: levels 29 to 33 are for wearing him down.
    "maxSpeed": Through({0: 32, 3: 48, 6: 64, 10: 90, 17: 160, 24: 280, 28: 425, 29: 456, 33: 472, 40: 600}),
    "initialSpeedExtraPercentage": Line(0.2, 0.1),
    "criticalWindow": Line(0.12, 0.36),
    "powerSmashCooldown": Line(1.05, 0.6),
    # Rises, in world units.
    "groundNormalHeight": Line(4.5, 6),
    "groundNormalWithPowerSmashHeight": Line(3.5, 4.8),
    "normalAirEnemyHeight": Line(2.4, 3.4),
    "normalGroundEnemyHeight": Line(3.7, 5),
    "moneyEnemyHeight": Line(4, 5.4),
    "teethEnemyHeight": Line(3.5, 4.5),
    "silverTeethEnemyHeight": Line(3.5, 4.5),
    "kingTeethEnemyHeight": Line(3.5, 4.5),
    "sickAirEnemyHeight": Line(2, 3.5),
    # Coins, which each world multiplies.
    "normalAirEnemyRewardCoins": Through({0: 8, 5: 18, 40: 300}),
    "normalGroundEnemyRewardCoins": Through({0: 5, 5: 11, 40: 180}),
    "bombEnemyRewardCoins": Growth(20, 600),
    "rocketEnemyRewardCoins": Growth(25, 750),
    "sickAirEnemyRewardCoins": Growth(16, 480),
    "coinsMultiplicatorPerMap": 1.25,
    # Penalties and portals, which each world multiplies and rounds down: none may reach 0 in world 2.
    "difficultyMultiplicatorPerMap": 1.72,
    "speedGroundPenalty": Line(12, 5),
    "speedGroundPenaltyPowerSmashPercentage": 0.75,
    "generalSpeedTeethEnemyPenalty": Line(1, 0.5),
    "teethEnemyPenaltySpeed": 10,
    "silverTeethEnemyPenaltySpeed": 12,
    "kingTeethEnemyPenaltySpeed": 14,
    "sickAirEnemyPenaltySpeed": 6,
    "portalShield_1_BreakSpeed": Line(45, 40),
    "portalShield_1_SpeedCharReduction": Growth(5, 0.6),
    "bubbleSpeedCharReduction": Through({0: 1.8, 14: 0.9, 35: 0.6}),
    "portalShield_2_BreakSpeed": Line(19, 15),
    "portalShield_2_SpeedCharReduction": Growth(4, 0.6),
    **{f"portalsDistancesPosition[{world}]": end for world, end in enumerate(WORLD_ENDS)},
    # Specials. The bomb's height is a world y, and the plane is only met from 17 up.
    "moneyEnemy_Coins": Growth(80, 8000),
    "bombEnemy_Speed": Line(6, 45),
    "bombEnemy_Height": Line(8, 19),
    "rocketEnemy_Speed": Line(8, 55),
    "rocketEnemy_Height": Line(7, 16),
    # The speed that a finished minigame adds stays at 30 or less.
    **minigame("wingsuitMinigameData", speed=Line(6, 30), coins=25, alien_coins=2, alien_chance=0.3),
    **minigame("spiderMinigameData", speed=Line(8, 30), coins=28, alien_coins=2, alien_chance=0.35),
    **minigame("jetpackMinigameData", speed=Line(12, 28), coins=30, alien_coins=3, alien_chance=0.35),
    **minigame("spaceshipMinigameData", speed=Line(8, 30), coins=32, alien_coins=3, alien_chance=0.4),
    **minigame("airplaneMinigameData", speed=Line(10, 30), coins=36, alien_coins=5, alien_chance=0.5),
    # Luck brings helpful enemies closer together and moves harmful ones apart.
    **spacing("normalGroundLuck", (0, 0), (1, 4), group=(3, 6), pause=tightening(10, 18, 0.55)),
    **phases((1.2, 8), tightening(2, 12, 0.55), tightening(3, 16, 0.55), tightening(2, 12, 0.55)),
    **spacing("normalAirLuck", (0.01, 0.04), tightening(4, 12, 0.55), height=(0, 12)),
    **spacing("bombLuck", (0.04, 0.12), tightening(90, 160, 0.4)),
    **spacing("moneyLuck", (0.05, 0.2), tightening(130, 240, 0.4)),
    **spacing("rocketAirLuck", (0.1, 0.25), tightening(150, 260, 0.4), height=(3, 13)),
    **spacing("rocketGroundLuck", (0.15, 0.3), tightening(170, 300, 0.4)),
    **spacing("sharpTeethLuck", (0.03, 0.1), tightening(22, 50, 1.5)),
    **spacing("sharpTeethSilverLuck", (0.08, 0.2), tightening(60, 110, 1.5)),
    **spacing("sharpTeethKingLuck", (0.1, 0.25), tightening(80, 150, 1.5)),
    **spacing("sickAirLuck", (0.05, 0.15), tightening(50, 100, 1.5), height=(2, 12)),
    # Minigame pickups come by run distance, at a height counted from the level's bottom (y -5.4).
    **between("minigamesFirstEnemyDistance_{}", (30, 80)),
    **between("minigamesEnemyDistance_{}", tightening(70, 150, 0.8)),
    **between("wingsuitLuck.position_{}_Y", (8, 13)),
    **between("spiderLuck.position_{}_Y", (10.6, 13)),
    **between("jetpackLuck.position_{}_Y", (6.5, 12)),
    **between("spaceshipLuck.position_{}_Y", (10.4, 13)),
}

# What each hold mechanic changes. Both recharge slowly, so they pay a little better.
MECHANICS = {
    "Default": {},
    "StayInAir": {
        "coinsMultiplicatorPerMap": 1.28,
        **spacing("normalAirLuck", (0.01, 0.04), tightening(3, 10, 0.55), height=(0, 14)),
    },
    "SkySurf": {
        "coinsMultiplicatorPerMap": 1.3,
    },
}

# The race against the bots has every biter from its start, so they stand further apart.
CHALLENGE = {
    **spacing("sharpTeethLuck", (0.1, 0.2), tightening(70, 130, 1.3)),
    **spacing("sharpTeethSilverLuck", (0.25, 0.4), tightening(110, 190, 1.3)),
    **spacing("sharpTeethKingLuck", (0.45, 0.6), tightening(150, 260, 1.3)),
}

# The first five runs open with a carpet of enemies and then thin out, so that they are easy and short.
# They cost less speed on the ground than later runs do.
CARPET = spacing("normalGroundLuck", (0, 0), (0.5, 2.5), group=(7, 11), pause=(5, 8))
CARPET |= {"speedGroundPenalty": Line(7, 3.5)}
FIRST_RUNS = [
    CARPET | phases((14, 24), (24, 40), (40, 60), (40, 60)),
    CARPET | phases((8, 15), (18, 30), (30, 50), (40, 60)) | spacing("bombLuck", (0.02, 0.04), (70, 120)),
    CARPET | phases((5, 11), (12, 22), (22, 36), (30, 50)) | spacing("rocketGroundLuck", (0.04, 0.08), (120, 200)),
    CARPET | phases((3, 8), (8, 16), (14, 26), (22, 36)),
    CARPET | phases((2, 7), (5, 11), (8, 16), (12, 22)) | spacing("moneyLuck", (0.02, 0.05), (90, 160)),
]

EVENT = {
    "candiesLowTier.points": 1,
    **spacing("candiesLowTier", (0.01, 0.03), (2, 5), group=(3, 5), pause=(30, 55), height=(-1, 6)),
    "candiesMidTier.points": 3,
    **spacing("candiesMidTier", (0.05, 0.15), (45, 90), height=(3, 11)),
    "candiesHighTier.points": 10,
    **spacing("candiesHighTier", (0.15, 0.35), (130, 240), height=(8, 16)),
}

"""The order of the grids' rows, as (value, upgrade) pairs. The game reads rows by position, not by label."""


def rows(upgrade, *names):
    return [(name, upgrade) for name in names]


def ranges(*patterns):
    return [pattern.format(end) for pattern in patterns for end in ("Min", "Max")]


def record(name, fields):
    return [f"{name}.{field}" for field in fields]


def minigame(name, upgrade):
    rewards = ["sc_Obtained_BaseValue", "sc_Obtained_Exponent", "sc_Obtained_Multiplicator"]
    rewards += ["hc_Obtained", "hc_Probability"]
    return rows(upgrade, f"{name}.final_ExtraSpeed") + rows(None, *record(name, rewards))


SPACING = ranges("firstEnemyDistance_{}", "gap_{}_X", "delay_Enemies_{}", "delay_Distance_{}_x")
AIR_SPACING = SPACING + ranges("gap_{}_Y")
GROUND_SPACING = SPACING + ranges(*(f"rate_Phase_{phase}_{{}}_X" for phase in range(1, 5)))
PICKUP_HEIGHT = ranges("position_{}_Y")

HEAD = [
    *rows("speed", "maxSpeed", "initialSpeedExtraPercentage"),
    *rows("bounce", "groundNormalHeight", "groundNormalWithPowerSmashHeight"),
    *rows("bounce", "normalAirEnemyHeight", "normalGroundEnemyHeight", "moneyEnemyHeight"),
    *rows("bounce", "teethEnemyHeight", "silverTeethEnemyHeight", "kingTeethEnemyHeight", "sickAirEnemyHeight"),
]

# Repeated for each hold mechanic.
LUCK = rows(
    "luck",
    *record("normalGroundLuck", GROUND_SPACING),
    *record("normalAirLuck", AIR_SPACING),
    *record("bombLuck", SPACING),
    *record("moneyLuck", SPACING),
    *record("sharpTeethLuck", SPACING),
    *record("rocketAirLuck", AIR_SPACING),
    *record("rocketGroundLuck", SPACING),
    *record("sharpTeethSilverLuck", SPACING),
    *record("sharpTeethKingLuck", SPACING),
    *record("sickAirLuck", AIR_SPACING),
    *ranges("minigamesFirstEnemyDistance_{}", "minigamesEnemyDistance_{}"),
    *record("wingsuitLuck", PICKUP_HEIGHT),
    *record("spiderLuck", PICKUP_HEIGHT),
    *record("jetpackLuck", PICKUP_HEIGHT),
    *record("spaceshipLuck", PICKUP_HEIGHT),
)

REWARDS_AND_PENALTIES = [
    *rows("coins", *(f"{kind}EnemyRewardCoins" for kind in ("normalAir", "normalGround", "bomb", "rocket", "sickAir"))),
    *rows("shield", "speedGroundPenalty"),
    *rows(None, "speedGroundPenaltyPowerSmashPercentage"),
    *rows("shield", "generalSpeedTeethEnemyPenalty"),
    *rows(None, *(f"{kind}EnemyPenaltySpeed" for kind in ("teeth", "silverTeeth", "kingTeeth", "sickAir"))),
    *rows("gauge", "criticalWindow"),
    *rows("bounce", "powerSmashCooldown"),
    *rows(None, *(f"portalsDistancesPosition[{world}]" for world in range(5)), "difficultyMultiplicatorPerMap"),
]

# Repeated for each hold mechanic.
COIN_MULTIPLIER = rows(None, "coinsMultiplicatorPerMap")

PORTALS_AND_SPECIALS = [
    *rows("shield", "portalShield_1_BreakSpeed", "portalShield_1_SpeedCharReduction", "bubbleSpeedCharReduction"),
    *rows("shield", "portalShield_2_BreakSpeed", "portalShield_2_SpeedCharReduction"),
    *rows("money", "moneyEnemy_Coins"),
    *rows("bomb", "bombEnemy_Speed", "bombEnemy_Height"),
    *rows("rainbow", "rocketEnemy_Speed", "rocketEnemy_Height"),
    *minigame("spiderMinigameData", "spider"),
    *minigame("jetpackMinigameData", "jetPack"),
    *minigame("wingsuitMinigameData", "wingsuit"),
    *minigame("spaceshipMinigameData", "spaceship"),
    *minigame("airplaneMinigameData", "airplane"),
]

EVENT = [
    (name, None) for tier in ("Low", "Mid", "High") for name in record(f"candies{tier}Tier", ["points"] + AIR_SPACING)
]

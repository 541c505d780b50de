#pragma once

namespace hk {

/// How one kind of enemy is spaced out. Gaps are in world units.
struct BaseEnemyLuck {
    virtual ~BaseEnemyLuck() = default;

    /// The fraction of a world that passes before the first one.
    float firstEnemyDistance_Min = 0;
    float firstEnemyDistance_Max = 0;
    float gap_Min_X = 0;
    float gap_Max_X = 0;
    /// How many come before one longer gap. With a maximum of 0 there is none.
    float delay_Enemies_Min = 0;
    float delay_Enemies_Max = 0;
    /// That longer gap.
    float delay_Distance_Min_x = 0;
    float delay_Distance_Max_x = 0;
};

/// The ground enemies' spacing, which changes four times across a world.
struct NormalGroundLuck : BaseEnemyLuck {
    float rate_Phase_1_Min_X = 0;
    float rate_Phase_1_Max_X = 0;
    float rate_Phase_2_Min_X = 0;
    float rate_Phase_2_Max_X = 0;
    float rate_Phase_3_Min_X = 0;
    float rate_Phase_3_Max_X = 0;
    float rate_Phase_4_Min_X = 0;
    float rate_Phase_4_Max_X = 0;
};

/// The spacing of something that flies.
struct AirEnemyLuck : BaseEnemyLuck {
    float gap_Min_Y = 0;
    float gap_Max_Y = 0;
};

/// One tier of the tournament's candy.
struct CandyEventData : AirEnemyLuck {
    float points = 0;
};

/// How high above the level's bottom a minigame's pickup comes.
struct MinigameLuck {
    float position_Min_Y = 0;
    float position_Max_Y = 0;
};

/// What finishing a minigame gives: speed, coins ("sc") and perhaps alien coins ("hc").
struct MinigameData {
    float final_ExtraSpeed = 0;
    float sc_Obtained_BaseValue = 0;
    float sc_Obtained_Exponent = 0;
    float sc_Obtained_Multiplicator = 0;
    float hc_Obtained = 0;
    float hc_Probability = 0;
};

} // namespace hk

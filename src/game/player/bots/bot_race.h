#pragma once

#include "game/player/player_controller.h"

#include <string>
#include <vector>

namespace hk {

/// The part of `LevelManager` that runs challenge mode: it creates the rival bots, passes the run's events on to all
/// of them, and lists the finishers. Outside challenge mode there are no bots, and so nothing happens.
class BotRace {
public:
    /// The id under which the player's hero finishes.
    static constexpr int kHeroId = -1;

    int numBots = 0;
    std::vector<Ref<PlayerController>> bots;
    Ref<Node> bots_parent;
    PlayerController::CharacterPerformance currentMainCharPerformance = PlayerController::CharacterPerformance::VeryLow;

    void CreateBots();
    /// One that nobody wears yet or, when all are taken, any but the player's.
    std::string Bots_GetSkin();
    std::string Bots_GetParachute();

    void Bots_SetCurrentInitalSpeed(float speed);
    void Bots_EnableDistanceReference(bool enable);
    void Bots_LeaveTheAircraft();
    void Bots_ReachMainCharacterAnimation();
    void Bots_SetAnimationState(PlayerController::AnimationState animationState, bool queuesAnimation,
                                bool resetRotation);
    void Bots_OpenParachuetAnimation();
    void Bots_UpdateFramesReduction();
    void Bots_ReportFirstLaunchStats();

    /// Sorts the hero's speed into a band, and tells the bots when that changes.
    void UpdatePlayerPerformanceStatus();
    void Bots_UpdateSpeedByPlayerPerformance(PlayerController::CharacterPerformance characterPerformance,
                                             bool ignoreCurrentState);

    /// The hero is through: the race is over.
    void Bots_WorldPortalOpen();
    void ReportGoalReached(int idCharacter);

private:
    void ForEachBot(const std::function<void(PlayerController&)>& visit) const;

    std::vector<std::string> bots_SkinsUsed;
    std::vector<std::string> bots_ParachutesUsed;
    int challengeBoardPositionCounter = 0;
};

} // namespace hk

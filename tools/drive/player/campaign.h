#pragma once

#include "drive/rehearsal.h"
#include "game/player/player_controller.h"

#include <nlohmann/json_fwd.hpp>

#include <set>

namespace hk {

/// One run of a campaign, and the visit to the menu after it.
struct RunRecord {
    int world = 0;
    float distance = 0;
    /// From the launch screen to the game over, in real time.
    double seconds = 0;
    int coins = 0;
    /// An upgrade's id for every payment made.
    std::vector<std::string> bought;
    bool bossDefeated = false;

    CharacterMechanic mechanic = CharacterMechanic::Default;
    std::set<PlayerController::CharacterState> minigames;
    bool metBoss = false;
    TypeNPCDie ending = TypeNPCDie::None;
    float topSpeed = 0;
    /// The most speed that a minigame left him with over what he had before it, and 0 without a minigame.
    float bestMinigameGain = 0;
    /// The most that his speed rose above what he had before a minigame while it lasted, which a burst shows.
    float bestMinigamePeak = 0;
    /// At the moment of his death, or of meeting the boss.
    float lastSpeed = 0;
};

void to_json(nlohmann::json& json, const RunRecord& run);

/// The fair player's career: run after run from whatever screen the game is on, with a visit to the upgrades after
/// each. He follows the tutorials, turns down videos, revives and the rating, and spends no alien coins.
class Campaign {
public:
    explicit Campaign(Rehearsal& game) : game(game) {}

    /// Throws at a dead end, and when the run does not end.
    RunRecord PlayRun();

private:
    RunRecord Fly();
    std::vector<std::string> Shop();
    void GoOnUntil(const std::function<bool()>& arrived);
    void GoOn();

    Rehearsal& game;
};

} // namespace hk

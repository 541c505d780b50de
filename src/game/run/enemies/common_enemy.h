#pragma once

#include "engine/content/template.h"
#include "engine/tween/tween.h"
#include "game/data/profile_names.h"
#include "game/run/enemies/base_enemy.h"

#include <string_view>

namespace hk {

class AnalyticsWrappers;

/// The enemies that are scattered over every world, as against the meerkat and the minigames' pickups. Only these die
/// in a blast, and their kills are counted.
class CommonEnemy : public BaseEnemy {
public:
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;

    void Describe(Fields& fields) override;
    /// Its body springs up from nothing, since a party or a new world places enemies in plain view.
    void OnEnable() override;

protected:
    /// What the achievements call the blast that made a kill.
    static constexpr std::string_view kNoBlast = "ninguno";
    static constexpr std::string_view kBombBlast = "boomster";
    static constexpr std::string_view kRainbowBlast = "arcoiris";
    static constexpr std::string_view kSquashedClip = "Squashed";

    using FirstHitEvent = void (AnalyticsWrappers::*)();

    /// Raises a lifetime counter, tells the achievements unless the kind has no word, and reports the first kill ever.
    static void CountKill(int& counter, FirstHitEvent firstHit, std::string_view achievementWord = {},
                          std::string_view blast = kNoBlast);
    static float PartyModeSpeedFactor();

    void Restart() override;
    /// Brings a body that is still springing up to its full size.
    void FinishEntrance() const { entrance.Complete(); }
    /// Leaves a flattened copy of the body behind, that far into its squash, so that the enemy itself can go at once.
    void LeaveRemains(float squashedSeconds = 0);
    /// Carries the warning sign if the player has never met that kind.
    void WarnUntilMet(ProfileNames::encounters kind);
    static void RecordMeeting(ProfileNames::encounters kind);
    /// Plays the sounds of a bite or a prick, and lives on.
    void HurtCharacter(PlayerController& victim, const std::string& soundWord);

private:
    /// What carries that copy away. Empty for a kind that is blown to bits.
    Template remains;
    Tween entrance;
};

} // namespace hk

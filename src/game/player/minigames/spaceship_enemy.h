#pragma once

#include "engine/content/template.h"
#include "engine/render/picture.h"
#include "game/player/minigames/minigame_pickup.h"

namespace hk {

class SpriteRenderer;

/// The small spaceship that starts its minigame. The hero throws its pilot out, and it rides on him until the end.
class SpaceshipEnemy : public MinigamePickup {
public:
    SpaceshipEnemy();

    /// Added at each new phase.
    float phaseSpeed = 5;
    /// The last rise, with every battery collected.
    float finalBounce = 10;

    /// Puts the ship on `parent`, with its canopy broken and its pilot gone.
    void HideEnemy(Node& parent);
    void ShowLaser();
    void HideLaser();
    void EnablePropulsor() { ShowEngine(/*isBoosting=*/false); }
    void EnableThrusters() { ShowEngine(/*isBoosting=*/true); }

    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;
    /// Explodes, but is not destroyed.
    void Die_2(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy);

    void Describe(Fields& fields) override;
    void OnStart() override { EnablePropulsor(); }

private:
    void ShowEngine(bool isBoosting);

    Ref<SpriteRenderer> glass;
    /// The pilot.
    Ref<Node> enemy;
    Ref<Node> laser_pivot;
    Ref<Node> propulsorVFX;
    Ref<Node> thrusterVFX;
    Ref<Node> electricityVFX;
    Picture glass_break;
    Template enemy_fake;
    /// The aiming beam, made on first use.
    Ref<Node> laser;
};

} // namespace hk

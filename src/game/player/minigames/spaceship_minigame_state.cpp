/*
 * Swings the ship on a sinking pivot and, on a tap, shoots it along its own right-hand direction
 * towards one of two battery packs. Teleport stops the swing and TestLanding looks at what lies
 * there: a pack leads through PhaseCompleted to a faster NextPhase or to the end, and open air
 * ends the play. Without a tap the swing runs out and the ship falls. The flags
 * moveMinigameSystem, isFallingSpaceship, resetPositon and isTeleportIn tell OnRunningState what
 * moves and whether a tap counts. initialPosition, taken at the start, is the point to which each
 * new phase returns.
 */
#include "game/player/minigames/spaceship_minigame_state.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/data/developer_switches.h"
#include "game/player/minigames/spaceship_battery.h"
#include "game/player/minigames/spaceship_enemy.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/run/tags.h"
#include "game/screens/effects/sprite_ghost_effect.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr float kWideView = 6.48F;
constexpr float kWideViewOnNarrowScreen = 6.7F;
constexpr float kZoomOutRate = 2;

constexpr float kSecondMechanicTeleport = 14;
constexpr float kSwingAngle = 45;
// An even count brings the yoyo back to the side it started from. With a half leg at either end, a
// full swing lasts seven times speedRotation.
constexpr int kSwingLegs = 6;
constexpr float kLandingDelay = 0.05F;
constexpr float kPackDepth = -0.05F;

constexpr float kReturnSeconds = 0.7F;
constexpr float kRushSpeed = 40;
/// Sets the level's brake going again, if the speed is above the maximum.
constexpr float kAfterRushNudge = 0.2F;

constexpr float kRiseSeconds = 1;
constexpr float kTopBounce = 1;

Tween Tilt(Node& pivot, float angle, float seconds)
{
    return tween::LocalRotate(pivot, {0, 0, angle}, seconds).SetEase(Ease::InOutQuad);
}

} // namespace

HK_COMPONENT(SpaceshipMinigameState);

void SpaceshipMinigameState::Describe(Fields& fields)
{
    HK_FIELDS(fields, playerEnemyPosition, battery, battery_Dis_x, battery_Dis_y, speedRotationIncrement,
              initialSpeedRotation, fallingMinigameSystemSpeed, speedFallingSpaceship, speedTeleport);
}

void SpaceshipMinigameState::OnStartState()
{
    Node& hero = GetNode();
    MinigameState::OnStartState();
    mainCharacter->DisablePhysics();
    mainCharacter->SetAnimationState(PlayerController::AnimationState::Enemy_SpaceShip);
    mainCharacter->ChangeSortingLayer(SortingLayer::Default);

    spaceshipEnemy = mainCharacter->currentEnemy->GetNode().Get<SpaceshipEnemy>();
    // Before initialPosition is read: pivot, packs and later returns are all placed by it.
    hero.SetY(spaceshipEnemy->GetNode().Position().y);
    initialPosition = hero.Position();
    spaceshipEnemy->HideEnemy(*playerEnemyPosition);

    CameraControl& camera = GameCamera();
    camera.SetCharacterOffset_Y(0, /*smooth=*/true);
    camera.Zoom(camera.isAspectRatio_Low ? kWideViewOnNarrowScreen : kWideView, kZoomOutRate,
                /*enableZoomCameraAndReset=*/false);
    Introduce();
    CreateMinigameSystem();
    Sfx().enterSpaceshipEvent.Post(hero);
    Sfx().playAlienSound.Post(hero);

    speedRotation = initialSpeedRotation;
    StartRotation();
    CreateBatteries();
    currentFinishType = PlayerStateFinishType::None;
    resetPositon = false;
    moveMinigameSystem = true;
    // Counts off the phase that starts now, so the number left is that of the phases still to
    // come.
    --numMinigamePhases;
    isTeleportIn = false;
    CountStart();
    SetEnabled(true);
    ghostEffect = hero.FindInChildren<SpriteGhostEffect>();
}

void SpaceshipMinigameState::CreateMinigameSystem()
{
    minigameSystem = Node::Create("Minigame_System");
    minigameSystem->SetY(initialPosition.y);
    pivotCharacterRotation = Node::Create("Pivot_Char", minigameSystem.Get());
    firstGameplay = !developer::kSecondSpaceshipMechanic.IsOn();
    if (firstGameplay) {
        // Here he turns on the spot, so the swing only aims.
        pivotCharacterRotation->SetPosition(initialPosition);
        GameCamera().SetTargetToFollow(GetNode());
    } else {
        battery_Dis_x = kSecondMechanicTeleport;
        // The pivot lies 7 ahead, half of the 14, so he circles it and a teleport crosses to the
        // far side.
        pivotCharacterRotation->SetPosition(initialPosition + Vec3(battery_Dis_x / 2, 0, 0));
        GameCamera().SetTargetToFollow(*pivotCharacterRotation);
    }
}

void SpaceshipMinigameState::StartRotation()
{
    GetNode().SetParent(pivotCharacterRotation.Get());
    const float angle = Rng().Int(0, 2) == 1 ? -kSwingAngle : kSwingAngle;
    Tilt(*pivotCharacterRotation, angle, speedRotation / 2).OnComplete(this, [this, angle] {
        Tilt(*pivotCharacterRotation, -angle, speedRotation)
            .SetLoops(kSwingLegs, LoopKind::Yoyo)
            .OnComplete(this, [this] { SwingBackToLevel(); });
    });
}

void SpaceshipMinigameState::SwingBackToLevel()
{
    Tilt(*pivotCharacterRotation, 0, speedRotation / 2).OnComplete(this, [this] {
        StopRotation();
        DestroyBatteries();
        isFallingSpaceship = true;
    });
}

void SpaceshipMinigameState::StopRotation()
{
    GetNode().SetParent(nullptr);
    GetNode().SetAngles({});
    if (pivotCharacterRotation) {
        pivotCharacterRotation->SetAngles({});
        // Killing it also drops the pending completions, so a ship that teleports is not made to
        // fall when the swing would have ended.
        tween::Kill(*pivotCharacterRotation);
    }
}

void SpaceshipMinigameState::OnRunningState()
{
    if (moveMinigameSystem) {
        minigameSystem->Translate({0, -fallingMinigameSystemSpeed * Time::Delta(), 0});
    }
    if (isFallingSpaceship) {
        GetNode().Translate({0, -speedFallingSpaceship * Time::Delta(), 0});
    }
    // Taps are dropped, not queued, while the ship falls, returns or is on its way.
    const bool isBusy = isFallingSpaceship || resetPositon || isTeleportIn;
    if (IsTapped() && spaceshipEnemy && !isBusy && currentFinishType == PlayerStateFinishType::None) {
        StartRoutine(Teleport());
    }
}

Routine SpaceshipMinigameState::Teleport()
{
    Node& hero = GetNode();
    // Taken before StopRotation, which levels the ship and would lose the aim. Tilted up by 30
    // degrees with a distance of 14, he goes about 12.1 across and 7 up.
    const Vec3 target = hero.Position() + hero.Right() * battery_Dis_x;
    spaceshipEnemy->HideLaser();
    Sfx().teleportSpaceshipEvent.Post(hero);
    StopRotation();
    moveMinigameSystem = false;
    ghostEffect->EnableGhostEffect();
    isTeleportIn = true;

    tween::Move(hero, target, speedTeleport);
    // The short extra wait lets the move arrive before the landing is tested.
    co_await Seconds(speedTeleport + kLandingDelay);
    TestLanding();
}

void SpaceshipMinigameState::TestLanding()
{
    isTeleportIn = false;
    const CircleCollider& circle = mainCharacter->GetHitCircle();
    bool isOnGround = false;
    for (const Collider* other : Physics::OverlapCircle(circle.GetBounds().center, circle.radius)) {
        if (other->HasTag(tags::kBattery)) {
            auto& pack = other->GetNode().Get<SpaceshipBattery>();
            pack.Hide();
            AddCollectedItems(pack.numBatteries);
            return;
        }
        // Only noted, as a pack may still follow in the list; ground alone ends nothing here.
        isOnGround = isOnGround || other->HasTag(tags::kGround);
    }
    if (!isOnGround) {
        OnFinishState(PlayerStateFinishType::Complete);
    }
}

void SpaceshipMinigameState::AddCollectedItems(int amount)
{
    collectedItems += amount;
    ++amountBatteriesPackagesCollected;
    Sfx().batterySpaceshipEvent.Post(GetNode());
    PhaseCompleted();
}

void SpaceshipMinigameState::PhaseCompleted()
{
    // With 3 phases the start leaves 2, the first two packs bring it to 1 and 0, and the third
    // pack ends the play.
    if (numMinigamePhases <= 0) {
        OnFinishState(PlayerStateFinishType::Complete);
    } else if (currentFinishType == PlayerStateFinishType::None) {
        NextPhase();
    }
}

void SpaceshipMinigameState::NextPhase()
{
    // Shorter legs make each phase swing faster.
    speedRotation -= speedRotationIncrement;
    // First, so that the old packs vanish where they are.
    DestroyBatteries();
    minigameSystem->SetY(initialPosition.y);
    // Ahead of ResetPosition, whose rush saves the current speed: at 30 with 5 added, 35 is saved,
    // and set again after the rush.
    Level().AddSpeed(spaceshipEnemy->phaseSpeed);
    ResetPosition();
    CreateBatteries();
    --numMinigamePhases;
}

void SpaceshipMinigameState::ResetPosition()
{
    resetPositon = true;
    BeginSpeedRush();
    tween::Move(GetNode(), initialPosition, kReturnSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        // By now NextPhase has taken one off, so in the last phase he aims without the beam.
        if (numMinigamePhases > 0 && spaceshipEnemy) {
            spaceshipEnemy->ShowLaser();
        }
        StartRotation();
        moveMinigameSystem = true;
        EndSpeedRush();
        resetPositon = false;
        ghostEffect->DisableGhostEffect();
    });
}

/// A return that interrupts another shares its rush, or the speed to go back to would be the rushed one.
void SpaceshipMinigameState::BeginSpeedRush()
{
    if (oldLevelSpeed <= 0) {
        oldLevelSpeed = Level().currentSpeed;
        Level().AddSpeed(kRushSpeed);
    }
}

void SpaceshipMinigameState::EndSpeedRush()
{
    if (oldLevelSpeed > 0) {
        Level().currentSpeed = std::exchange(oldLevelSpeed, 0);
        Level().AddSpeed(kAfterRushNudge);
    }
}

void SpaceshipMinigameState::CreateBatteries()
{
    const auto create = [this](float height, int amount) {
        const Vec3 position{Spawns().safeZone_x, initialPosition.y + height, kPackDepth};
        auto& pack = battery.Instantiate(position, minigameSystem.Get()).Get<SpaceshipBattery>();
        pack.SettingUpBattery(amount, initialPosition.x + battery_Dis_x);
        return Ref(pack);
    };
    const int upper = Rng().Int(1, 3);
    // The two packs hold one and two between them, at equal distances above and below the start.
    batteries = {create(battery_Dis_y, upper), create(-battery_Dis_y, upper == 1 ? 2 : 1)};
}

void SpaceshipMinigameState::DestroyBatteries()
{
    for (const Ref<SpaceshipBattery>& pack : batteries) {
        if (pack) {
            pack->GetNode().SetParent(nullptr);
            // Does nothing for the pack that TestLanding has just hidden.
            pack->Hide();
        }
    }
}

void SpaceshipMinigameState::Impulse(float bounceForce, bool usePhysics)
{
    if (usePhysics) {
        MinigameState::Impulse(bounceForce, usePhysics);
        return;
    }
    // Without physics the value is a height, not a force: 10 carries him to y 10 within a second,
    // and only then is physics given back.
    tween::MoveY(GetNode(), bounceForce, kRiseSeconds).OnComplete(this, [this] {
        mainCharacter->EnablePhysics(/*smooth=*/false);
        mainCharacter->ExecuteEnemyAbility(kTopBounce, 0, 0);
    });
}

void SpaceshipMinigameState::OnDisable()
{
    // Teleport turns it on and the end of ResetPosition turns it off; a play that ends between the
    // two needs this.
    if (ghostEffect) {
        ghostEffect->DisableGhostEffect();
    }
}

void SpaceshipMinigameState::OnDestroy()
{
    // At shutdown the game or its sounds may already be gone.
    if (GameControl::instance && Game().sfxManager) {
        Sfx().stopAlienSound.Post(GetNode());
    }
}

} // namespace hk

/*
 * Turns a requested player state into a skeleton clip, an offset, a hit radius, a sound and a
 * parachute move. SetAnimationState is the entry: it clears the previous pose, looks the new one
 * up in kPoses, applies its effects, then plays or queues the clip. The parachute has its own
 * table and remembers its own state, so that asking for the same state again does nothing. Both
 * tables are indexed by enum value, so their rows must follow the enums. The hitPortal flag,
 * raised here by one pose, blocks later poses until other code lowers it.
 */
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "game/player/player_controller.h"
#include "game/run/level_manager.h"
#include "game/services/audio/sfx_manager.h"

#include <array>

namespace hk {
namespace {

using Anim = PlayerController::AnimationState;
using Chute = PlayerController::ParachuteAnimationState;

/// What a pose does with the parachute. `Stow` closes it and takes it out of sight.
enum class Canopy : std::uint8_t { Keep, Open, CloseHalf, Close, Stow };

// One row of kPoses. It holds what can be told by data alone; effects that need code are in
// ApplyPoseEffects, and sounds in PlayPoseSound.
struct Pose {
    Anim state;
    /// The clip, or the stem of those to pick from.
    std::string_view clip;
    bool loop;
    // Written to the track entry once the clip is started or queued. The two bitten poses use 0,
    // which holds the clip still.
    float timeScale;
    // Rows that leave this out do not touch the parachute, so it carries over from the pose
    // before.
    Canopy canopy = Canopy::Keep;
    /// The skeleton's place under the pivot, when it is not the usual one.
    std::optional<Vec3> offset;
};

constexpr bool kLoop = true;
constexpr bool kOnce = false;
constexpr Vec3 kBittenOffset{-0.424F, -1.167F, 0};

// clang-format off
constexpr auto kPoses = std::to_array<Pose>({
    {Anim::Plane_Idle,                 "Plane_Idle",            kLoop, 1.2F},
    {Anim::Plane_Jump,                 "Plane_Jump",            kOnce, 1.2F},
    {Anim::Acro_Idle,                  "Acro_Idle",             kLoop, 1.2F},
    {Anim::Acro_Fail,                  "Acro_Fail",             kLoop, 1.2F},
    {Anim::Acro_Inter,                 "Acro_Inter_0",          kLoop, 1.2F},
    {Anim::Acro_Inter_Freefall,        "Acro_Inter_freefall",   kLoop, 1.2F},
    {Anim::Acro_Success,               "Acro_Suscces",          kLoop, 1.2F},
    {Anim::Acro_Success_NoDovrikVoice, "Acro_Suscces",          kLoop, 1.2F},
    {Anim::Acro_Open,                  "Acro_Open",             kOnce, 1.2F},
    {Anim::InGame_Falling,             "InGame_Falling_0",      kOnce, 2.5F, Canopy::Open},
    {Anim::InGame_Ground,              "InGame_Ground_02",      kOnce, 2.5F},
    {Anim::InGame_Smash_In,            "InGame_SmashIN",        kOnce, 3.5F, Canopy::CloseHalf},
    {Anim::InGame_Smash_Out,           "InGame_SmashOUT",       kOnce, 3.5F},
    {Anim::InGame_Die,                 "InGame_Die_0",          kOnce, 1,    Canopy::Keep,  Vec3(-0.3662F, -0.59F, 0)},
    {Anim::InGame_Die_Gel,             "Enemy_Teeth",           kOnce, 0,    Canopy::Close, kBittenOffset},
    {Anim::InGame_Portal_Hit,          "InGame_Portal",         kOnce, 2,    Canopy::Stow},
    {Anim::InGame_Portal_OnStay,       "InGame_Falling_01",     kOnce, 2.5F, Canopy::Stow,  Vec3(-0.576F, -1.419F, 0)},
    {Anim::InGame_Portal_Die,          "InGame_Portal_Die",     kOnce, 1.5F, Canopy::Close},
    {Anim::InGame_Mechanic_StayInAir,  "InGame_Falling_Hold",   kLoop, 2,    Canopy::Open},
    {Anim::InGame_Mechanic_SkySurf,    "InGame_Smash_SurfIdle", kLoop, 1.5F, Canopy::Open},
    {Anim::Enemy_Rocket,               "InGame_Falling_02",     kOnce, 2.5F, Canopy::Close},
    {Anim::Enemy_Teeth,                "Enemy_Teeth",           kOnce, 0,    Canopy::Close, kBittenOffset},
    {Anim::Enemy_Spider,               "Enemy_Spider",          kLoop, 1,    Canopy::Stow},
    {Anim::Enemy_Spider_Action_In,     "Enemy_SpiderActionIN",  kOnce, 2.5F},
    {Anim::Enemy_Spider_Action_Out,    "Enemy_SpiderActionOUT", kOnce, 2.5F},
    {Anim::Enemy_Airplane,             "Enemy_Airplane",        kOnce, 1,    Canopy::Stow},
    {Anim::Enemy_Jetpack,              "Enemy_Jetpack",         kLoop, 1,    Canopy::Stow},
    {Anim::Enemy_SpaceShip,            "Enemy_SpaceShip",       kLoop, 1,    Canopy::Stow,  Vec3(0.016F, -0.746F, 0.05F)},
    {Anim::Enemy_Wingsuit,             "",                      kOnce, 1,    Canopy::Stow},
    {Anim::UI_Idle,                    "UI_Idle",               kLoop, 1},
});
// clang-format on

static_assert(
    [] {
        // Row 0 must hold enum value 0, row 1 value 1, and so on. This checks the order but not
        // the length: a state added at the end of the enum without a row still compiles, and
        // kPoses.at then throws when it is asked for.
        int index = 0;
        return std::all_of(kPoses.begin(), kPoses.end(), [&](const Pose& pose) { return pose.state == Anim(index++); });
    }(),
    "the poses stand in the order of their enum");

// One row of kParachuteClips, found by enum value. The first row belongs to None, for which
// Parachute_SetAnimationState returns before it reads the table.
struct ParachuteClip {
    std::string_view clip;
    bool loop;
    float timeScale;
};

/// In the order of their enum.
constexpr auto kParachuteClips = std::to_array<ParachuteClip>({
    {"", kOnce, 1},
    {"Open-Idle", kLoop, 1},
    {"Open-Full", kOnce, 1},
    {"Open-Plus", kOnce, 1},
    {"Close-Full", kOnce, 1.5F},
    {"Close-Mid", kOnce, 1.5F},
});

constexpr float kBurstOpenSpeed = 10;
// Given as the delay when Open_Idle is queued behind Open_Plus.
constexpr float kOpenPlusSeconds = 1.3F;

/// He curls up in the first falling clip, and so makes a smaller target.
constexpr std::string_view kCurledClip = "InGame_Falling_01";
constexpr float kCurledRadiusFactor = 0.9F;
// An absolute radius, unlike the curled one, which scales the initial radius.
constexpr float kSpaceshipRadius = 1.6F;
constexpr float kSpaceshipTilt = 15;
/// The victory leap ends half a unit short of the ground. The pivot makes that up, as the run's end resets the
/// skeleton.
constexpr Vec3 kStandingOffset{0, -0.5F, 0};

/// How his launch voice rates the acrobatics.
constexpr int kVoiceFail = 2;
constexpr int kVoiceFair = 5;
constexpr int kVoiceSuccess = 8;

// Applies the canopy column of a pose. Open goes straight to the idle loop, and Keep changes
// nothing.
void MoveCanopy(PlayerController& hero, Canopy canopy)
{
    if (canopy == Canopy::Open) {
        hero.Parachute_SetAnimationState(Chute::Open_Idle);
    } else if (canopy != Canopy::Keep) {
        hero.Parachute_SetAnimationState(canopy == Canopy::CloseHalf ? Chute::Close_Mid : Chute::Close_Full);
    }
    // Hiding has to come after the closing clip is set, because Parachute_SetAnimationState makes
    // the parachute visible again on a change of state.
    if (canopy == Canopy::Stow) {
        hero.EnableParuchute(false);
    }
}

} // namespace

// Returns the track entry of the clip, or null when the pose is refused or has no clip, so callers
// must check before they use it. A refused pose has still cleared the previous one, and has reset
// the rotation if that was asked for.
TrackEntry* PlayerController::SetAnimationState(AnimationState animationState, bool queuesAnimation, bool resetRotation)
{
    // Must come before everything that sets an offset, radius, angle or flag below, or it would
    // wipe out the new pose.
    ClearPose();
    if (resetRotation) {
        ResetRotation();
    }
    const Pose& pose = kPoses.at(static_cast<std::size_t>(animationState));
    // After InGame_Portal_Hit no other pose gets past this point until hitPortal is lowered. The
    // rocket pose is also refused when its clip is already the current one, so repeated requests
    // do not restart it.
    if (hitPortal || (animationState == Anim::Enemy_Rocket && currentAnimationName == pose.clip)) {
        return nullptr;
    }

    const std::string clip = ChooseClip(animationState, pose.clip);
    Rig& skeleton = *skeletonAnimation;
    if (pose.offset) {
        skeleton.GetNode().SetLocalPosition(*pose.offset);
    }
    // The clip is tested as well as the state, since falling draws one of three clips and only the
    // first is curled. InGame_Portal_OnStay plays the same clip but keeps the full radius.
    if (animationState == Anim::InGame_Falling && clip == kCurledClip) {
        myHitCircle->radius = initialHitRadius * kCurledRadiusFactor;
    }
    ApplyPoseEffects(animationState);
    PlayPoseSound(animationState);
    MoveCanopy(*this, pose.canopy);
    // Enemy_Wingsuit has no clip. Its effects and canopy move are already done, and
    // currentAnimationName keeps the earlier name.
    if (clip.empty()) {
        return nullptr;
    }

    TrackEntry& entry = queuesAnimation ? skeleton.Queue(clip, pose.loop) : skeleton.Play(clip, pose.loop);
    entry.timeScale = pose.timeScale;
    // Set at once even for a queued clip, so it names the clip last asked for, which may not have
    // started yet.
    currentAnimationName = clip;
    return &entry;
}

/// Undoes whatever the last pose did beyond playing its clip.
void PlayerController::ClearPose()
{
    Node& skeleton = skeletonAnimation->GetNode();
    ResetSkeletonPosition();
    skeleton.SetLocalAngles({});
    skeleton.SetActive(true);
    GetAnimator().SetEnabled(false);
    dovrik_skeletonAnimation_pivot->SetLocalPosition({});
    jetpackElement->SetActive(false);
    wingsuitElement->SetActive(false);
    myHitCircle->radius = initialHitRadius;
    // ApplyPoseEffects raises this again for the two bitten poses. Note that isRotating and
    // hitPortal are not reset here and outlive the pose that set them.
    isDamageBySharpTeethEnemy = false;
}

void PlayerController::ResetSkeletonPosition()
{
    // Its origin is between his feet, which are above him while he is flipped.
    Node& skeleton = skeletonAnimation->GetNode();
    // The sign of the y scale mirrors the height: an initial y of -1.2 stays -1.2 upright and
    // becomes 1.2 when flipped.
    skeleton.SetLocalPosition(initialSkeletonLocalPosition * Vec3(1, Sign(skeleton.LocalScale().y), 1));
}

// Turns the stem of a row into a full clip name. Only the states listed here vary; the rest use
// the stem as it is.
std::string PlayerController::ChooseClip(AnimationState animationState, std::string_view stem) const
{
    switch (animationState) {
    case Anim::Acro_Inter:
        // Draws 1 or 2, giving Acro_Inter_01 or Acro_Inter_02.
        return GetRandomAnimation(stem, 1, 3);
    case Anim::Acro_Inter_Freefall:
        // The upper bound is left out, so this is 0 or 1: the plain clip or the one ending in 02.
        return fmt::format("{}{}", stem, Rng().Int(0, 2) == 0 ? "" : "02");
    case Anim::InGame_Falling:
    case Anim::InGame_Die:
        return GetRandomAnimation(stem, 1, 4);
    case Anim::InGame_Smash_In:
        return std::string(isSkySurfMechanicStarted ? "InGame_Smash_Surf" : stem);
    default:
        return std::string(stem);
    }
}

/// Never the clip that he shows now. `maxIndex` is not drawn.
std::string PlayerController::GetRandomAnimation(std::string_view baseAnimName, int minIndex, int maxIndex) const
{
    std::string name;
    // Draws again until the name differs. With InGame_Falling_02 current, the range 1 to 4 can
    // give only 01 or 03. The range must hold at least two numbers, or the loop could not end once
    // its single clip is current.
    do {
        name = fmt::format("{}{}", baseAnimName, Rng().Int(minIndex, maxIndex));
    } while (name == currentAnimationName);
    return name;
}

// Runs after ClearPose and before MoveCanopy, so a state handled here that also has a canopy move
// gets that move last.
void PlayerController::ApplyPoseEffects(AnimationState animationState)
{
    switch (animationState) {
    case Anim::Acro_Open:
        Parachute_SetAnimationState(Chute::Open_Full);
        // The idle loop waits behind the opening clip. The row for Acro_Open keeps the canopy, so
        // MoveCanopy does not cut this short.
        Parachute_SetAnimationState(Chute::Open_Idle, /*queuesAnimation=*/true);
        break;
    case Anim::InGame_Smash_In:
        if (isSkySurfMechanicStarted) {
            MoveSurfboard();
        }
        break;
    case Anim::InGame_Die:
        // Hides the parachute without changing its remembered state; the row for this pose says
        // Keep.
        EnableParuchute(false);
        break;
    case Anim::InGame_Die_Gel:
    case Anim::Enemy_Teeth:
        // Both poses show the same bite, but he turns only for Enemy_Teeth.
        isRotating = animationState == Anim::Enemy_Teeth;
        isDamageBySharpTeethEnemy = true;
        break;
    case Anim::InGame_Portal_Hit:
        // The refusal test in SetAnimationState has already passed, so this pose still plays; the
        // flag stops the ones after it.
        hitPortal = true;
        break;
    case Anim::InGame_Portal_OnStay:
        isRotating = true;
        break;
    case Anim::Enemy_SpaceShip:
        skeletonAnimation->GetNode().SetLocalAngles({0, 0, kSpaceshipTilt});
        myHitCircle->radius = kSpaceshipRadius;
        break;
    case Anim::Enemy_Jetpack:
    case Anim::Enemy_Wingsuit:
        // ClearPose switched the animator off, so it has to be enabled before it is given a
        // trigger.
        GetAnimator().SetEnabled(true);
        GetAnimator().SetTrigger(animationState == Anim::Enemy_Jetpack ? "Active_Jetpack" : "Active_Wingsuit");
        GetAnimator().Advance(0);
        break;
    case Anim::UI_Idle:
        dovrik_skeletonAnimation_pivot->SetLocalPosition(kStandingOffset);
        break;
    default:
        break;
    }
}

// The launch voices and the wind play for bots too, while the parachute and landing sounds are
// kept to the real player. Acro_Success_NoDovrikVoice shares the clip of Acro_Success but falls
// through to silence.
void PlayerController::PlayPoseSound(AnimationState animationState)
{
    Node& node = GetNode();
    const auto postUnlessBot = [&](const SoundEvent& sound) {
        if (!isBot) {
            sound.Post(node);
        }
    };
    switch (animationState) {
    case Anim::Acro_Fail:
        return Sfx().PlayLaunchVoiceAsset(node, kVoiceFail);
    case Anim::Acro_Inter:
        return Sfx().PlayLaunchVoiceAsset(node, kVoiceFair);
    case Anim::Acro_Success:
        return Sfx().PlayLaunchVoiceAsset(node, kVoiceSuccess);
    case Anim::Acro_Inter_Freefall:
        return Sfx().player_wind.Post(node);
    case Anim::Acro_Open:
        return postUnlessBot(Sfx().parachute_open);
    case Anim::InGame_Ground:
        return postUnlessBot(Sfx().player_hitGround);
    case Anim::InGame_Smash_Out:
        return postUnlessBot(Sfx().player_smashGround);
    default:
        return;
    }
}

void PlayerController::Parachute_SetAnimationState(ParachuteAnimationState animationState, bool queuesAnimation,
                                                   float delayQueuesAnimation, float overrideSpeedAnimation)
{
    // Records the new state and stops if it was already set, so a pose that asks for Open_Idle
    // again does not restart the loop.
    if (std::exchange(currentParachuteAnimState, animationState) == animationState) {
        return;
    }
    EnableParuchute(true);
    if (animationState == Chute::None) {
        return;
    }
    const ParachuteClip& row = kParachuteClips.at(static_cast<std::size_t>(animationState));
    // The StayInAir mechanic has its own set of clips, such as Open-IdleCtrl for Open-Idle.
    const bool isSteerable = currentCharacterMechanic == CharacterMechanic::StayInAir;
    const std::string clip = fmt::format("{}{}", row.clip, isSteerable ? "Ctrl" : "");
    Rig& parachute = *parachuteSkeletonAnimation;
    TrackEntry& entry =
        queuesAnimation ? parachute.Queue(clip, row.loop, delayQueuesAnimation) : parachute.Play(clip, row.loop);
    // An override of 0 or less means the speed in the table.
    entry.timeScale = overrideSpeedAnimation > 0 ? overrideSpeedAnimation : row.timeScale;
}

// Plays a fast opening, then queues the plus clip and the idle loop. The remembered state is
// Open_Idle as soon as this returns, so a falling pose that follows finds nothing to change and
// leaves the sequence running.
void PlayerController::OpenPlusParachuteAnimation()
{
    Parachute_SetAnimationState(Chute::Open_Full, false, 0, kBurstOpenSpeed);
    Parachute_SetAnimationState(Chute::Open_Plus, true);
    Parachute_SetAnimationState(Chute::Open_Idle, true, kOpenPlusSeconds);
}

void PlayerController::EnableParuchute(bool enable)
{
    parachuteSkeletonAnimation->GetNode().SetActive(enable);
    // The surfboard is shown and hidden along with the parachute, so each call here affects both.
    ShowSurfboard(enable);
}

// Takes 1 for upright or -1 for flipped. The scale is set first because ResetSkeletonPosition
// reads its sign; any offset from the current pose is lost.
void PlayerController::FlipSkeletonY(int flipValue)
{
    skeletonAnimation->GetNode().SetLocalScale({1, flipValue, 1});
    ResetSkeletonPosition();
}

void PlayerController::ChangeSortingLayer(SortingLayer layerName)
{
    skeletonAnimation->sortingLayer = layerName;
}

void PlayerController::ChangeSortingLayer(SortingLayer layerName, int order)
{
    ChangeSortingLayer(layerName);
    skeletonAnimation->sortingOrder = order;
}

void PlayerController::ChangeParachuteSortingLayer(SortingLayer layerName, int order)
{
    parachuteSkeletonAnimation->sortingLayer = layerName;
    parachuteSkeletonAnimation->sortingOrder = order;
}

void PlayerController::PlayFireFeet()
{
    if (Level().isSmashBoosterUsed) {
        for (const Ref<ParticleSystem>& fire : fireFeet) {
            fire->Play();
        }
    }
}

// Does not test the booster as PlayFireFeet does, so the fire goes out even if the flag was
// lowered while it burned.
void PlayerController::StopFireFeet()
{
    for (const Ref<ParticleSystem>& fire : fireFeet) {
        fire->Stop();
    }
}

} // namespace hk

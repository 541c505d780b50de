/*
 * Flies the hero through the rings on negative gravity, with taps pushing him back down. The start
 * resets the counters, fills the ring pool if it is empty, and sends in the first ring. Each call
 * to ActivateRing then places one ring and draws the height of the next, so that a coin trail can
 * lead there. Contacts count the rings passed or end the flight. A full flight runs through
 * CalculateRewardForce and its closing routine, an early one through EndGame or OnFinishState, and
 * both meet in TakeSuitOff. The endMiniGame flag keeps taps, contacts and second endings out once
 * an ending has begun.
 */
#include "game/player/minigames/wingsuit_minigame_state.h"

#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/data/tuning_records.h"
#include "game/player/minigames/wingsuit_pack.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/collectables/coin.h"
#include "game/run/collectables/ring_beheavior.h"
#include "game/run/level_manager.h"
#include "game/run/tags.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

#include <algorithm>

namespace hk {
namespace {

// Both the size of the pool and the number of rings in one flight, so a flight never needs the
// same ring twice.
constexpr int kRingCount = 5;
constexpr float kCoinScale = 2.2F;
constexpr float kPrizeRadius = 1;

/// Above each speed the rings come no higher than this, fastest last.
struct BandTop {
    float speed;
    float height;
};
// Later rows override earlier ones, so they must stay in rising order of speed: at 50 the top is
// 4, at 80 it is first 4 and then 3.
constexpr BandTop kBandTops[] = {{40, 4}, {70, 3}};

constexpr float kBurstDrain = 20;
constexpr float kPauseAfterBurst = 1;
constexpr float kFinalImpulse = 15;
constexpr float kCrashShake = 3;
constexpr float kCrashShakeSeconds = 0.5F;

/// The rings are as often above him as below, so the view is centred on him.
constexpr float kCameraOffset = 0;

} // namespace

HK_COMPONENT(WingsuitMinigameState);

void WingsuitMinigameState::Describe(Fields& fields)
{
    HK_FIELDS(fields, fallForce, rewardForce, finalElevationReward, ringPrefab, coinPrefab, coinsPath_Initial,
              coinsPath, limitHeight, maxHeight, minHeight, startRingPos, ringsDistance, minVel, initialGravity,
              finalGravity, minTapHeightEnable);
}

void WingsuitMinigameState::OnStartState()
{
    MinigameState::OnStartState();
    // The last ring has no trail after it, hence one trail fewer than rings: 10 + 4 * 5 = 30 coins
    // by default.
    amountFullCollectedItems += coinsPath_Initial + (kRingCount - 1) * coinsPath;
    Introduce();
    log::Note("wingsuit state...");
    log::Note("Current speed {}", Level().currentSpeed);
    // Comes before the choice of height band below, which reads the current speed.
    RaiseSpeedTo(minVel);

    // The current enemy must be the pack here, since a cast to a reference throws std::bad_cast
    // for another type.
    wingsuitPack = dynamic_cast<WingsuitPack&>(*mainCharacter->currentEnemy);
    wingsuitPack->Hide();
    // Must be cleared before ActivateRing, which sends nothing in while it is set.
    endMiniGame = false;
    currentRing = 0;
    ringGoal = 0;

    mainCharacter->SetAnimationState(PlayerController::AnimationState::Enemy_Wingsuit);
    // This also ends a gradual return of gravity, which would turn his rise into a fall.
    mainCharacter->DisablePhysics();
    // Set after DisablePhysics, which zeroes the scale. A negative scale makes him rise.
    mainCharacter->GetBody().gravityScale = initialGravity;

    if (rings.empty()) {
        CreateRings();
    }
    log::Note("SPEED {}", Level().currentSpeed);
    for (const BandTop& top : kBandTops) {
        if (Level().currentSpeed > top.speed) {
            maxHeight = top.height;
        }
    }
    // ActivateRing uses the position drawn beforehand, so the first ring needs this extra draw.
    DrawNextRingPosition();
    ActivateRing();
    RingBeheavior& first = *rings.front();
    CreateCoinPath(GetNode().Position(), first.GetNode().Position(), first, coinsPath_Initial);
    GameCamera().SetCharacterOffset_Y(kCameraOffset, /*smooth=*/true);

    CountStart();
    SetEnabled(true);
}

void WingsuitMinigameState::CreateRings()
{
    for (int index = 0; index < kRingCount; ++index) {
        Node& ring = ringPrefab.Instantiate();
        ring.SetActive(false);
        rings.emplace_back(ring.Get<RingBeheavior>())->SetPlayer(GetNode());
    }
    // Kept so that a ring taken from the pool again gets back the size it was created with.
    initScale = rings.front()->GetNode().LocalScale();
}

void WingsuitMinigameState::DrawNextRingPosition()
{
    spawnRingPos = {startRingPos, Rng().Float(minHeight, maxHeight)};
}

void WingsuitMinigameState::ActivateRing()
{
    const auto spare =
        std::find_if(rings.begin(), rings.end(), [](const auto& ring) { return !ring->GetNode().IsActive(); });
    if (currentRing >= kRingCount || endMiniGame || spare == rings.end()) {
        return;
    }
    RingBeheavior& ring = **spare;
    Node& node = ring.GetNode();
    node.SetLocalScale(initScale);
    node.SetPosition({spawnRingPos, 0});
    node.SetActive(true);
    // Counts the ring before comparing, so the fifth ring sent in is the last.
    const bool isLast = ++currentRing == kRingCount;
    ring.SetIsLastRing(isLast);

    // Drawn before the trail is laid, because the trail slopes from this ring to the height of the
    // next.
    DrawNextRingPosition();
    if (!isLast) {
        CreateCoinPath(node.Position(), spawnRingPos, ring, coinsPath);
    } else if (hcCoinsReward > 0) {
        ring.SetAlienCoin(hcCoinsReward, CoinSpacing()).GetNode().Get<CircleCollider>().radius = kPrizeRadius;
    }
}

float WingsuitMinigameState::CoinSpacing() const
{
    // Five coins split the distance between two rings into six gaps, 15 / 6 = 2.5, which keeps
    // them clear of both rings.
    return ringsDistance / static_cast<float>(coinsPath + 1);
}

void WingsuitMinigameState::CreateCoinPath(Vec2 start, Vec2 end, RingBeheavior& parent, int count) const
{
    // Counting from 1 and dividing the rise by count + 1 leaves both ends free. With 5 coins and a
    // rise of 3, each coin is 0.5 higher than the one before. Only the height of `end` matters, as
    // the horizontal step is fixed.
    for (int index = 1; index <= count; ++index) {
        const Vec2 step{CoinSpacing(), (end.y - start.y) / static_cast<float>(count + 1)};
        Node& coin = coinPrefab.Instantiate(Vec3(start + step * static_cast<float>(index), 0), &parent.GetNode());
        coin.SetLocalScale(kCoinScale);
        parent.AddCoin(coin.Get<Coin>());
    }
}

void WingsuitMinigameState::OnRunningState()
{
    if (IsTapped() && !endMiniGame && !mainCharacter->IsGrounded() &&
        (ringGoal > 0 || GetNode().Position().y >= minTapHeightEnable)) {
        PlayerControl();
    }
}

void WingsuitMinigameState::PlayerControl()
{
    mainCharacter->wingsuitElement->Get<Rig>().SetTrigger("Wingsuit_Down");
    Push(-fallForce);
}

void WingsuitMinigameState::OnPhysicsStep()
{
    if (GetNode().Position().y > limitHeight) {
        EndGame(/*enablePhysics=*/true);
    }
}

void WingsuitMinigameState::OnContact(Collider& other)
{
    if (endMiniGame || !other.HasTag(tags::kRing)) {
        return;
    }
    Sfx().getRingEvent.Post(GetNode());
    const Bounds opening = other.GetBounds();
    // Touching the collider is not enough: his centre must be within its half-height. With the
    // centre at 3 and a half-height of 1.5, he passes from 1.5 to 4.5 and hits the rim outside
    // that.
    if (std::abs(GetNode().Position().y - opening.center.y) > opening.extents.y) {
        EndGame(/*enablePhysics=*/true);
        return;
    }
    other.GetNode().Get<RingBeheavior>().GoodRing();
    ++ringGoal;
    mainCharacter->GetBody().gravityScale = finalGravity;
}

void WingsuitMinigameState::CalculateRewardForce()
{
    if (endMiniGame) {
        return;
    }
    DisableRings();
    log::Note("Goals = {}", ringGoal);
    StartRoutine(FinishGameCoolDown());

    const bool isFlawless = ringGoal >= kRingCount;
    if (isFlawless) {
        // Written after the routine has started, because its opening steps set the scale to 0 and
        // would cancel this lift.
        mainCharacter->GetBody().gravityScale = finalElevationReward;
    }
    const float reward = isFlawless ? rewardForce : 0;
    log::Note("Final Force = {}", reward);
    Level().AddSpeed(reward);
    CountWin();
}

Routine WingsuitMinigameState::FinishGameCoolDown()
{
    // Set first, so that taps, rings and the ceiling are ignored during the burst.
    endMiniGame = true;
    Body& body = mainCharacter->GetBody();
    body.gravityScale = 0;
    body.velocity = {};
    mainCharacter->wingsuitElement->Get<Rig>().SetTrigger("Wingsuit_Boost");
    Sfx().GetWingSuitSound(GetNode());
    co_await SpeedBurst(Rewards().final_ExtraSpeed, kBurstDrain, kBurstDrain);
    co_await Seconds(kPauseAfterBurst);

    mainCharacter->EnablePhysics(/*smooth=*/false);
    // The impulse has to follow EnablePhysics, which without smoothing zeroes the velocity.
    body.AddImpulse({0, kFinalImpulse});
    // Comes last because OnFinishState stops the state's routines, this one included.
    OnFinishState(PlayerStateFinishType::Complete);
}

void WingsuitMinigameState::EndGame(bool enablePhysics)
{
    if (!endMiniGame) {
        TakeSuitOff(enablePhysics, /*paid=*/0);
    }
}

void WingsuitMinigameState::OnFinishState(PlayerStateFinishType finishType)
{
    using enum PlayerStateFinishType;
    // Otherwise a burst still under way could finish the state a second time.
    StopAllRoutines();
    const int paid = PayForCoins();
    if (finishType == Incomplete_Ground) {
        BounceOffGround();
        GameCamera().Shake(kCrashShake, kCrashShakeSeconds);
    }
    if (finishType != Complete) {
        Sfx().loseWingsuitEvent.Post(GetNode());
    }
    // After a complete flight physics is already back, and enabling it again would wipe out the
    // final impulse.
    TakeSuitOff(/*enablePhysics=*/finishType == Incomplete_Fast, paid);
}

void WingsuitMinigameState::TakeSuitOff(bool enablePhysics, int paid)
{
    log::Note("End game");
    // Adds nothing new when OnFinishState has already paid, since the counters are then zero.
    // EndGame relies on this call for its payment.
    paid += PayForCoins();
    Vfx().Wingsuit_LoseSuit.Instantiate(GetNode().Position());
    Sfx().pffEvent.Post(GetNode());
    endMiniGame = true;
    DisableRings();
    ShowSC(paid);
    if (enablePhysics) {
        mainCharacter->EnablePhysics(/*smooth=*/false);
    }
    // Hide only deactivated the pack's node, and Die is what destroys it.
    if (wingsuitPack) {
        wingsuitPack->Die(&Hero(), TypeNPCDie::ByPlayer, /*deactivateEnemy=*/true);
    }
    GameCamera().ResetCharacterOffset(/*smooth=*/true);
    ReturnToNormalState();
}

int WingsuitMinigameState::PayForCoins()
{
    // Reading and clearing in one step is what makes the payment happen once, whichever end comes
    // first.
    return PaySC(Rewards(), Share(std::exchange(collectedItems, 0), std::exchange(amountFullCollectedItems, 0)));
}

void WingsuitMinigameState::DisableRings()
{
    // A full flight comes through here twice, at the reward and when the suit comes off, so
    // DisableRing has to bear a repeated call.
    for (const Ref<RingBeheavior>& ring : rings) {
        ring->DisableRing();
    }
}

} // namespace hk

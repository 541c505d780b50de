/*
 * Takes the hero from drone to drone on the spider's web. OnStartState puts him in the spider's
 * place and hangs him from its drone. A tap while he hangs, or the drone's own end of the swing,
 * leads to PhaseCompleted, which throws him on to the next drone or completes the ride; a tap in
 * the air launches the web. The next drone comes only if he took the joystick from the last one.
 * Finish pays him, resets the counters and returns him to the normal state.
 */
#include "game/player/minigames/spider_minigame_state.h"

#include "engine/prelude.h"
#include "game/data/tuning_records.h"
#include "game/player/minigames/spider_dron.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/enemies/spider_enemy.h"
#include "game/run/game.h"
#include "game/run/level_manager.h"
#include "game/services/audio/sfx_manager.h"

#include <algorithm>

namespace hk {
namespace {

using Anim = PlayerController::AnimationState;

constexpr float kCameraOffset = 4;
constexpr float kWideView = 6.48F;
constexpr float kZoomOutRate = 2;

} // namespace

HK_COMPONENT(SpiderMinigameState);

void SpiderMinigameState::Describe(Fields& fields)
{
    HK_FIELDS(fields, playerEnemyPosition, coinsPerPhase);
}

void SpiderMinigameState::OnStartState()
{
    Node& hero = GetNode();
    MinigameState::OnStartState();
    // Finish sets this total back to 0, so it does not grow from ride to ride. With 12 coins a
    // phase and 3 phases it rises by 36.
    amountFullCollectedItems += coinsPerPhase * numMinigamePhases;
    mainCharacter->DisablePhysics();
    // Stored before he is moved to the spider's height below.
    initialPosition = hero.Position();
    mainCharacter->SetAnimationState(Anim::Enemy_Spider);

    Node& spider = mainCharacter->currentEnemy->GetNode();
    spiderEnemy = spider.Get<SpiderEnemy>();
    hero.SetY(spider.Position().y);
    spiderEnemy->HideEnemy();
    // From here the spider rides on the hero, so its web starts from him.
    spider.SetParent(playerEnemyPosition.Get());
    spider.SetLocalPosition({});
    spiderEnemy->StartSwing(*this, spiderEnemy->speedSwing);

    GameCamera().SetCharacterOffset_Y(kCameraOffset, /*smooth=*/true);
    GameCamera().Zoom(kWideView, kZoomOutRate, /*enableZoomCameraAndReset=*/false);
    Introduce();
    CountStart();
    // Lets OnRunningState react again; the last ride left its own ending here.
    currentFinishType = PlayerStateFinishType::None;
    SetEnabled(true);
}

void SpiderMinigameState::OnRunningState()
{
    if (currentFinishType != PlayerStateFinishType::None) {
        return;
    }
    if (!spiderEnemy) {
        // It has crashed into a portal's shield, and the ride is over.
        OnFinishState(PlayerStateFinishType::Incomplete_Fast);
        return;
    }
    if (!IsTapped()) {
        return;
    }
    // He has a parent only while he hangs from a drone's anchor, so a tap then means letting go.
    if (GetNode().Parent() != nullptr) {
        // Otherwise the drone could end the same swing again and complete a second phase.
        spiderEnemy->currentDron->isSwinging = false;
        PhaseCompleted();
    } else if (!avoidInputByNotDronControlItemCollected) {
        spiderEnemy->LaunchSpiderWeb(*this);
    }
}

// Starting from 3 phases, three releases lead on to another drone and the fourth completes the
// ride.
void SpiderMinigameState::PhaseCompleted()
{
    mainCharacter->SetAnimationState(Anim::Enemy_Spider_Action_Out, /*queuesAnimation=*/false, /*resetRotation=*/false);
    if (numMinigamePhases > 0) {
        NextPhase();
    } else {
        OnFinishState(PlayerStateFinishType::Complete);
        Sfx().ExitDroneMinigame(GetNode());
    }
}

void SpiderMinigameState::NextPhase()
{
    // Raised before the new drone is made, which works out its own number from this one.
    ++phaseCounter;
    // He must leave the anchor first, or it would go on moving him during the flight.
    GetNode().SetParent(nullptr);
    ResetPosition(/*useTransition=*/true);
    spiderEnemy->RetractSpiderWeb();
    // The height is measured from where the drones started, not from him, so letting go early or
    // late gives the same rise.
    Impulse(spiderEnemy->initialDronPosition.y + spiderEnemy->phaseBounce, /*usePhysics=*/false);
    // Reads the flag and clears it in one go, so each drone needs a joystick of its own.
    if (std::exchange(dronControlItemCollected, false)) {
        spiderEnemy->CreateDron({Vec2(spiderEnemy->initialDronPosition), 0}, nullptr);
        // The new drone reads this only after its fly-in, so it can still be set here.
        spiderEnemy->currentDron->amountItemsReward = coinsPerPhase;
    } else {
        // With no drone to reach, taps in the air are ignored from now on.
        avoidInputByNotDronControlItemCollected = true;
    }
    Level().AddSpeed(spiderEnemy->phaseSpeed);
    --numMinigamePhases;
}

void SpiderMinigameState::DronControlTaken()
{
    dronControlItemCollected = true;
    // The joystick stands in the place of one of the phase's coins, so it counts towards the total
    // as they do.
    ++collectedItems;
    Sfx().batterySpaceshipEvent.Post(GetNode());
}

// A new ending replaces a running one, whose routine and tweens would otherwise go on moving him.
void SpiderMinigameState::OnFinishState(PlayerStateFinishType finishType)
{
    StopAllRoutines();
    tween::Kill(GetNode());
    StartRoutine(Finish(finishType));
}

Routine SpiderMinigameState::Finish(PlayerStateFinishType finishType)
{
    Node& hero = GetNode();
    const bool isComplete = finishType == PlayerStateFinishType::Complete;
    currentFinishType = finishType;
    // The prize takes the place of a coin, but is not counted as one when it is picked up.
    const float share = Share(collectedItems + (hcCoinsReward > 0 ? 1 : 0), amountFullCollectedItems);
    // Counted once, before the dummy thrown or anything else shown, which may fail to load, and shown after them.
    const int paid = PaySC(Rewards(), share);
    // Cleared only now that the share is taken; the rest works with share and paid.
    collectedItems = 0;
    amountFullCollectedItems = 0;
    if (finishType == PlayerStateFinishType::Incomplete_Ground) {
        BounceOffGround();
        if (spiderEnemy) {
            spiderEnemy->ThrowEnemy();
        }
    } else if (isComplete) {
        CountWin();
        // The last throw is never weaker than one between phases. With a phase bounce of 2 and a
        // final bounce of 6, a share of 0.25 gives 1.5 and is raised to 2, while 0.5 gives 3. The
        // speed follows the same rule.
        const float bounce = std::max(spiderEnemy->phaseBounce, share * spiderEnemy->finalBounce);
        Impulse(spiderEnemy->initialDronPosition.y + bounce, /*usePhysics=*/false);
        Level().AddSpeed(std::max(spiderEnemy->phaseSpeed, share * Rewards().final_ExtraSpeed));
    }
    ShowSC(paid);

    ResetValues();
    // Detached and upright before he is moved, since he may still hang from a turning anchor.
    hero.SetParent(nullptr);
    hero.SetAngles({});
    // Only a complete ride flies him back and waits for it below; the other endings put him there
    // at once.
    ResetPosition(/*useTransition=*/isComplete);
    if (spiderEnemy) {
        spiderEnemy->RetractSpiderWeb();
    }
    mainCharacter->SetAnimationState(Anim::InGame_Falling);
    if (isComplete) {
        mainCharacter->OpenPlusParachuteAnimation();
        co_await Until([this] { return !resetPositon; });
    }

    StopRotation();
    // The other two endings have already sent him off, by BounceOffGround or Impulse.
    if (finishType == PlayerStateFinishType::Incomplete_Fast) {
        mainCharacter->EnablePhysics(/*smooth=*/false);
    }
    // Checked again, because the spider may have gone during the wait.
    if (spiderEnemy) {
        spiderEnemy->Die(&Hero(), TypeNPCDie::ByPlayer, /*deactivateEnemy=*/true);
    }
    RestoreCamera();
    mainCharacter->ChangeState(PlayerController::CharacterState::NormalState);
    SetEnabled(false);
}

void SpiderMinigameState::ResetValues()
{
    numMinigamePhases = kPhases;
    phaseCounter = 0;
    collectedItems = 0;
    amountFullCollectedItems = 0;
    // Starts as taken, because the spider's own drone offers no joystick and the first release
    // must still bring a new drone.
    dronControlItemCollected = true;
    avoidInputByNotDronControlItemCollected = false;
}

} // namespace hk

/*
 * Hangs the spider from a drone and runs the web between them as a line whose end is moved every
 * frame. LaunchSpiderWeb and RetractSpiderWeb only set a target and flags; OnAfterFrame then moves
 * the end and draws the line, and TargetReached finishes the shot or the retreat. The flag
 * isLaunchingSpiderWeb tells the two apart. The web and the drone are nodes of their own, so
 * OnDestroy has to deal with both.
 */
#include "game/run/enemies/spider_enemy.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/line_renderer.h"
#include "game/data/database.h"
#include "game/player/minigames/spider_dron.h"
#include "game/player/minigames/spider_minigame_state.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

constexpr Vec3 kDronOffset{0, 4.76F, 0};
constexpr Vec3 kSignOffset{0, 1, 0};
constexpr Vec3 kWebEffectOffset{0, 0, -0.2F};
constexpr float kWebDepth = 0.1F;
/// Beyond the screen's right edge.
constexpr float kWebParkingX = 20;
constexpr float kArrivalDistance = 0.1F;

} // namespace

HK_COMPONENT(SpiderEnemy);

void SpiderEnemy::Describe(Fields& fields)
{
    BaseEnemy::Describe(fields);
    HK_FIELDS(fields, spiderWeb, dron, speedSpiderWeb, speedSwing, body, enemy_fake, phaseBounce, phaseSpeed,
              finalBounce, finalSpeed, _SplatterColor);
}

void SpiderEnemy::Initialization()
{
    BaseEnemy::Initialization();
    CreateSpiderElements();
}

void SpiderEnemy::CreateSpiderElements()
{
    // The drone takes over the spider's speed and the spider stops moving by itself, so that only
    // one of them drives the pair.
    initialDronPosition = GetNode().Position() + kDronOffset;
    CreateDron(initialDronPosition, nullptr);
    currentDron->speed = myMovingObject->speed;
    currentDron->isUsedToTransportSpiderEnemy = true;
    StopMovement();
    currentDron->InitialSpiderSwing(*this);

    // The web waits off screen until the next OnAfterFrame puts its end on the drone.
    const Node& web = spiderWeb.Instantiate({kWebParkingX, 0, 0});
    lineRendererSpiderWeb = web.Get<LineRenderer>();
    endSpiderWeb = web.Child(0);
    drawSpiderWeb = true;
}

void SpiderEnemy::CreateDron(Vec3 position, Node* parent)
{
    currentDron = dron.Instantiate(position, parent).Get<SpiderDron>();
}

void SpiderEnemy::OnEnable()
{
    BaseEnemy::OnEnable();
    ValidateEncounter();
}

void SpiderEnemy::ValidateEncounter()
{
    if (DataBase::GetEncounter(DataBase::encounters::gwen) == 0) {
        InstantiateInterestParticle(kSignOffset, &body->GetNode());
    }
}

void SpiderEnemy::SetFirstEncounter()
{
    // Writes only while the stored value is 0, so later calls leave the profile untouched.
    if (DataBase::GetEncounter(DataBase::encounters::gwen) == 0) {
        DataBase::SetEncounter(DataBase::encounters::gwen, 1);
    }
}

void SpiderEnemy::OnAfterFrame()
{
    // The end moves before the line is drawn, so the line shows this frame's position. If the move
    // ends a retreat, drawSpiderWeb is already false and the parked web is not drawn.
    MoveWebEnd();
    if (drawSpiderWeb) {
        lineRendererSpiderWeb->SetPosition(0, {Vec2(GetNode().DrawnPosition()), kWebDepth});
        lineRendererSpiderWeb->SetPosition(1, endSpiderWeb->Position());
    }
}

void SpiderEnemy::MoveWebEnd()
{
    // The end sticks to the drone while it is the first one, whatever the target, or while it
    // swings with no target left. Otherwise the end travels to the target, if there is one.
    if (currentDron && (firstDron || (!target && currentDron->isSwinging))) {
        endSpiderWeb->SetPosition(currentDron->GetNode().Position());
    } else if (target) {
        const Vec2 goal = target->Position();
        // Each frame covers a share of what remains: at a speedSpiderWeb of 10 and a frame of 0.02
        // seconds that is a fifth, so 5 units become 4, then 3.2. Steps this small never land
        // exactly on the goal, hence the arrival distance.
        const Vec2 end = Lerp(Vec2(endSpiderWeb->Position()), goal, speedSpiderWeb * Time::Delta());
        endSpiderWeb->SetPosition({end, 0});
        if (glm::distance(end, goal) < kArrivalDistance) {
            TargetReached();
        }
    }
}

void SpiderEnemy::TargetReached()
{
    // With the target gone, MoveWebEnd can follow the drone again as soon as it swings.
    target = nullptr;
    if (isLaunchingSpiderWeb) {
        Vfx().Swing_Drone_Hit.Instantiate(endSpiderWeb->Position() + kWebEffectOffset, endSpiderWeb.Get());
        StartSwing(*player_spiderMinigameState, speedSwing);
    } else {
        // A finished retreat parks the end off screen and collapses both points of the line, so no
        // old web is left stretched across the view.
        endSpiderWeb->SetPosition({kWebParkingX, 0, kWebDepth});
        lineRendererSpiderWeb->points = {{}, {}};
        drawSpiderWeb = false;
    }
}

void SpiderEnemy::HideEnemy()
{
    // It stays solid: carried ahead of the hero, it crashes into a portal's shield before he does.
    body->SetEnabled(false);
    Vfx().Player_Hit_SpiderBug.Instantiate(GetNode().Position(), &GetNode());
    currentDron->StopInitialSpiderSwing();
}

void SpiderEnemy::StartSwing(SpiderMinigameState& player_minigameState, float speed)
{
    isLaunchingSpiderWeb = false;
    currentDron->StartSwing(player_minigameState, speed);
}

void SpiderEnemy::LaunchSpiderWeb(SpiderMinigameState& player_minigameState)
{
    // A second shot would restart the web halfway, and a drone whose rewards are not yet created
    // cannot be caught.
    if (isLaunchingSpiderWeb || (currentDron && !currentDron->rewardsCreated)) {
        return;
    }
    player_spiderMinigameState = player_minigameState;
    player_minigameState.StopRotation();
    Hero().SetAnimationState(PlayerController::AnimationState::Enemy_Spider_Action_In);
    if (currentDron) {
        target = currentDron->GetNode();
    }
    // The end starts at the spider itself, and MoveWebEnd carries it to the drone from there.
    endSpiderWeb->SetPosition(GetNode().Position());
    isLaunchingSpiderWeb = true;
    drawSpiderWeb = true;
}

void SpiderEnemy::RetractSpiderWeb()
{
    Vfx().Swing_Release_SwingBug.Instantiate(endSpiderWeb->Position() + kWebEffectOffset,
                                             currentDron ? &currentDron->GetNode() : endSpiderWeb.Get());
    // The spider is the target now, so the end follows it even while it moves.
    target = GetNode();
    // A shot that is called back must not hang the hero from the falling drone.
    isLaunchingSpiderWeb = false;
    if (currentDron) {
        currentDron->Fall();
    }
    drawSpiderWeb = true;
    // Cleared for good: until here MoveWebEnd keeps the end on the current drone and ignores the
    // target.
    firstDron = false;
    DestroySignParticle();
    SetFirstEncounter();
}

void SpiderEnemy::ResetValues()
{
    // Takes the web's end off a swinging drone, unless it is still the first one.
    currentDron->isSwinging = false;
}

void SpiderEnemy::ThrowEnemy()
{
    enemy_fake.Instantiate(GetNode().Position());
}

// Does not call the base class's version: the node is destroyed whatever deactivateEnemy says, and
// OnDestroy then clears up the web and the drone.
void SpiderEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool /*deactivateEnemy*/)
{
    if (typeDie == TypeNPCDie::OnPortal) {
        InstantiatePortalHitParticle();
    } else if (typeDie == TypeNPCDie::ByPlayer) {
        InstantiateCoinParticle(playerController);
    }
    ShowSplatter(Vfx().Monster_Basic_Splatter, _SplatterColor);
    GetNode().Destroy();
}

void SpiderEnemy::OnDestroy()
{
    // The web was made without the spider as its parent, so it would outlive the spider. Either
    // reference may be empty, for instance when CreateSpiderElements never ran.
    if (lineRendererSpiderWeb) {
        lineRendererSpiderWeb->GetNode().Destroy();
    }
    if (currentDron) {
        currentDron->Fall();
    }
}

} // namespace hk

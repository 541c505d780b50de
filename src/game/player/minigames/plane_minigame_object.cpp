#include "game/player/minigames/plane_minigame_object.h"

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/run/game.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

constexpr Vec3 kRidePosition{0, 15, 0};
constexpr float kArrivalSeconds = 3;
constexpr Vec3 kHiddenPosition{-20, 25, 0};
constexpr float kDepartureSeconds = 2;
constexpr float kFadeInSeconds = 0.5F;

} // namespace

HK_COMPONENT(PlaneMinigameObject);

void PlaneMinigameObject::Initialization()
{
    BaseEnemy::Initialization();
    initialPosition = GetNode().Position();
    StopMovement();
    StartRoutine(ComeIntoSightWithTheRun());
}

/// It waits at the top of the sky from the start, under the run's top bar. The launch has no top bar, and there the
/// edge of the screen would cut it off, so it is seen only once the bar is up. It can only be reached after the launch.
Routine PlaneMinigameObject::ComeIntoSightWithTheRun()
{
    Rig& body = GetNode().FindChild("Body")->Get<Rig>();
    const float alpha = body.color.a;
    body.color.a = 0;
    co_await Until([] { return Ui().gameView && Ui().gameView->IsOpen(); });
    tween::Fade(body, alpha, kFadeInSeconds);
}

void PlaneMinigameObject::Restart()
{
    BaseEnemy::Restart();
    GetNode().SetPosition(initialPosition);
    StopMovement();
}

void PlaneMinigameObject::Hit()
{
    myCollider2D->SetEnabled(false);
    tween::Move(GetNode(), kRidePosition, kArrivalSeconds).SetEase(Ease::OutQuart);
}

void PlaneMinigameObject::HidePlane()
{
    tween::Kill(GetNode());
    tween::Move(GetNode(), kHiddenPosition, kDepartureSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
        DieCoolDown();
    });
}

/// Back at its place at the top of the sky, where the next bomb blast can throw him up to it. Left where it flew off
/// to, high above the sky, it would be beyond the reach of any blast.
void PlaneMinigameObject::DieCoolDown()
{
    GetNode().SetPosition(initialPosition);
    myCollider2D->SetEnabled(true);
}

void PlaneMinigameObject::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    if (typeDie != TypeNPCDie::OnPortal) {
        BaseEnemy::Die(playerController, typeDie, deactivateEnemy);
    }
}

} // namespace hk

#include "game/player/minigames/plane_minigame_object.h"

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/bounds_painter.h"
#include "game/run/camera_control.h"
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
/// How near its highest the camera counts as there: it eases towards its goal and may never quite reach it.
constexpr float kAtTheTop = 0.05F;

} // namespace

HK_COMPONENT(PlaneMinigameObject);

void PlaneMinigameObject::Initialization()
{
    BaseEnemy::Initialization();
    initialPosition = GetNode().Position();
    StopMovement();
    StartRoutine(ComeIntoSightWithTheRun());
}

/// It waits at the top of the sky from the start. With the camera at its highest it hangs under the run's top bar,
/// where it is seen whole. The launch and the first moments of the run look a little lower, and there the top edge of
/// the screen cuts it off across the top bar's band: so it stays out of sight until it has left the view above, or
/// the camera has come up to where it hangs clear of the bar, as it does when a blast throws the hero up to it. Should
/// he reach it sooner, it is seen as he takes hold.
Routine PlaneMinigameObject::ComeIntoSightWithTheRun()
{
    Rig& body = GetNode().FindChild("Body")->Get<Rig>();
    const float alpha = body.color.a;
    body.color.a = 0;
    co_await Until([this, &body, alpha] {
        if (!Ui().gameView || !Ui().gameView->IsOpen()) {
            return false;
        }
        const CameraControl& camera = GameCamera();
        const float viewTop = camera.GetCameraBoundsMaxY();
        if (viewTop >= camera.topRightBounds.y - kAtTheTop || !myCollider2D->IsEnabled()) {
            return true;
        }
        // Measured as it would be drawn: the painter leaves out what is not seen.
        BoundsPainter painter;
        body.color.a = alpha;
        body.Draw(painter);
        body.color.a = 0;
        return !painter.Drawn() || painter.Drawn()->min.y > viewTop;
    });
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

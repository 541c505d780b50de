#include "game/player/minigames/plane_minigame_object.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"

namespace hk {
namespace {

constexpr Vec3 kRidePosition{0, 15, 0};
constexpr float kArrivalSeconds = 3;
constexpr Vec3 kHiddenPosition{-20, 25, 0};
constexpr float kDepartureSeconds = 2;

} // namespace

HK_COMPONENT(PlaneMinigameObject);

void PlaneMinigameObject::Initialization()
{
    BaseEnemy::Initialization();
    initialPosition = GetNode().Position();
    StopMovement();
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

/*
 * Throws its node off the left of the screen as soon as it is enabled, and destroys it on landing.
 */
#include "game/run/enemies/fake_enemy.h"

#include "engine/prelude.h"
#include "game/run/camera_control.h"
#include "game/run/game.h"

namespace hk {
namespace {

constexpr float kBeyondEdge = 2;
constexpr float kSpinSeconds = 1;
constexpr float kThrowHeight = 1.8F;
constexpr float kThrowSeconds = 1.5F;

} // namespace

HK_COMPONENT(FakeEnemy);

void FakeEnemy::ThrowEnemy()
{
    Node& node = GetNode();
    Vec3 target = node.Position();
    // Two units past the left edge: with the edge at -9 the jump ends at -11, out of view.
    target.x = GameCamera().bottomLeftBounds.x - kBeyondEdge;
    tween::RotateBy(node, {0, 0, 360}, kSpinSeconds);
    tween::Jump(node, target, kThrowHeight, 1, kThrowSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        GetNode().Destroy();
    });
}

} // namespace hk

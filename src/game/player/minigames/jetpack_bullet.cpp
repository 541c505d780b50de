/*
 * Runs one reusable bolt through charging, flight and burst. Enabling it plays the particles and
 * starts its lifetime; a separate timer ends the charge and launches it. When the lifetime runs
 * out it explodes and deactivates its node, ready for another throw.
 */
#include "game/player/minigames/jetpack_bullet.h"

#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

constexpr float kChargeSeconds = 0.5F;
/// The share of the way to the hand that it covers in a second.
constexpr float kChargeRate = 5;
constexpr float kOvershoot = 5;
constexpr float kSpread = 6;
/// Its flight lasts a second for each this many units between it and the hero.
constexpr float kPace = 3;

} // namespace

HK_COMPONENT(JetpackBullet);

void JetpackBullet::Describe(Fields& fields)
{
    HK_FIELDS(fields, _Bullet);
}

void JetpackBullet::SetBullePosition(Node& point)
{
    bulletPosition = point;
    chargeBullet = true;
    CallLater("Shot", kChargeSeconds, [this] { Shot(); });
}

void JetpackBullet::PlayBullet()
{
    _Bullet->Clear();
    _Bullet->Play();
    // The lifetime is read here, on enabling, so it has to be set before the node is activated.
    CallLater("Desactivate", lifeTime, [this] { Desactivate(); });
}

void JetpackBullet::StopBullet()
{
    _Bullet->Clear();
    _Bullet->Stop();
}

void JetpackBullet::OnFrame()
{
    if (chargeBullet) {
        GetNode().SetPosition(Lerp(GetNode().Position(), bulletPosition->Position(), kChargeRate * Time::Delta()));
    }
}

void JetpackBullet::Shot()
{
    // Charging must end first, or the frame update would keep pulling the bolt back to the hand
    // during its flight.
    chargeBullet = false;
    const Vec2 hero = Hero().GetNode().Position();
    const Vec3 target{hero.x - kOvershoot, hero.y + Rng().Float(-kSpread, kSpread), 0};
    // The time comes from the distance to the hero, not to the target: 12 units away means 4
    // seconds.
    tween::Move(GetNode(), target, glm::distance(hero, Vec2(GetNode().Position())) / kPace).SetEase(Ease::Linear);
}

void JetpackBullet::Desactivate()
{
    Node& node = GetNode();
    Vfx().Jetpack_BulletExplosion.Instantiate(node.Position());
    // The flight is stopped before the position is reset, so that it can't move the bolt again.
    tween::Kill(node);
    node.SetLocalPosition({});
    chargeBullet = false;
    node.SetActive(false);
}

} // namespace hk

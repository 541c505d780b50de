#include "drive/player/skill.h"
#include "engine/core/time.h"
#include "game/player/player_controller.h"
#include "game/run/enemies/sharp_teeth_enemy.h"
#include "game/run/enemies/sick_enemy.h"
#include "game/run/game.h"
#include "game/run/level_manager.h"

namespace hk {
namespace {

constexpr float kDiveSpeed = 23;
constexpr float kHeroRadius = 1;
/// How much later a better target may come and still be waited for.
constexpr float kPatience = 0.5F;

/// Smashes when the dive will land on an enemy that does no harm, and holds out for a better one that is close behind.
class SmashSkill final : public Skill {
public:
    void Play(const Sight& sight, Finger& finger) override
    {
        // With a hold mechanic the smash comes at the release.
        const bool smashesOnRelease = Hero().GetCurrentCharacterMechanic() != CharacterMechanic::Default;
        const float lag = Finger::kReaction + (smashesOnRelease ? 0.07F : 0.02F);
        if (finger.IsBusy() || Hero().NextSmashTime() - Time::Now() > lag - 0.04F) {
            return;
        }
        const int now = WorthOfDive(sight, lag);
        if (now <= 0) {
            return;
        }
        for (float wait = 0.05F; wait < kPatience && HeroHeightIn(lag + wait) > Level().groundPosition_Y + 3;
             wait += 0.05F) {
            if (WorthOfDive(sight, lag + wait) > now) {
                return;
            }
        }
        finger.Tap();
    }

private:
    /// What a dive that starts after `delay` would meet first: above 0 for a good hit, the more the better.
    static int WorthOfDive(const Sight& sight, float delay)
    {
        const Vec2 hero{Hero().GetNode().Position().x, HeroHeightIn(delay)};
        float nearest = std::numeric_limits<float>::max();
        int worth = 0;
        for (const Seen& seen : sight.Things()) {
            const auto* enemy = seen.node->TryGet<BaseEnemy>();
            const float drop = hero.y - kHeroRadius - seen.bounds.Max().y;
            if (enemy == nullptr || enemy->IsDie() || drop < 0 || drop >= nearest) {
                continue;
            }
            const bool hurts = dynamic_cast<const SharpTeethEnemy*>(enemy) != nullptr ||
                               dynamic_cast<const SickEnemy*>(enemy) != nullptr;
            // A good target is aimed at squarely, and a bad one given a wide berth.
            const float reach = seen.bounds.extents.x + (hurts ? 2 * kHeroRadius : kHeroRadius / 4);
            if (std::abs(seen.CenterIn(delay + drop / kDiveSpeed).x - hero.x - kHeroRadius / 4) < reach) {
                nearest = drop;
                worth = hurts ? -1 : 1 + enemy->rank;
            }
        }
        return worth;
    }
};

} // namespace

std::unique_ptr<Skill> MakeSmashSkill()
{
    return std::make_unique<SmashSkill>();
}

} // namespace hk

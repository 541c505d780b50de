/*
 * Forecasts, from one look at the screen, what the hero would hit and how much it would be worth.
 * The constructor gathers the living enemies in sight with their worth, then steps along his free
 * flight until he meets one of them or the ground. The questions about dives and rides are
 * answered later from that same list. Its targets point into the Sight's own list, so the Sight
 * must outlive the Outlook and must not look again in the meantime.
 */
#include "drive/player/outlook.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/player/player_controller.h"
#include "game/run/enemies/money_enemy.h"
#include "game/run/enemies/sharp_teeth_enemy.h"
#include "game/run/enemies/sick_enemy.h"
#include "game/run/game.h"
#include "game/run/level_manager.h"

namespace hk {
namespace {

constexpr float kWorthOfGround = -3;
constexpr float kWorthOfBite = -5;
constexpr float kWorthOfMoney = 2.5F;
constexpr float kDiveSpeed = 22;
constexpr float kTimingError = 0.035F;
constexpr float kFlightStep = 1.0F / 30;
constexpr float kLongestFlight = 2;
/// How far above the ground he must see to make out the walkers' heads.
constexpr float kWalkerHeight = 1.6F;
/// About how long the ground takes to cross the screen, at its fastest.
constexpr float kCrossingTime = 0.85F;

float WorthOf(const Node& node, const BaseEnemy& enemy)
{
    // A biter costs the same whatever its rank. A money enemy, at 2.5, falls between a harmless
    // one of rank 1, worth 2, and one of rank 2, worth 3.
    if (node.TryGet<SharpTeethEnemy>() != nullptr || node.TryGet<SickEnemy>() != nullptr) {
        return kWorthOfBite;
    }
    return node.TryGet<MoneyEnemy>() != nullptr ? kWorthOfMoney : 1 + static_cast<float>(enemy.rank);
}

} // namespace

Outlook::Outlook(const Sight& sight)
    : heroX(Hero().GetNode().Position().x), heroRadius(Hero().GetHitCircle().GetBounds().extents.x),
      groundY(Level().groundPosition_Y)
{
    for (const Seen& seen : sight.Things()) {
        if (const auto* enemy = seen.node->TryGet<BaseEnemy>(); enemy != nullptr && !enemy->IsDie()) {
            targets.push_back({&seen, WorthOf(*seen.node, *enemy)});
        }
    }
    // When this point is out of view the foresight stays 0, and all ground is then worth 0, as
    // unknown.
    if (Camera::MainView().Visible().Contains({heroX, groundY + kWalkerHeight})) {
        groundForesight = kCrossingTime;
    }

    // A flight that meets nothing leaves the worth at 0 and flightSeconds at about 2, which
    // callers take for a long free flight.
    for (; flightSeconds < kLongestFlight; flightSeconds += kFlightStep) {
        const Vec2 hero{heroX, HeroHeightIn(flightSeconds)};
        for (const auto& [seen, worth] : targets) {
            // He trusts only a square hit, and fears even a graze.
            const Vec2 reach = Vec2(seen->bounds.extents) + heroRadius * (worth > 0 ? 0.6F : 1);
            // Dividing by the reach on each axis makes this an ellipse test. With extents and a
            // radius of 0.5, the reach is 0.8 for a good target and 1 for a biter, so 0.9 to the
            // side at equal height meets only the biter.
            if (glm::length((seen->CenterIn(flightSeconds) - hero) / reach) < 1) {
                worthOfFlight = worth;
                return;
            }
        }
        // The first step is exempt, so that touching the ground at the outset does not end the
        // flight at 0 seconds.
        if (flightSeconds > 0 && hero.y - heroRadius < groundY) {
            worthOfFlight = WorthOfGround(flightSeconds);
            return;
        }
    }
}

float Outlook::WorthOfDive(float delay, float height) const
{
    // The worse of the two ends counts: a dive worth 3 when early and -5 when late is worth -5.
    return std::min(WorthOfExactDive(delay - kTimingError, height), WorthOfExactDive(delay + kTimingError, height));
}

float Outlook::WorthOfExactDive(float delay, float height) const
{
    // The ground is the first candidate, and a target replaces it only if the dive meets that
    // target sooner.
    float nearest = height - groundY;
    float worthOfNearest = WorthOfGround(delay + nearest / kDiveSpeed);
    for (const auto& [seen, worth] : targets) {
        const float drop = height - seen->bounds.center.y;
        const float reach = seen->bounds.extents.x + heroRadius * (worth > 0 ? 0.6F : 1.1F);
        // He touches a target one radius before their centers are level. With a delay of 0.1, a
        // drop of 11.5 and a radius of 0.5, that is 0.1 + 11 / 22 = 0.6 seconds.
        const float seconds = delay + std::max(drop - heroRadius, 0.0F) / kDiveSpeed;
        // Of two that stand together, a smash takes the one that hurts.
        const float margin = worth < 0 ? heroRadius : 0;
        if (drop > 0 && drop - margin < nearest && std::abs(seen->CenterIn(seconds).x - heroX) < reach) {
            nearest = drop - margin;
            worthOfNearest = worth;
        }
    }
    return worthOfNearest;
}

int Outlook::RidesWithin(float seconds) const
{
    const float heroY = Hero().GetNode().Position().y;
    int rides = 0;
    for (const auto& [seen, worth] : targets) {
        const float reach = seen->bounds.extents.x + heroRadius;
        const float now = seen->bounds.center.x - heroX;
        const float then = seen->CenterIn(seconds).x - heroX;
        // Opposite signs mean that it passes beneath him in between, even if it is out of reach at
        // both ends, as when it goes from 4 to -4.
        if (seen->bounds.center.y < heroY && (std::min(std::abs(now), std::abs(then)) < reach || now * then < 0)) {
            if (worth < 0) {
                return 0;
            }
            ++rides;
        }
    }
    return rides;
}

float Outlook::WorthOfGround(float seconds) const
{
    return seconds < groundForesight ? kWorthOfGround : 0;
}

} // namespace hk

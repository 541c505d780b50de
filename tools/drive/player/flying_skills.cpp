// The wingsuit, the jetpack and the plane.
#include "drive/player/flight_plan.h"
#include "drive/player/skill.h"
#include "game/player/minigames/jetpack_minigame_state.h"
#include "game/player/minigames/wingsuit_minigame_state.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/run/tags.h"

namespace hk {
namespace {

/// How far ahead of his middle something touches him.
constexpr float kTouch = 1.15F;
constexpr float kLowestSafe = -2;
constexpr float kTapMargin = 0.3F;
constexpr float kDanger = 50;
/// The weight of staying near a height while nothing is at stake.
constexpr float kHabit = 0.02F;

float Square(float value)
{
    return value * value;
}

/// Grows quickly as `value` falls short of `least`.
float Shortfall(float value, float least)
{
    return kDanger * Square(std::max(least - value, 0.0F));
}

/// Times his dives so as to meet each ring in sight at its middle.
class WingsuitSkill final : public Skill {
public:
    void Play(const Sight& sight, Finger& finger) override
    {
        constexpr float kCruisingHeight = 2.5F;
        const float heroX = Hero().GetNode().Position().x;
        // When each ring comes, and how high.
        std::vector<Vec2> gates;
        for (const Seen& seen : sight.Things()) {
            if (seen.node->tag == tags::kRing && seen.velocity.x < 0) {
                gates.emplace_back((heroX + kTouch - seen.bounds.center.x) / seen.velocity.x, seen.bounds.center.y);
                isThroughFirst |= firstRing && firstRing != seen.node && gates.size() == 1;
                firstRing = firstRing ? firstRing : seen.node;
            }
        }

        const WingsuitMinigameState& suit = *Hero().wingsuitMinigameState;
        const FlightPlan plan{.push = -suit.fallForce,
                              .lowestTap = isThroughFirst ? kLowestSafe : suit.minTapHeightEnable + kTapMargin,
                              .cost = [&gates](float seconds, float y) {
                                  float cost = kHabit * Square(y - kCruisingHeight) + Shortfall(y, kLowestSafe);
                                  for (const Vec2& gate : gates) {
                                      cost += std::abs(gate.x - seconds) < FlightPlan::kStep ? Square(y - gate.y) : 0;
                                  }
                                  return cost;
                              }};
        if (!finger.IsBusy() && plan.WantsTap()) {
            finger.Tap();
        }
    }

private:
    Ref<Node> firstRing;
    bool isThroughFirst = false;
};

/// Keeps clear of the bolts, and to the height of the ace as he comes back.
class JetpackSkill final : public Skill {
public:
    void Play(const Sight& sight, Finger& finger) override
    {
        constexpr float kBoltBerth = 2;
        constexpr float kClosingIn = 3;
        std::vector<Seen> bolts;
        for (const Seen& seen : sight.Things()) {
            if (seen.node->tag == tags::kEnemyBullet) {
                bolts.push_back(seen);
            } else if (seen.node->tag == tags::kEnemyState2) {
                ace = seen;
            }
        }

        const JetpackMinigameState& jetpack = *Hero().jetpackMinigameState;
        const FlightPlan plan{
            .push = jetpack.force, .highestTap = jetpack.yLimit - kTapMargin, .cost = [&](float seconds, float y) {
                const Vec2 target = ace.CenterIn(seconds);
                const bool isClose = ace.node && target.x - start.x < kClosingIn;
                float cost = (isClose ? 1 : kHabit) * Square(y - (ace.node ? ace.bounds.center.y : start.y)) +
                             Shortfall(y, kLowestSafe);
                for (const Seen& bolt : bolts) {
                    cost += Shortfall(glm::distance(bolt.CenterIn(seconds), {start.x, y}), kBoltBerth);
                }
                return cost;
            }};
        if (!finger.IsBusy() && plan.WantsTap()) {
            finger.Tap();
        }
    }

private:
    Vec2 start = Hero().GetNode().Position();
    /// As he was last seen.
    Seen ace;
};

class PlaneSkill final : public Skill {
public:
    void Play(const Sight& /*sight*/, Finger& finger) override { finger.Drum(); }
};

} // namespace

std::unique_ptr<Skill> MakeWingsuitSkill()
{
    return std::make_unique<WingsuitSkill>();
}

std::unique_ptr<Skill> MakeJetpackSkill()
{
    return std::make_unique<JetpackSkill>();
}

std::unique_ptr<Skill> MakePlaneSkill()
{
    return std::make_unique<PlaneSkill>();
}

} // namespace hk

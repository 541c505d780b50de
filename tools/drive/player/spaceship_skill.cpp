#include "drive/player/skill.h"
#include "engine/core/time.h"
#include "game/player/minigames/spaceship_battery.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"

#include <cmath>

namespace hk {
namespace {

/// A pack that moves sideways faster than this is still sliding in.
constexpr float kAtRest = 0.1F;
constexpr int kFramesToReadSwing = 4;

/// Follows the ship's tilt, and taps so that the finger lands as the nose swings back across the fuller pack.
class SpaceshipSkill final : public Skill {
public:
    void Play(const Sight& sight, Finger& finger) override
    {
        const Node* pivot = Hero().GetNode().Parent();
        const float seconds = Time::Delta();
        if (pivot == nullptr || seconds <= 0) {
            return;
        }
        const float turn = DeltaAngle(tilt, pivot->Angles().z);
        const float acceleration = (turn / seconds - rate) / seconds;
        tilt += turn;
        rate = turn / seconds;
        const float before =
            std::exchange(expected, tilt + (rate + acceleration * Finger::kReaction / 2) * Finger::kReaction);
        if (++framesWatched < kFramesToReadSwing) {
            return;
        }

        for (const Seen& seen : sight.Things()) {
            const auto* pack = seen.node->TryGet<SpaceshipBattery>();
            if (pack == nullptr || pack->numBatteries < 2 || std::abs(seen.velocity.x) > kAtRest) {
                continue;
            }
            const Vec3 way = seen.bounds.center - pivot->Position();
            const float aim = Degrees(std::atan2(way.y, way.x));
            if (tilt / aim > 1 && before / aim > 1 && expected / aim <= 1) {
                finger.Tap();
            }
        }
    }

private:
    int framesWatched = 0;
    float tilt = 0;
    /// Degrees a second.
    float rate = 0;
    /// The tilt at which a tap decided on now would land.
    float expected = 0;
};

} // namespace

std::unique_ptr<Skill> MakeSpaceshipSkill()
{
    return std::make_unique<SpaceshipSkill>();
}

} // namespace hk

/*
 * Keeps the picture of what is on screen, taking each thing's velocity from how far its bounds
 * have moved since the look before, and forecasts the height of the hero's free flight.
 */
#include "drive/player/sight.h"

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"

namespace hk {

void Sight::Look()
{
    const Rect view = Camera::MainView().Visible();
    const std::vector<Seen> before = std::exchange(things, {});
    for (const Collider* collider : Physics::OverlapBox(view.Center(), view.Size())) {
        if (collider->GetNode().tag.empty()) {
            continue;
        }
        Seen seen{collider->GetNode(), collider->GetBounds()};
        const auto last =
            std::find_if(before.begin(), before.end(), [&](const Seen& old) { return old.node == seen.node; });
        if (last != before.end()) {
            // A frame in which no game time passes keeps the last velocity, since there is nothing
            // to divide by.
            seen.velocity =
                Time::Delta() > 0 ? Vec2(seen.bounds.center - last->bounds.center) / Time::Delta() : last->velocity;
        }
        things.push_back(seen);
    }
}

float HeroHeightIn(float seconds)
{
    const Body& body = Hero().GetBody();
    // Constant acceleration with one factor of time taken out: rising at 6 under a pull of -20, he
    // is (6 - 5) * 0.5 = 0.5 higher after half a second.
    return Hero().GetNode().Position().y + (body.velocity.y + kGravity * body.gravityScale * seconds / 2) * seconds;
}

} // namespace hk

/*
 * Decides whether to tap now by trying the allowed tap sequences over a short horizon and
 * comparing the cheapest that begins with a tap to the cheapest that does not.
 */
#include "drive/player/flight_plan.h"

#include "drive/player/finger.h"
#include "drive/player/sight.h"
#include "engine/physics/body.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"

namespace hk {
namespace {

// 20 steps of 0.085 s look 1.7 s beyond the lag.
constexpr int kSteps = 20;
/// He leaves this many steps between two taps.
constexpr int kTapGap = 4;
// A tap decided now lands about 0.17 s later, so the search starts from there.
constexpr float kLag = Finger::kReaction + 0.02F;

// Steps count from the landing, so a tap made before it has a negative lastTap.
struct Moment {
    int step;
    int lastTap;
    float y;
    float speed;
};

/// The least cost of the rest of the flight, when he does or does not tap at that moment.
float CostFrom(const FlightPlan& plan, float gravity, Moment now, bool taps)
{
    if (taps) {
        if (now.step - now.lastTap < kTapGap || now.y < plan.lowestTap || now.y > plan.highestTap) {
            // Infinity rules this branch out of the min above it; the branch without a tap is
            // always open.
            return std::numeric_limits<float>::infinity();
        }
        now.speed = plan.push;
        now.lastTap = now.step;
    }
    // Half a step of gravity gives the average speed, which is exact under constant gravity.
    now.y += (now.speed + gravity * FlightPlan::kStep / 2) * FlightPlan::kStep;
    now.speed += gravity * FlightPlan::kStep;
    ++now.step;
    const float cost = plan.cost(kLag + static_cast<float>(now.step) * FlightPlan::kStep, now.y);
    // The search tries both choices at each step, and the tap gap is what keeps the number of
    // branches down.
    return now.step == kSteps
               ? cost
               : cost + std::min(CostFrom(plan, gravity, now, true), CostFrom(plan, gravity, now, false));
}

} // namespace

bool FlightPlan::WantsTap() const
{
    const Body& body = Hero().GetBody();
    const float gravity = kGravity * body.gravityScale;
    if (gravity == 0) {
        return false;
    }
    // Works the last tap's age out of the speed: with push 5, gravity -10 and speed 3, it was 0.2
    // s ago, or 0.37 s at landing, which is 4 whole steps and just enough to tap again. A negative
    // age fits no earlier tap, so tapping is allowed at once.
    const int stepsSinceTap = static_cast<int>(((body.velocity.y - push) / gravity + kLag) / kStep);
    const Moment landing{0, stepsSinceTap >= 0 ? -stepsSinceTap : -kTapGap, HeroHeightIn(kLag),
                         body.velocity.y + gravity * kLag};
    // On a tie he does not tap.
    return CostFrom(*this, gravity, landing, true) < CostFrom(*this, gravity, landing, false);
}

} // namespace hk

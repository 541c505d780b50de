#include "drive/player/outlook.h"
#include "drive/player/skill.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"

namespace hk {
namespace {

/// From the decision to the dive.
constexpr float kPressLag = Finger::kReaction + 0.02F;
constexpr float kReleaseLag = kPressLag + 0.05F;
constexpr float kHoldLag = kPressLag + 0.27F;
/// Long enough to use either mechanic up.
constexpr float kWholeHold = 2.1F;
constexpr float kPlanningStep = 0.04F;
/// A surf pays by what it rides, and a tap does better than a short one.
constexpr int kWorthyRides = 3;

/// Smashes when the dive will land on an enemy that does no harm, and holds out for a better one that he can see
/// coming. With the board he surfs when he has the time and sees a row to ride, for as long as it lasts, and with the
/// big parachute he hovers over bare ground.
class SmashSkill final : public Skill {
public:
    void Play(const Sight& sight, Finger& finger) override
    {
        const CharacterMechanic mechanic = Hero().GetCurrentCharacterMechanic();
        if (finger.IsBusy()) {
            if (mechanic == CharacterMechanic::StayInAir) {
                Hover(sight, finger);
            } else if (mechanic == CharacterMechanic::SkySurf) {
                Surf(sight, finger);
            }
            return;
        }
        if (Hero().NextSmashTime() - Time::Now() > Finger::kReaction - 0.02F) {
            return;
        }
        const Outlook outlook(sight);
        const bool canHold = outlook.FlightSeconds() > kHoldLag + kPlanningStep;
        if (mechanic == CharacterMechanic::SkySurf && canHold && outlook.RidesWithin(kWholeHold) >= kWorthyRides) {
            if (IsTheMoment(outlook, kHoldLag)) {
                finger.Hold(kWholeHold);
            }
        } else if (IsTheMoment(outlook, mechanic == CharacterMechanic::Default ? kPressLag : kReleaseLag)) {
            finger.Tap();
        } else if (mechanic == CharacterMechanic::StayInAir && canHold && outlook.WorthOfFlight() < 0 &&
                   outlook.FlightSeconds() < kHoldLag + 3 * kPlanningStep && BestDiveAfter(outlook, kReleaseLag) <= 0) {
            finger.Hold(kWholeHold);
        }
    }

private:
    static float BestDiveAfter(const Outlook& outlook, float delay)
    {
        float best = 0;
        for (delay += kPlanningStep; delay < outlook.FlightSeconds() - kPlanningStep; delay += kPlanningStep) {
            best = std::max(best, outlook.WorthOfDive(delay, HeroHeightIn(delay)));
        }
        return best;
    }

    static bool IsTheMoment(const Outlook& outlook, float lag)
    {
        const float worth = outlook.WorthOfDive(lag, HeroHeightIn(lag));
        return lag < outlook.FlightSeconds() && worth > 0 && worth >= outlook.WorthOfFlight() &&
               worth >= BestDiveAfter(outlook, lag);
    }

    void Hover(const Sight& sight, Finger& finger)
    {
        const float height = Hero().GetNode().Position().y;
        const float rise = height - std::exchange(lastHeight, height);
        if (Hero().GetBody().gravityScale == 0 && Time::Delta() > 0 &&
            Outlook(sight).WorthOfDive(kPressLag, height + std::max(rise, 0.0F) / Time::Delta() * kPressLag) > 0) {
            finger.LetGo();
        }
    }

    /// Rides the board while harmless enemies come under it, and jumps off before a biter or when none is left.
    static void Surf(const Sight& sight, Finger& finger)
    {
        if (Hero().GetBody().gravityScale != 0) {
            return;
        }
        const Outlook outlook(sight);
        if ((outlook.WorthOfFlight() < 0 && outlook.FlightSeconds() < kReleaseLag + kPlanningStep) ||
            outlook.RidesWithin(kReleaseLag) == 0) {
            finger.LetGo();
        }
    }

    float lastHeight = 0;
};

} // namespace

std::unique_ptr<Skill> MakeSmashSkill()
{
    return std::make_unique<SmashSkill>();
}

} // namespace hk

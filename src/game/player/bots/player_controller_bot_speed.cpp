/*
 * Picks and adjusts a bot's running speed, mostly as a share of its maximum. The launch stores the
 * speed limits and a base share that depends on the bot's id; later updates choose a band by
 * whether the bot is on screen, which side it has left by, and how the hero is doing. Setting a
 * random speed cancels a running ramp, while adds and cuts give way to it. One flag marks the
 * ramp, and another keeps a second brake from starting.
 */
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/player/player_controller.h"
#include "game/player/states/first_launch_state.h"
#include "game/run/level_manager.h"

namespace hk {
namespace {

/// A range of speeds, as fractions of the maximum.
struct Pace {
    float min;
    float max;
};

// The race is kept close: a bot ahead dawdles, and one behind hurries. Once the hero is down they all run for it.
constexpr Pace kLaunchPace{0.4F, 0.95F};
constexpr Pace kTrailingPace{0.35F, 0.9F};
constexpr Pace kLeadingPace{0.6F, 0.7F};
constexpr Pace kLeadingFastHeroPace{0.5F, 0.6F};
constexpr Pace kReentryAheadPace{0.4F, 0.5F};
// Shares above 1 go past the maximum: with a maximum of 20, the bot returns at 23.2 to 27.2.
constexpr Pace kReentryBehindPace{1.16F, 1.36F};
constexpr Pace kRunawayPace{1.5F, 2};

constexpr float kLaunchSpread = 0.05F;
constexpr float kTrailingSpread = 0.03F;
constexpr float kTrailingSlowHeroBonus = 0.05F;
/// What a bot on screen gains when the hero falls into the two slow bands.
constexpr float kVeryLowSpurt = 0.7F;
constexpr float kLowSpurt = 0.3F;
constexpr float kSpurtSeconds = 1;

constexpr float kBrakeStep = 0.5F;
constexpr float kBrakeInterval = 0.1F;

} // namespace

float PlayerController::CalculatePercentageSpeed(float min, float max) const
{
    // Spreads the bots evenly by id, with id 0 the fastest. For 0.4 to 0.95 and four bots, id 0
    // gets 0.95, id 1 about 0.77 and id 3 gets 0.4. The divisor is at least 1, so a lone bot
    // causes no division by zero.
    const auto steps = static_cast<float>(std::max(Level().numBots - 1, 1));
    return max - (max - min) / steps * static_cast<float>(bot_id);
}

void PlayerController::Bot_ReportFirstLaunchStats()
{
    const float share = CalculatePercentageSpeed(kLaunchPace.min, kLaunchPace.max);
    bot_currentSpeed = Tuning().InitialSpeed() * Rng().Float(share, share + kLaunchSpread);
    bot_minimumSpeed = Level().minimumSpeed;
    bot_maximumSpeed = Level().maximumSpeed;
    // The limits must be set before this, since an instant add compares the speed with the maximum
    // and may start the brake.
    Bot_AddSpeed(kLaunchNudge, 0);
    myBody->gravityScale = FirstLaunchState::kGlideGravityScale;
    isFirstLaunchFromAircraft = true;
    bot_basePercentageSpeed = CalculatePercentageSpeed(kTrailingPace.min, kTrailingPace.max);
    StartRoutine(Bot_FirstPowerSmash());
}

void PlayerController::Bot_UpdateSpeedByPlayerPerformance(CharacterPerformance performance)
{
    using enum CharacterPerformance;
    // Until this flag is set, the launch speed stands.
    if (!bot_isFirstBounce) {
        return;
    }
    if (!bot_isOutScene) {
        if (performance == VeryLow || performance == Low) {
            Bot_AddSpeed((performance == Low ? kLowSpurt : kVeryLowSpurt) * bot_maximumSpeed, kSpurtSeconds);
        }
    } else if (bot_directionOutScene.x >= 0) {
        const Pace pace = !Hero().IsAlive() ? kRunawayPace : performance == High ? kLeadingFastHeroPace : kLeadingPace;
        Bot_SetRandomSpeed(pace.min, pace.max);
    } else if (performance == Low) {
        bot_currentSpeed = bot_maximumSpeed * (bot_basePercentageSpeed + kTrailingSlowHeroBonus);
    } else {
        Bot_SetRandomSpeed(bot_basePercentageSpeed, bot_basePercentageSpeed + kTrailingSpread);
    }
}

void PlayerController::Bot_SetReentrySpeed()
{
    const Pace pace = bot_directionOutScene.x >= 0 ? kReentryAheadPace
                      : Hero().IsAlive()           ? kReentryBehindPace
                                                   : kRunawayPace;
    Bot_SetRandomSpeed(pace.min, pace.max);
}

void PlayerController::Bot_SetRandomSpeed(float minPercentage, float maxPercentage)
{
    // A ramp left alive would overwrite the new speed, and its flag left set would block later
    // adds and cuts.
    bot_speedIncrementTween.Kill();
    bot_isTweenSpeedIncrementRunning = false;
    bot_currentSpeed = Rng().Float(minPercentage, maxPercentage) * bot_maximumSpeed;
}

void PlayerController::Bot_AddSpeed(float speedToAdd, float timeDuration)
{
    // An add that comes during a ramp is dropped, not queued.
    if (bot_isTweenSpeedIncrementRunning) {
        return;
    }
    if (timeDuration > 0) {
        bot_isTweenSpeedIncrementRunning = true;
        bot_speedIncrementTween =
            tween::Value(*this, bot_currentSpeed, bot_currentSpeed + speedToAdd, timeDuration).OnComplete(this, [this] {
                bot_isTweenSpeedIncrementRunning = false;
            });
        return;
    }
    bot_currentSpeed += speedToAdd;
    if (bot_currentSpeed > bot_maximumSpeed && !bot_isRunningReduceSpeedFasterCoroutine) {
        StartRoutine(Bot_ReduceSpeedFaster());
    }
}

Routine PlayerController::Bot_ReduceSpeedFaster()
{
    bot_isRunningReduceSpeedFasterCoroutine = true;
    // Takes off 0.5 every 0.1 seconds, so an excess of 2 needs four cuts. During a ramp the cuts
    // do nothing, but the loop keeps polling.
    while (bot_currentSpeed > bot_maximumSpeed) {
        Bot_ReduceSpeed(kBrakeStep, true);
        co_await Seconds(kBrakeInterval);
    }
    bot_isRunningReduceSpeedFasterCoroutine = false;
}

void PlayerController::Bot_ReduceSpeed(float speedToReduce, bool evaluateMinSpeed)
{
    if (!bot_isTweenSpeedIncrementRunning) {
        bot_currentSpeed = std::max(bot_currentSpeed - speedToReduce, evaluateMinSpeed ? bot_minimumSpeed : 0);
    }
}

} // namespace hk

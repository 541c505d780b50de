#include "drive/player/skill.h"
#include "engine/core/time.h"
#include "game/run/game.h"
#include "game/screens/launch_view.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

/// Taps so that the finger lands as the gauge's arrow turns round at its green end.
class LaunchSkill final : public Skill {
public:
    void Play(const Sight& /*sight*/, Finger& finger) override
    {
        constexpr float kGreenEnd = 90;
        const LaunchView& view = *Ui().launchView;
        const float angle = view.Arrow()->LocalAngles().z;
        const float fall = std::exchange(lastAngle, angle) - angle;
        if (view.IsMiniGameFinished() || fall <= 0 || Time::Delta() <= 0) {
            return;
        }
        const float framesToGo = (angle - kGreenEnd) / fall;
        if (std::abs(framesToGo - Finger::kReaction / Time::Delta() - 1.5F) <= 0.5F) {
            finger.Tap();
        }
    }

private:
    float lastAngle = 0;
};

} // namespace

std::unique_ptr<Skill> MakeLaunchSkill()
{
    return std::make_unique<LaunchSkill>();
}

} // namespace hk

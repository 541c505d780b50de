#include "drive/player/skill.h"
#include "engine/render/camera.h"
#include "game/player/minigames/spider_dron.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"

namespace hk {
namespace {

constexpr float kWebSeconds = 0.1F;
/// The coins hang further from the drone than the joystick does.
constexpr float kSlack = 0.4F;

/// Lets every swing run out, and shoots when the web will be as long as the way from the drone to its last pickup.
class SpiderSkill final : public Skill {
public:
    void Play(const Sight& /*sight*/, Finger& finger) override
    {
        const Node& hero = Hero().GetNode();
        if (hero.Parent() != nullptr) {
            hasShot = false;
            return;
        }
        if (hasShot) {
            return;
        }
        for (const SpiderDron* drone : Node::AllOfType<SpiderDron>()) {
            const Node& last = *drone->GetNode().Children().back();
            if (!drone->rewardsCreated || drone->IsFalling() ||
                !Camera::MainView().Visible().Contains(last.Position())) {
                continue;
            }
            const Vec2 hook = drone->GetNode().Position();
            const Vec2 caught{hero.Position().x, HeroHeightIn(Finger::kReaction + kWebSeconds)};
            if (caught.y < hook.y &&
                glm::distance(hook, caught) > glm::distance(hook, Vec2(last.Position())) + kSlack) {
                finger.Tap();
                hasShot = true;
            }
        }
    }

private:
    bool hasShot = false;
};

} // namespace

std::unique_ptr<Skill> MakeSpiderSkill()
{
    return std::make_unique<SpiderSkill>();
}

} // namespace hk

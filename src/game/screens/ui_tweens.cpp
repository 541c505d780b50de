#include "game/screens/ui_tweens.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/data/text_format.h"

namespace hk {
namespace {

/// Remembers a node's running punch, to tell it from the node's other tweens.
struct RunningPunch : Component {
    Tween punch;
};

} // namespace

Tween PopIn(Node& node, float duration, float delay)
{
    return tween::Scale(node, 1, duration).SetDelay(delay).SetEase(Ease::InOutBack);
}

void HideAtOnce(Node& node)
{
    tween::Kill(node);
    node.SetLocalScale(0);
}

Tween PunchAndRewind(Node& node, float punch, float duration, int vibrato)
{
    auto* running = node.TryGet<RunningPunch>();
    if (running == nullptr) {
        running = &node.Add<RunningPunch>();
    }
    running->punch.Rewind();
    running->punch = tween::PunchScale(node, Vec3(punch), duration, vibrato);
    return running->punch;
}

Tween CountUp(Text& label, int to, float duration)
{
    const auto show = [&label, to](float share) { label.text = GroupedNumber(ToInt(static_cast<double>(to) * share)); };
    return tween::Value(
        label, [] { return 0.0F; }, show, 1, duration);
}

void FlipNumber(Text& label, int number)
{
    constexpr float kFlipTime = 0.1F;
    constexpr float kReturnDelay = 0.2F;
    tween::Scale(label.GetNode(), 0, kFlipTime).OnComplete(&label, [&label, number] {
        label.text = GroupedNumber(number);
    });
    tween::Scale(label.GetNode(), 1, kFlipTime).SetDelay(kReturnDelay);
}

} // namespace hk

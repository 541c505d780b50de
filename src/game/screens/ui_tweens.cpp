#include "game/screens/ui_tweens.h"

#include "engine/render/bounds_painter.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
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

float PunchThatFits(const Node& node, float punch)
{
    if (punch <= 0) {
        return punch;
    }
    BoundsPainter painter;
    for (Drawable* drawable : DrawOrder::Of(node).interface) {
        drawable->Draw(painter);
    }
    if (!painter.Drawn()) {
        return punch;
    }
    // The scale grows about the node's place, so each side of what it draws moves out in proportion to its reach
    // from there; the side that meets its edge first sets how much larger it may grow.
    const Rect drawn = *painter.Drawn();
    const Rect screen = CameraView::Interface().Visible();
    const Vec2 pivot = node.Position();
    float growth = std::numeric_limits<float>::infinity();
    for (const int axis : {0, 1}) {
        if (const float reach = pivot[axis] - drawn.min[axis]; reach > 0) {
            growth = std::min(growth, (pivot[axis] - screen.min[axis]) / reach);
        }
        if (const float reach = drawn.max[axis] - pivot[axis]; reach > 0) {
            growth = std::min(growth, (screen.max[axis] - pivot[axis]) / reach);
        }
    }
    const float scale = node.LocalScale().x;
    return Clamp(scale * (growth - 1), 0, punch);
}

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
    running->punch = tween::PunchScale(node, Vec3(PunchThatFits(node, punch)), duration, vibrato);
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

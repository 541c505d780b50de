/*
 * Adds to its own copy of the angles, taken at creation, and writes that to the node.
 */
#include "game/screens/behaviours/rotate.h"

#include "engine/prelude.h"

namespace hk {
namespace {
constexpr float kDegreesPerSecond = 100;
}

HK_COMPONENT(Rotate);

void Rotate::OnCreate()
{
    angle = GetNode().Angles();
}

void Rotate::OnFrame()
{
    angle.y += kDegreesPerSecond * Time::Delta();
    GetNode().SetAngles(angle);
}

} // namespace hk

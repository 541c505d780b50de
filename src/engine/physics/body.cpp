/*
 * Carries a node along by its velocity and smooths its drawing between physics steps. In each step
 * the world calls Step, runs the contact handlers and then calls EndStep, which measures the whole
 * displacement for Interpolate to use.
 */
#include "engine/physics/body.h"

#include "engine/content/fields.h"
#include "engine/systems.h"

namespace hk {

HK_COMPONENT(Body);

void Body::Describe(Fields& fields)
{
    HK_FIELDS(fields, kind, velocity, gravityScale);
}

void Body::AddImpulse(Vec2 impulse)
{
    if (kind == Kind::Dynamic) {
        velocity += impulse;
    }
}

void Body::OnEnable()
{
    Sys().physics.Add(*this);
}

void Body::OnDisable()
{
    Sys().physics.Remove(*this);
    lastMove = {};
    stepStart.reset();
    GetNode().drawOffset = {};
}

void Body::Step(float seconds)
{
    // Gravity comes before the move, so a body at rest already falls in this step: 0.1 seconds
    // give a velocity of -0.981 and a move of -0.0981.
    AddImpulse({0, kGravity * gravityScale * seconds});
    stepStart = Vec2(GetNode().Position());
    lastMove = kind == Kind::Static ? Vec2() : velocity * seconds;
    if (lastMove != Vec2()) {
        GetNode().Translate(Vec3(lastMove, 0));
    }
}

void Body::EndStep()
{
    // A body disabled by a contact handler has lost its start, and keeps the zero move that
    // OnDisable left.
    if (stepStart && kind != Kind::Static) {
        lastMove = Vec2(GetNode().Position()) - *stepStart;
    }
    stepStart.reset();
}

void Body::Interpolate(float progress)
{
    // At progress 0.25 the node is drawn three quarters of the last move behind its position, and
    // at 1 right on it.
    GetNode().drawOffset = lastMove * (progress - 1);
}

} // namespace hk

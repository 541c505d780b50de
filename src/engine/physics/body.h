#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace hk {

constexpr float kGravity = -9.81F;

/// Moves its node at each physics step, and has it drawn smoothly in between. Nothing ever pushes back.
class Body : public Component {
public:
    /// A kinematic body keeps its velocity but feels neither gravity nor impulses; a static one does not move.
    enum class Kind : std::uint8_t { Dynamic, Kinematic, Static };

    Kind kind = Kind::Dynamic;
    Vec2 velocity{};
    float gravityScale = 1;

    /// Every body has mass 1.
    void AddImpulse(Vec2 impulse);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Step(float seconds);
    /// After the step's contacts, whose handlers may have moved the node too: it is drawn along the way it really went.
    void EndStep();
    /// `progress` is how far the frame has come from the last step to the next, from 0 to 1.
    void Interpolate(float progress);

    Vec2 lastMove{};
    std::optional<Vec2> stepStart;
};

} // namespace hk

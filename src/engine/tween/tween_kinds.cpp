/*
 * Makes the tweens of nodes, drawables and single values. A tween is handed to the runner as a
 * target, a `begin` closure and a duration. The closure runs once, before the first write, to read
 * the start value and return the writer that sets the value from then on. Plain changes go through
 * `Between`, punches and shakes through `Swing`, and `Jump` has a writer of its own. The closures
 * refer to their node or drawable directly, and rely on the runner to leave a tween alone once its
 * target is gone.
 */
#include "engine/render/drawable.h"
#include "engine/systems.h"
#include "engine/tween/tween.h"

#include <cmath>

namespace hk::tween {
namespace {

/// One of a node's vectors.
struct Property {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};

// `Swing` keeps the address of such a constant, both to reach the value later and to tell which
// value a tween swings. A temporary `Property` would not live long enough for that.
constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property kAngles{&Node::Angles, &Node::SetAngles};
constexpr Property kLocalAngles{&Node::LocalAngles, &Node::SetLocalAngles};

/// From what `get` reads at the start to what `end` makes of that.
template <class Get, class Set, class End>
Tween Between(Object& target, Get get, Set set, End end, float duration)
{
    const auto begin = [=](TweenState& state) -> TweenState::Writer {
        const auto from = get();
        const auto to = end(from);
        // `state` is held by reference so that an ease set later still counts. The state owns this
        // writer and has reached its final address before `begin` runs.
        return [=, &state](float t, int laps) {
            // Each incremental lap adds the whole distance again: from 10 to 15, an eased 0.5 on
            // lap 2 is progress 2.5 and gives 22.5. At exactly 1 the end value itself is written,
            // free of rounding.
            const float progress = Evaluate(state.ease, t) + static_cast<float>(laps);
            set(progress == 1 ? to : LerpUnclamped(from, to, progress));
        };
    };
    return Sys().tweens.Add({target, begin, duration});
}

template <class End>
Tween Vector(Node& node, Property property, End end, float duration)
{
    return Between(
        node, [=, &node] { return (node.*property.get)(); }, [=, &node](Vec3 value) { (node.*property.set)(value); },
        end, duration);
}

// An end that does not depend on the start value.
template <class T>
auto Fixed(T to)
{
    return [to](const T& /*from*/) { return to; };
}

// The end may lie outside a single turn: from 350 to 10 degrees it is 370, so that the steps
// between go 20 degrees forward and not 340 back.
auto ShortestWayTo(Vec3 to)
{
    return [to](Vec3 from) {
        return from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    };
}

Tween Axis(Node& node, Property property, int axis, float to, float duration)
{
    // Reads the vector afresh for each write and replaces one component, so tweens of other axes
    // can run on the same node.
    const auto set = [=, &node](float value) {
        Vec3 vector = (node.*property.get)();
        vector[axis] = value;
        (node.*property.set)(vector);
    };
    return Between(
        node, [=, &node] { return (node.*property.get)()[axis]; }, set, Fixed(to), duration);
}

/// Visits `offsets` from the resting value in turn, each swing taking longer than the one before.
Tween Swing(Node& node, const Property& property, std::vector<Vec3> offsets, float duration)
{
    const auto begin = [&node, &property, offsets = std::move(offsets)](TweenState& state) -> TweenState::Writer {
        // A swing that starts during another shares its resting value, or repeated taps would make it drift.
        state.rest = (node.*property.get)();
        // A tween gets its `swings` only when it begins, so one still in its delay, whose resting
        // value is not read yet, is passed over.
        for (const auto& other : Sys().tweens.Of(node)) {
            if (other->IsActive() && other->swings == &property) {
                state.rest = other->rest;
            }
        }
        state.swings = &property;
        // The references reach into the closure stored in `state.begin`, which owns `offsets`, so
        // that must not be replaced while the tween runs. Laps are ignored: an incremental loop
        // acts like a restart.
        return [&](float t, int /*laps*/) {
            const auto count = static_cast<float>(offsets.size());
            // Swing number n lasts n shares of the time. Four swings make 10 shares, so a `t` of
            // 0.5 is 5 shares in: less 1 and 2, that leaves 2 of the third swing's 3.
            float time = t * count * (count + 1) / 2;
            std::size_t swing = 0;
            // The first test keeps the last swing in use if rounding leaves time over at the end.
            while (swing + 1 < offsets.size() && time > static_cast<float>(swing + 1)) {
                time -= static_cast<float>(++swing);
            }
            const Vec3 from = swing > 0 ? offsets[swing - 1] : Vec3();
            // The ease shapes each swing by itself, not the tween as a whole.
            const float progress = Evaluate(state.ease, time / static_cast<float>(swing + 1));
            (node.*property.set)(state.rest + LerpUnclamped(from, offsets[swing], progress));
        };
    };
    return Sys().tweens.Add({node, begin, duration});
}

/// Offsets that fade out to nothing; `direction` gives each at full strength.
template <class Direction>
std::vector<Vec3> FadingOffsets(float duration, int vibrato, Direction direction)
{
    // At least one swing out and one back, however short the duration. A vibrato of 10 over 0.5
    // seconds makes 5.
    const int count = std::max(2, ToInt(static_cast<float>(vibrato) * duration));
    std::vector<Vec3> offsets(count);
    // The last offset is left at zero, so that the value ends at rest. Five offsets have strengths
    // of 1, 0.8, 0.6, 0.4 and 0.
    for (int swing = 0; swing < count - 1; ++swing) {
        offsets[swing] = direction(swing) * (1 - static_cast<float>(swing) / static_cast<float>(count));
    }
    return offsets;
}

Tween Punch(Node& node, const Property& property, Vec3 punch, float duration, int vibrato, float elasticity)
{
    // With a punch of 1, an elasticity of 0.5 and five swings, the offsets are 1, -0.4, 0.6, -0.2
    // and 0.
    const auto direction = [=](int swing) { return swing % 2 == 0 ? punch : -punch * Clamp01(elasticity); };
    return Swing(node, property, FadingOffsets(duration, vibrato, direction), duration);
}

Tween Shake(Node& node, const Property& property, Vec3 strength, float duration, int vibrato, float randomness)
{
    // The directions are drawn when the tween is made, so its loops repeat the same shake.
    Random& random = Sys().looks;
    float angle = random.Float(0, 360);
    const auto direction = [&](int /*swing*/) {
        // Half a turn plus the stray: with a randomness of 0 the swings go back and forth along
        // one line.
        angle += 180 + random.Float(-randomness, randomness);
        return strength * Vec3(std::cos(Radians(angle)), std::sin(Radians(angle)), std::cos(Radians(angle)));
    };
    return Swing(node, property, FadingOffsets(duration, vibrato, direction), duration);
}

} // namespace

Tween Move(Node& node, Vec3 to, float duration)
{
    return Vector(node, kPosition, Fixed(to), duration);
}
Tween MoveX(Node& node, float to, float duration)
{
    return Axis(node, kPosition, 0, to, duration);
}
Tween MoveY(Node& node, float to, float duration)
{
    return Axis(node, kPosition, 1, to, duration);
}
Tween LocalMove(Node& node, Vec3 to, float duration)
{
    return Vector(node, kLocalPosition, Fixed(to), duration);
}
Tween LocalMoveX(Node& node, float to, float duration)
{
    return Axis(node, kLocalPosition, 0, to, duration);
}
Tween LocalMoveY(Node& node, float to, float duration)
{
    return Axis(node, kLocalPosition, 1, to, duration);
}

Tween Jump(Node& node, Vec3 to, float height, int jumps, float duration)
{
    const auto begin = [=, &node](TweenState& state) -> TweenState::Writer {
        return [=, &node, &state, from = node.Position()](float t, int /*laps*/) {
            const float progress = Evaluate(state.ease, t);
            // The place within the current arc. With 2 jumps of height 3, a progress of 0.25 gives
            // 0.5, the top of the first arc, where the lift is 4 * 3 * 0.5 * 0.5 = 3. At progress
            // 1 it is 0, so the node lands on `to`. The clamp keeps an ease that overshoots from
            // adding a lift below or beyond the arcs.
            const float hop = std::fmod(Clamp01(progress) * static_cast<float>(jumps), 1.0F);
            node.SetPosition(LerpUnclamped(from, to, progress) + Vec3(0, 4 * height * hop * (1 - hop), 0));
        };
    };
    return Sys().tweens.Add({node, begin, duration});
}

Tween Scale(Node& node, Vec3 to, float duration)
{
    return Vector(node, kScale, Fixed(to), duration);
}
Tween Scale(Node& node, float to, float duration)
{
    return Scale(node, Vec3(to), duration);
}
Tween ScaleX(Node& node, float to, float duration)
{
    return Axis(node, kScale, 0, to, duration);
}
Tween ScaleY(Node& node, float to, float duration)
{
    return Axis(node, kScale, 1, to, duration);
}

Tween Rotate(Node& node, Vec3 to, float duration)
{
    return Vector(node, kAngles, ShortestWayTo(to), duration);
}
Tween LocalRotate(Node& node, Vec3 to, float duration)
{
    return Vector(node, kLocalAngles, ShortestWayTo(to), duration);
}

Tween RotateBy(Node& node, Vec3 angles, float duration)
{
    // The end is relative to the start, so incremental loops keep turning: 90 degrees a lap comes
    // to 270 after three.
    return Vector(
        node, kLocalAngles, [angles](Vec3 from) { return from + angles; }, duration);
}

Tween PunchPosition(Node& node, Vec3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(node, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity)
{
    // The offset is added to the resting scale, not multiplied: 1 punched by 0.2 swings out to
    // 1.2.
    return Punch(node, kScale, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Node& node, Vec3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(node, kLocalAngles, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Node& node, Vec3 strength, float duration, int vibrato, float randomness)
{
    return Shake(node, kLocalPosition, strength, duration, vibrato, randomness);
}

Tween ShakeScale(Node& node, Vec3 strength, float duration, int vibrato, float randomness)
{
    return Shake(node, kScale, strength, duration, vibrato, randomness);
}

Tween ShakeRotation(Node& node, Vec3 strength, float duration, int vibrato, float randomness)
{
    return Shake(node, kLocalAngles, strength, duration, vibrato, randomness);
}

Tween Fade(Drawable& drawable, float alpha, float duration)
{
    return Value(drawable, drawable.color.a, alpha, duration);
}

Tween Tint(Drawable& drawable, Color to, float duration)
{
    // Writes the whole colour, alpha included. If a `Fade` runs on the same drawable, the one made
    // later has the last word on alpha in each update.
    return Between(
        drawable, [&drawable] { return drawable.color; }, [&drawable](Color color) { drawable.color = color; },
        Fixed(to), duration);
}

Tween Value(Object& target, float& member, float to, float duration)
{
    return Value(
        target, [&member] { return member; }, [&member](float value) { member = value; }, to, duration);
}

Tween Value(Object& target, std::function<float()> get, std::function<void(float)> set, float to, float duration)
{
    // Whatever `get` and `set` refer to must live as long as `target`, the only object that the
    // runner checks.
    return Between(target, std::move(get), std::move(set), Fixed(to), duration);
}

} // namespace hk::tween

#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>

namespace hk {

class Drawable;
class Node;
struct TweenState;

enum class LoopKind : std::uint8_t { Restart, Yoyo, Incremental };

/// A handle to a running tween, for setting it up in a chain. It stays safe to use after the tween has ended.
///
/// A tween reads its start value when its delay ends, outlives deactivation, and dies silently with its target.
/// A callback names its owner, and is skipped once that is gone. The ease is `OutQuad` unless set.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Runs in real time, whatever the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween OnStart(Object* owner, std::function<void()> call) const;
    Tween OnComplete(Object* owner, std::function<void()> call) const;

    bool IsActive() const;
    void Kill() const;
    /// Jumps to the end and runs the completion callback. An endless tween only stops.
    void Complete() const;
    /// Puts the start value back, and stops.
    void Rewind() const;

private:
    template <class Change>
    Tween With(const Change& change) const;

    std::weak_ptr<TweenState> state;
};

namespace tween {

Tween Move(Node& node, Vec3 to, float duration);
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween LocalMove(Node& node, Vec3 to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
/// Travels to a world position in `jumps` arcs of that height.
Tween Jump(Node& node, Vec3 to, float height, int jumps, float duration);

Tween Scale(Node& node, Vec3 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween ScaleX(Node& node, float to, float duration);
Tween ScaleY(Node& node, float to, float duration);

/// These two take the shortest way about each axis.
Tween Rotate(Node& node, Vec3 to, float duration);
Tween LocalRotate(Node& node, Vec3 to, float duration);
/// Adds to the local angles, by whole turns if need be.
Tween RotateBy(Node& node, Vec3 angles, float duration);

/// A punch swings the local value out by `punch` and springs back, `vibrato` swings a second, each reaching
/// `elasticity` of its strength on the far side.
Tween PunchPosition(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// A shake is a punch whose swings stray from straight across by up to `randomness` degrees.
Tween ShakePosition(Node& node, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Node& node, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Node& node, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);

Tween Fade(Drawable& drawable, float alpha, float duration);
Tween Tint(Drawable& drawable, Color to, float duration);

/// Tweens a member of `target`.
Tween Value(Object& target, float& member, float to, float duration);
Tween Value(Object& target, std::function<float()> get, std::function<void(float)> set, float to, float duration);

// These act on the tweens of exactly that target: a node's spare those of its components and its children.
void Kill(const Object& target);
void Complete(const Object& target);
void Rewind(const Object& target);

} // namespace tween
} // namespace hk

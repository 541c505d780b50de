/*
 * Carries out the calls on a tween's handle and on all tweens of a target. The setters go through
 * `With` and only store values, which the runner reads as it advances the tween.
 */
#include "engine/tween/tween.h"

#include "engine/systems.h"

namespace hk {

// A handle that is empty, or whose state is gone, skips the change, so a chain on it does nothing.
template <class Change>
Tween Tween::With(const Change& change) const
{
    if (const std::shared_ptr<TweenState> tween = state.lock()) {
        change(*tween);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    return With([=](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const
{
    // A negative delay would count as time already run.
    return With([=](TweenState& tween) { tween.delay = std::max(seconds, 0.0F); });
}

Tween Tween::SetLoops(int count, LoopKind kind) const
{
    return With([=](TweenState& tween) {
        tween.loops = count;
        tween.loopKind = kind;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const
{
    return With([=](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::OnStart(Object* owner, std::function<void()> call) const
{
    // Captured by reference so that `call` can be moved; `With` runs the lambda before it returns.
    return With([&](TweenState& tween) { tween.onStart = {owner, std::move(call)}; });
}

Tween Tween::OnComplete(Object* owner, std::function<void()> call) const
{
    return With([&](TweenState& tween) { tween.onComplete = {owner, std::move(call)}; });
}

bool Tween::IsActive() const
{
    const std::shared_ptr<TweenState> tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const
{
    // The value stays where it is and no callback runs. The runner drops the state in its next
    // update.
    With([](TweenState& tween) { tween.ended = true; });
}

void Tween::Complete() const
{
    With([](TweenState& tween) { tween.Complete(); });
}

void Tween::Rewind() const
{
    With([](TweenState& tween) { tween.Rewind(); });
}

void tween::Kill(const Object& target)
{
    for (const auto& tween : Sys().tweens.Of(target)) {
        tween->ended = true;
    }
}

void tween::Complete(const Object& target)
{
    // `Of` returns a list of its own, so a completion callback may add tweens during the loop.
    for (const auto& tween : Sys().tweens.Of(target)) {
        tween->Complete();
    }
}

void tween::Rewind(const Object& target)
{
    // Newest first, so that the value from before them all is the one that stays.
    const auto tweens = Sys().tweens.Of(target);
    std::for_each(tweens.rbegin(), tweens.rend(), [](const auto& tween) { tween->Rewind(); });
}

} // namespace hk

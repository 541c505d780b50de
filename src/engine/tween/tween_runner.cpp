/*
 * Owns the tweens and steps them in each update. `Advance` adds up time, begins a tween after its
 * delay and turns the time into a lap and a place in it; `Complete` writes the end and runs the
 * callback.
 */
#include "engine/tween/tween_runner.h"

#include "engine/systems.h"

namespace hk {

void TweenState::Callback::Run() const
{
    if (const Object* alive = owner.Get(); alive != nullptr && call) {
        Guarded(alive, call);
    }
}

void TweenState::Advance(float seconds)
{
    constexpr double kTolerance = 1e-6;
    elapsed += seconds;
    // Without the tolerance, rounding in the summed steps could put off the end by a frame.
    const double time = elapsed - delay + kTolerance;
    if (time < 0) {
        return;
    }
    Begin();
    // The start callback may have killed the tween.
    if (ended) {
        return;
    }
    // A duration of 0 must not reach the division below.
    if (duration <= 0 || (loops != Tween::kForever && time >= static_cast<double>(duration) * loops)) {
        Complete();
        return;
    }
    // With a duration of 0.5, a time of 1.2 is lap 2 at 0.4.
    const int lap = ToInt(time / duration);
    WriteAt(lap, static_cast<float>(time / duration - lap));
}

void TweenState::Complete()
{
    if (!IsActive() || loops == Tween::kForever) {
        ended = true;
        return;
    }
    Begin();
    // Set before the callback, so that completing the tween again from there does nothing.
    ended = true;
    // An even number of yoyo loops ends on a backward lap, at the start value.
    WriteAt(std::max(loops, 1) - 1, 1);
    completing = true;
    onComplete.Run();
    completing = false;
}

void TweenState::Rewind()
{
    if (write && target && (!ended || completing)) {
        write(0, 0);
    }
    ended = true;
}

void TweenState::Begin()
{
    if (!write) {
        write = begin(*this);
        onStart.Run();
    }
}

void TweenState::WriteAt(int lap, float t) const
{
    const bool backwards = loopKind == LoopKind::Yoyo && lap % 2 == 1;
    write(backwards ? 1 - t : t, loopKind == LoopKind::Incremental ? lap : 0);
}

Tween TweenRunner::Add(TweenState state)
{
    return Tween(tweens.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

void TweenRunner::Update()
{
    const FrameClock& clock = Sys().clock;
    // Callbacks may add tweens and so move the list's storage, hence the index. The count is fixed
    // first, so new ones wait for the next update.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        TweenState& tween = *tweens[index];
        const float seconds = tween.unscaled ? clock.unscaledDelta : clock.delta;
        // An instant tween runs even while time stands still.
        const bool isInstant = tween.duration <= 0 && tween.delay <= 0;
        if (!tween.IsActive() || (seconds <= 0 && !isInstant)) {
            continue;
        }
        try {
            tween.Advance(seconds);
        } catch (const std::exception& error) {
            detail::ReportFault(tween.target.Get(), error);
            tween.ended = true;
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Of(const Object& target) const
{
    std::vector<std::shared_ptr<TweenState>> found;
    std::copy_if(tweens.begin(), tweens.end(), std::back_inserter(found),
                 [&](const auto& tween) { return tween->target.Get() == &target; });
    return found;
}

} // namespace hk

#pragma once

#include "engine/tween/tween.h"

#include <vector>

namespace hk {

/// Everything about one tween.
struct TweenState {
    struct Callback {
        Ref<Object> owner;
        std::function<void()> call;

        void Run() const;
    };

    /// Writes the value for a time from 0 to 1, on top of `laps` whole incremental loops.
    using Writer = std::function<void(float t, int laps)>;

    Ref<Object> target;
    /// Reads the start value, and returns the writer.
    std::function<Writer(TweenState&)> begin;
    float duration = 0;

    Writer write;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool unscaled = false;
    Callback onStart;
    Callback onComplete;

    /// For a punch or a shake: which value it swings, and where that rests.
    const void* swings = nullptr;
    Vec3 rest{};

    double elapsed = 0;
    bool ended = false;
    /// Its completion callback is running, and may still rewind it.
    bool completing = false;

    bool IsActive() const { return !ended && target; }
    void Advance(float seconds);
    void Complete();
    void Rewind();

private:
    void Begin();
    void WriteAt(int lap, float t) const;
};

/// Advances all tweens, in the order in which they were made.
class TweenRunner {
public:
    Tween Add(TweenState state);
    void Update();

    /// The tweens of a target that have not been swept away yet, oldest first.
    std::vector<std::shared_ptr<TweenState>> Of(const Object& target) const;

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace hk

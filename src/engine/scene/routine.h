#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace hk {

/// What a routine waits for. Every wait lasts at least until the next frame, but for `EndOfFrame`.
struct Wait {
    enum class Kind : std::uint8_t { Frame, Scaled, Real, Condition, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame()
{
    return {};
}
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::Scaled, seconds};
}
inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::Real, seconds};
}
/// Tests the condition once a frame, whatever the time scale.
inline Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
/// Resumes after the frame has been drawn.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

/// A timed sequence, written as a coroutine and run by `Component::StartRoutine`.
///
/// It may `co_await` a `Wait`, or another routine, which then runs as a part of it. Take parameters by value, and
/// never make a capturing lambda a coroutine: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next)
        {
            wait = std::move(next);
            return {};
        }
        /// The awaited routine is a temporary of this one's frame, so it lives exactly as long as the wait.
        std::suspend_always await_transform(Routine&& routine)
        {
            child = routine.handle;
            return {};
        }

        Wait wait;
        Handle child;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine()
    {
        if (handle) {
            handle.destroy();
        }
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Names one started routine. It stays safe to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;

    explicit RoutineHandle(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

} // namespace hk

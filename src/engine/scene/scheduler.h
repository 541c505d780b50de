#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <memory>
#include <vector>

namespace hk {

/// Runs the routines and the delayed calls of all components, in the order in which they were started.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(std::uint64_t id) const;
    void Stop(std::uint64_t id);
    void StopAll(Component& owner);

    /// An `interval` of 0 calls once.
    void AddCall(Component& owner, std::string_view name, float delay, float interval, std::function<void()> call);
    /// An empty name matches all.
    void CancelCalls(const Component& owner, std::string_view name);

    void Update();
    /// Resumes the end-of-frame waits, and forgets whatever has ended.
    void EndFrame();

private:
    struct Task {
        std::uint64_t id;
        Ref<Component> owner;
        Routine routine;
        /// The routine, then the one that it awaits, and so on.
        std::vector<Routine::Handle> stack;
        double wakeTime = 0;
        std::int64_t waitFrame = 0;
        bool ended = false;
    };

    struct DelayedCall {
        Ref<Component> owner;
        std::string_view name;
        std::function<void()> call;
        double time;
        float interval;
    };

    static bool IsDue(Task& task);
    static void Resume(Task& task);
    static void End(Task& task);
    Task* FindTask(std::uint64_t id) const;

    std::vector<std::unique_ptr<Task>> tasks;
    /// A deque, since a call may add others while it runs.
    std::deque<DelayedCall> calls;
    std::uint64_t lastId = 0;
};

} // namespace hk

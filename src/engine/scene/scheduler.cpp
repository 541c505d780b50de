/*
 * Coroutine tasks and timed calls are driven by the frame clock here. Start runs a routine at once
 * up to its first wait; from then on Update resumes the due tasks and afterwards fires the due
 * calls, while EndFrame serves the end-of-frame waits. Ending or cancelling only marks an entry,
 * and EndFrame erases the marked ones, so the loops can go on by index while callbacks add or stop
 * entries.
 */
#include "engine/scene/scheduler.h"

#include "engine/systems.h"

namespace hk {
namespace {

/// Lets six frames of 1/60 s make up a wait of 0.1 s.
constexpr double kTimeTolerance = 1e-6;

// A zero delta holds back even a wait whose time has passed, so no scaled wait ends while the
// clock stands still.
bool HasCome(double scaledTime)
{
    const FrameClock& clock = Sys().clock;
    return clock.delta > 0 && clock.now + kTimeTolerance >= scaledTime;
}

} // namespace

bool RoutineHandle::IsRunning() const
{
    return Sys().scheduler.IsRunning(id);
}

void RoutineHandle::Stop() const
{
    Sys().scheduler.Stop(id);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine)
{
    // Read before `routine` is moved from, since the stack needs it too.
    const Routine::Handle handle = routine.handle;
    Task& task = *tasks.emplace_back(new Task{++lastId, owner, std::move(routine), {handle}});
    ++owner.routineCount;
    Resume(task);
    return RoutineHandle(task.id);
}

bool Scheduler::IsRunning(std::uint64_t id) const
{
    return FindTask(id) != nullptr;
}

void Scheduler::Stop(std::uint64_t id)
{
    if (Task* task = FindTask(id)) {
        End(*task);
    }
}

void Scheduler::StopAll(Component& owner)
{
    for (auto task = tasks.begin(); owner.routineCount > 0 && task != tasks.end(); ++task) {
        if ((*task)->owner.Get() == &owner) {
            End(**task);
        }
    }
}

// `name` is stored as a view, so its characters have to outlive the call.
void Scheduler::AddCall(Component& owner, std::string_view name, float delay, float interval,
                        std::function<void()> call)
{
    calls.push_back({owner, name, std::move(call), Sys().clock.now + delay, interval});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name)
{
    for (DelayedCall& call : calls) {
        if (call.owner.Get() == &owner && (name.empty() || call.name == name)) {
            call.owner = nullptr;
        }
    }
}

void Scheduler::Update()
{
    // Counted before the tasks run, so that calls added by a routine or by another call wait for
    // the next Update, even without a delay.
    const std::size_t callCount = calls.size();
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        if (Task& task = *tasks[index]; IsDue(task)) {
            Resume(task);
        }
    }
    for (std::size_t index = 0; index < callCount; ++index) {
        DelayedCall& call = calls[index];
        const Component* owner = call.owner.Get();
        if (owner == nullptr || !HasCome(call.time)) {
            continue;
        }
        if (call.interval > 0) {
            // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with
            // an interval of 0.5 but run at 1.2, it comes next at 1.5.
            call.time += call.interval;
        } else {
            call.owner = nullptr;
        }
        Guarded(owner, call.call);
    }
}

void Scheduler::EndFrame()
{
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        Task& task = *tasks[index];
        if (!task.ended && task.stack.back().promise().wait.kind == Wait::Kind::EndOfFrame) {
            Resume(task);
        }
    }
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

bool Scheduler::IsDue(Task& task)
{
    // A task that has already reached a wait in this frame, in Start or on a resume, is left for a
    // later one.
    if (task.ended || task.waitFrame == Sys().clock.frame) {
        return false;
    }
    const Wait& wait = task.stack.back().promise().wait;
    switch (wait.kind) {
    case Wait::Kind::Frame:
        return true;
    case Wait::Kind::Scaled:
        return HasCome(task.wakeTime);
    case Wait::Kind::Real:
        return Sys().clock.unscaledNow + kTimeTolerance >= task.wakeTime;
    case Wait::Kind::Condition:
        try {
            return wait.condition();
        } catch (const std::exception& error) {
            detail::ReportFault(task.owner.Get(), error);
            End(task);
        }
        break;
    case Wait::Kind::EndOfFrame:
        break;
    }
    return false;
}

// Runs the innermost routine until the task waits or ends. When one finishes, the routine awaiting
// it goes on in the same frame; an error ends the whole task, awaiting routines included.
void Scheduler::Resume(Task& task)
{
    while (!task.stack.empty()) {
        const Routine::Handle top = task.stack.back();
        top.resume();
        Routine::promise_type& promise = top.promise();
        if (promise.error) {
            Guarded(task.owner.Get(), [&] { std::rethrow_exception(promise.error); });
            break;
        }
        if (top.done()) {
            task.stack.pop_back();
            if (task.ended) {
                return;
            }
        } else if (promise.child) {
            // Cleared as it is taken, or the parent's next wait would push the finished child
            // again.
            task.stack.push_back(std::exchange(promise.child, {}));
        } else {
            const FrameClock& clock = Sys().clock;
            task.waitFrame = clock.frame;
            task.wakeTime =
                (promise.wait.kind == Wait::Kind::Real ? clock.unscaledNow : clock.now) + promise.wait.seconds;
            return;
        }
    }
    End(task);
}

// Ending twice lowers the owner's count only once. The owner is dereferenced, so it must still
// exist at the first ending.
void Scheduler::End(Task& task)
{
    if (!std::exchange(task.ended, true)) {
        --task.owner->routineCount;
    }
}

Scheduler::Task* Scheduler::FindTask(std::uint64_t id) const
{
    // Ids rise with each Start and erasing keeps the order, so the tasks stay sorted for this
    // search.
    const auto found = std::lower_bound(tasks.begin(), tasks.end(), id,
                                        [](const auto& task, std::uint64_t value) { return task->id < value; });
    return found != tasks.end() && (*found)->id == id && !(*found)->ended ? found->get() : nullptr;
}

} // namespace hk

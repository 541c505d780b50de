#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/systems.h"

namespace hk {

std::string Component::Path() const
{
    return node->Path() + " (" + Object::Path() + ")";
}

void Component::SetEnabled(bool value)
{
    enabled = value;
    if (created) {
        Sys().scene.Sync(*this);
    }
}

void Component::Remove()
{
    Sys().scene.Doom(*this);
    SetEnabled(false);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!node->IsActive()) {
        log::Warning("{}: a routine cannot start on an inactive node", Path());
        return {};
    }
    return Sys().scheduler.Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    Sys().scheduler.StopAll(*this);
}

void Component::CallLater(std::string_view name, float delay, std::function<void()> call)
{
    CallRepeating(name, delay, 0, std::move(call));
}

void Component::CallRepeating(std::string_view name, float delay, float interval, std::function<void()> call)
{
    Sys().scheduler.AddCall(*this, name, delay, interval, std::move(call));
}

void Component::CancelCalls(std::string_view name)
{
    Sys().scheduler.CancelCalls(*this, name);
}

void Component::CancelAllCalls()
{
    CancelCalls({});
}

} // namespace hk

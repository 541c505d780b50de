/*
 * Forwards what a component asks for to the scene graph and the scheduler found through `Sys()`,
 * and fills the hash table in which `ComponentCast` keeps its answers per concrete type.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/systems.h"

#include <algorithm>

namespace hk {

void detail::KindAnswers::Add(const std::type_info& type, bool answer)
{
    constexpr std::size_t kFirstSlots = 16;
    // The first call makes 16 slots, which take 8 types; the ninth doubles them to 32 and places
    // the old entries anew, since their slots depend on the mask. Sizes stay powers of two, as the
    // mask needs. A type must not be added twice: that is not checked here.
    if (2 * (count + 1) > slots.size()) {
        std::vector<std::pair<const std::type_info*, bool>> old(std::max(kFirstSlots, 2 * slots.size()));
        old.swap(slots);
        count = 0;
        for (const auto& [known, knownAnswer] : old) {
            if (known != nullptr) {
                Add(*known, knownAnswer);
            }
        }
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = Start(type) & mask;
    while (slots[slot].first != nullptr) {
        slot = (slot + 1) & mask;
    }
    slots[slot] = {&type, answer};
    ++count;
}

std::string Component::Path() const
{
    return node->Path() + " (" + Object::Path() + ")";
}

void Component::SetEnabled(bool value)
{
    enabled = value;
    // Before creation only the flag is kept.
    if (created) {
        Sys().scene.Sync(*this);
    }
}

void Component::Remove()
{
    Sys().scene.Doom(*this);
    // Removal waits for the end of the frame, but the component is disabled now.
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

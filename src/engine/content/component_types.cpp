/*
 * Keeps a table from type names to functions that add such a component, and makes new components
 * through it, by name or as a copy of another. A copy is made by the original's type name, then
 * filled by collecting the field slots of both and assigning them in pairs.
 */
#include "engine/content/component_types.h"

#include "engine/content/fields.h"
#include "engine/core/type_name.h"

#include <stdexcept>
#include <unordered_map>

namespace hk {
namespace {

using Adder = Component& (*)(Node&);

std::unordered_map<std::string_view, Adder>& Adders()
{
    // Made on first use, so that a registration during static initialization finds it ready. Its
    // keys are views: the names must last as long as the table.
    static std::unordered_map<std::string_view, Adder> adders;
    return adders;
}

class SlotCollector final : public Fields {
public:
    static std::vector<Slot> Collect(Component& component)
    {
        SlotCollector collector;
        component.Describe(collector);
        return collector.slots;
    }

private:
    void OnField(std::string_view /*name*/, const Slot& slot) override { slots.push_back(slot); }

    std::vector<Slot> slots;
};

} // namespace

bool detail::RegisterComponent(std::string_view name, Adder add)
{
    return Adders().emplace(name, add).second;
}

Component* AddComponentNamed(Node& node, std::string_view typeName)
{
    const auto found = Adders().find(typeName);
    return found != Adders().end() ? &found->second(node) : nullptr;
}

Component& AddComponentLike(Node& node, Component& original)
{
    const std::string typeName = TypeName(typeid(original));
    Component* copy = AddComponentNamed(node, typeName);
    if (copy == nullptr) {
        throw std::logic_error(typeName + " cannot be copied without HK_COMPONENT");
    }
    const std::vector<Fields::Slot> from = SlotCollector::Collect(original);
    const std::vector<Fields::Slot> to = SlotCollector::Collect(*copy);
    // Pairs the slots by position, so Describe must list the same fields in the same order
    // whatever their values.
    for (std::size_t index = 0; index < from.size(); ++index) {
        to[index].assign(to[index].address, from[index].address);
    }
    copy->SetEnabled(original.IsEnabled());
    return *copy;
}

} // namespace hk

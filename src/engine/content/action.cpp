/*
 * Turns the calls written in content into targets and names, and runs them later. Read settles the
 * target of each call while loading, so an unknown action fails there with its place in the file.
 * Invoke keeps that target but looks the action up by name again each time, through ActionFinder,
 * a Fields visitor that a component's Describe shows its actions to.
 */
#include "engine/content/action.h"

#include "engine/content/fields.h"

#include <fmt/format.h>

namespace hk {
namespace {

class ActionFinder final : public Fields {
public:
    /// Empty when the component has no such action.
    static Caller Find(Component& component, std::string_view name)
    {
        ActionFinder finder;
        finder.wanted = name;
        component.Describe(finder);
        return finder.found;
    }

private:
    bool WantsAction(std::string_view name) override { return name == wanted; }
    void OnAction(const Caller& caller) override { found = caller; }

    std::string_view wanted;
    Caller found;
};

Component* FindOwnAction(const Node& node, std::string_view name)
{
    for (const auto& component : node.Components()) {
        if (ActionFinder::Find(*component, name)) {
            return component.get();
        }
    }
    return nullptr;
}

} // namespace

void Action::Invoke(const Data& senderValue) const
{
    for (const Call& call : calls) {
        if (Component* target = call.target.Get()) {
            Guarded(target, [&] {
                ActionFinder::Find(*target, call.name)(call.argument.value_or(senderValue), *sender, true);
            });
        }
    }
}

void Read(const Data& data, Action& value, Node& owner)
{
    value.sender = owner;
    value.calls.clear();
    for (const Data& item : data.IsScalar() ? std::span(&data, 1) : std::span(data.AsList())) {
        Action::Call call{.name = item.AsString()};
        // The argument comes off first, so that a dot inside it is not taken for the one before
        // the action: "Card.Pay(1.5)" has its bracket at 8 and a size of 13, which gives "1.5" and
        // leaves "Card.Pay".
        if (const std::size_t open = call.name.find('('); open != std::string::npos && call.name.ends_with(')')) {
            call.argument = Data::Scalar(call.name.substr(open + 1, call.name.size() - open - 2), item);
            call.name.erase(open);
        }
        if (const std::size_t dot = call.name.rfind('.'); dot != std::string::npos) {
            // Only the named node is searched here; a name without a dot also tries the parents.
            const Node& node = ResolveNode(Data::Scalar(call.name.substr(0, dot), item), owner);
            call.name.erase(0, dot + 1);
            call.target = FindOwnAction(node, call.name);
        } else {
            call.target = FindAction(owner, call.name);
        }
        // Has to come before the argument is tried, which dereferences the target.
        if (!call.target) {
            item.Fail(fmt::format("no component has the action \"{}\"", item.text));
        }
        if (call.argument) {
            ActionFinder::Find(*call.target, call.name)(*call.argument, owner, false);
        }
        value.calls.push_back(std::move(call));
    }
}

Component* FindAction(Node& node, std::string_view name)
{
    Component* own = FindOwnAction(node, name);
    return own != nullptr || node.Parent() == nullptr ? own : FindAction(*node.Parent(), name);
}

void CallAction(Component& target, std::string_view name)
{
    Guarded(&target, [&] { ActionFinder::Find(target, name)({}, target.GetNode(), true); });
}

} // namespace hk

#pragma once

#include "engine/content/data.h"
#include "engine/core/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace hk {

class Component;
class Node;

/// The calls that content binds to something that happens, such as a button's click: one, or a list of them.
///
/// `Pay` finds the action on the nearest node, from the sender upwards, that has it. `Card.Pay` names the node as a
/// reference does, and `Card.Pay(3)` gives the argument. Without one, an action that takes a value gets the sender's
/// (a toggle's state, a slider's value), and one that takes a node or a component gets the sender itself.
class Action {
public:
    /// Skips the calls whose target is gone.
    void Invoke(const Data& senderValue = {}) const;

    friend void Read(const Data& data, Action& value, Node& owner);

private:
    struct Call {
        Ref<Component> target;
        std::string name;
        std::optional<Data> argument;
    };

    Ref<Node> sender;
    std::vector<Call> calls;
};

/// The component with an action of that name on the node or, failing that, the nearest above it; else null.
Component* FindAction(Node& node, std::string_view name);
void CallAction(Component& target, std::string_view name);

} // namespace hk

#pragma once

#include <string_view>

namespace hk {

class Component;
class Node;

/// Adds a component of a type registered with `HK_COMPONENT`; null when there is none of that name.
Component* AddComponentNamed(Node& node, std::string_view typeName);

/// Adds a component of the same type as `original`, with the same values in its described fields.
Component& AddComponentLike(Node& node, Component& original);

} // namespace hk

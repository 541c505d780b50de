#pragma once

#include "engine/content/data.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/scene/node.h"

#include <array>
#include <string>
#include <vector>

// How each type of field is read from content. A type joins in by declaring a `Read` overload beside itself, or, for a
// plain record, a `Describe(Fields&)` method. `owner` is the node from which references are looked up.
namespace hk {

void Read(const Data& data, bool& value, Node& owner);
void Read(const Data& data, int& value, Node& owner);
void Read(const Data& data, float& value, Node& owner);
void Read(const Data& data, std::string& value, Node& owner);
void Read(const Data& data, Color& value, Node& owner);
/// `[x, y]`, or one number for both.
void Read(const Data& data, Vec2& value, Node& owner);
/// `[x, y, z]`; `[x, y]`, which keeps z; or one number for all.
void Read(const Data& data, Vec3& value, Node& owner);
/// `{center: ..., extents: ...}`
void Read(const Data& data, Bounds& value, Node& owner);

/// Finds the node that a reference names: `.`, `..`, `Name` or `Name/Below`. A name is looked for among the owner's
/// descendants, shallowest first, then among its parent's, and so on up to the top of the scene or template.
Node& ResolveNode(const Data& reference, Node& owner);

template <class T>
void Read(const Data& data, Ref<T>& value, Node& owner)
{
    if (data.IsNull()) {
        value = nullptr;
    } else if constexpr (std::same_as<T, Node>) {
        value = ResolveNode(data, owner);
    } else {
        value = ResolveNode(data, owner).template TryGet<T>();
        if (!value) {
            data.Fail("\"" + data.text + "\" lacks the component that this field needs");
        }
    }
}

/// By the member's name.
template <class E>
    requires std::is_enum_v<E>
void Read(const Data& data, E& value, Node& /*owner*/)
{
    const std::optional<E> member = ParseEnum<E>(data.AsString());
    if (!member) {
        data.Fail("\"" + data.text + "\" is not one of this field's choices");
    }
    value = *member;
}

template <class T>
    requires requires(T& record, Fields& fields) { record.Describe(fields); }
void Read(const Data& data, T& record, Node& owner);

template <class T>
void Read(const Data& data, std::vector<T>& values, Node& owner)
{
    values.clear();
    for (const Data& item : data.AsList()) {
        T value{};
        Read(item, value, owner);
        values.push_back(std::move(value));
    }
}

template <class T, std::size_t Count>
void Read(const Data& data, std::array<T, Count>& values, Node& owner)
{
    if (data.AsList().size() != Count) {
        data.Fail("expected a list of " + std::to_string(Count));
    }
    for (std::size_t index = 0; index < Count; ++index) {
        Read(data.items[index], values[index], owner);
    }
}

} // namespace hk

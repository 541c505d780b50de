/*
 * Reads field values out of content and finds the nodes that references name. Fields::Load hands a
 * FieldLoader to the caller's describe function; a field offered there is matched by key and read
 * in place, and entries left over are then refused. Records inside records come back through Load,
 * so the same check holds at each level. ResolveNode walks a path from the owner, using
 * FindNearest for a name in the first step and FindBelow for later ones.
 */
#include "engine/content/read.h"

#include "engine/content/fields.h"
#include "engine/core/parse.h"

#include <fmt/format.h>

namespace hk {
namespace {

/// The shallowest descendant of that name, leaving out what is under `searched`.
Node* FindBelow(const Node& top, const Node* searched, std::string_view name, const Data& reference)
{
    std::vector<Node*> level(top.Children().begin(), top.Children().end());
    while (!level.empty()) {
        Node* found = nullptr;
        std::vector<Node*> next;
        for (Node* node : level) {
            // The exchange returns the previous match, so a second one on the same level fails.
            // The level is scanned to its end for this; a namesake deeper down does not count.
            if (node->name == name && std::exchange(found, node) != nullptr) {
                reference.Fail(fmt::format("several nodes are named \"{}\"; give a path", name));
            }
            if (node != searched) {
                next.insert(next.end(), node->Children().begin(), node->Children().end());
            }
        }
        if (found != nullptr) {
            return found;
        }
        level = std::move(next);
    }
    return nullptr;
}

Node* FindNearest(Node& owner, std::string_view name, const Data& reference)
{
    const Node* searched = nullptr;
    for (Node* scope = &owner; scope != nullptr; scope = scope->Parent()) {
        // What lies below goes first, so a child wins over a scope of the same name. `searched`
        // spares the branch just climbed from a second search.
        if (Node* found = FindBelow(*scope, searched, name, reference)) {
            return found;
        }
        if (scope->name == name) {
            return scope;
        }
        searched = scope;
    }
    return nullptr;
}

class FieldLoader final : public Fields {
public:
    FieldLoader(const Data& map, Node& owner) : entries(map.AsMap()), owner(owner), used(entries.size()) {}

    void RejectUnused() const
    {
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (!used[index]) {
                entries[index].Fail(fmt::format("unknown field \"{}\"", entries[index].key));
            }
        }
    }

private:
    void OnField(std::string_view name, const Slot& slot) override
    {
        // A field without an entry keeps the value it had.
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (entries[index].key == name) {
                slot.read(entries[index], slot.address, owner);
                used[index] = true;
            }
        }
    }

    const std::vector<Data>& entries;
    Node& owner;
    // One flag per entry; declared after `entries` because its size is taken from there.
    std::vector<bool> used;
};

} // namespace

void Fields::Load(const Data& map, Node& owner, const std::function<void(Fields&)>& describe)
{
    FieldLoader loader(map, owner);
    describe(loader);
    loader.RejectUnused();
}

void Read(const Data& data, bool& value, Node& /*owner*/)
{
    value = data.AsBool();
}
void Read(const Data& data, int& value, Node& /*owner*/)
{
    value = data.AsInt();
}
void Read(const Data& data, float& value, Node& /*owner*/)
{
    value = data.AsFloat();
}
void Read(const Data& data, std::string& value, Node& /*owner*/)
{
    value = data.AsString();
}

void Read(const Data& data, Color& value, Node& /*owner*/)
{
    const std::optional<Color> color = Color::Parse(data.text);
    if (!color) {
        // Without quotes, YAML takes a # after a space as the start of a comment, and the value is
        // lost.
        data.Fail("expected a colour in quotes: \"#rrggbb\" or \"#rrggbbaa\"");
    }
    value = *color;
}

void Read(const Data& data, Vec2& value, Node& /*owner*/)
{
    value = data.AsVec2();
}

void Read(const Data& data, Vec3& value, Node& /*owner*/)
{
    if (data.IsScalar()) {
        value = Vec3(data.AsFloat());
    } else if (data.AsList().size() == 3) {
        value = {data.items[0].AsFloat(), data.items[1].AsFloat(), data.items[2].AsFloat()};
    } else {
        // With z at 5, `[1, 2]` gives (1, 2, 5).
        value = Vec3(data.AsVec2(), value.z);
    }
}

void Read(const Data& data, Bounds& value, Node& owner)
{
    Fields::Load(data, owner, [&value](Fields& fields) {
        fields.Field("center", value.center);
        fields.Field("extents", value.extents);
    });
}

Node& ResolveNode(const Data& reference, Node& owner)
{
    Node* node = &owner;
    bool isFirstStep = true;
    for (const std::string_view step : Split(reference.AsString(), '/')) {
        if (step == "..") {
            node = node->Parent();
        } else if (step != ".") {
            // In `Door/Hinge`, Door is also looked for up the tree, but Hinge only below that
            // Door. A name after `..` or `.` is a later step too, so `../Hinge` looks only below
            // the parent.
            node = isFirstStep ? FindNearest(*node, step, reference) : FindBelow(*node, nullptr, step, reference);
        }
        if (node == nullptr) {
            reference.Fail(fmt::format("no node \"{}\" near {}", reference.text, owner.Path()));
        }
        isFirstStep = false;
    }
    return *node;
}

} // namespace hk

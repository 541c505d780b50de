/*
 * Builds node trees from parsed descriptions in two passes. Shape makes nodes and components from
 * the top down, sets the node properties on the way and queues each component with its entry; Fill
 * then works through that queue to load the fields and call the hooks. A scene goes through the
 * same builder, after its nodes are wrapped as the children of a holder and expanded once per
 * source.
 */
#include "engine/content/builder.h"

#include "engine/content/component_types.h"
#include "engine/content/expand.h"
#include "engine/content/fields.h"
#include "engine/engine.h"
#include "engine/systems.h"

#include <fmt/format.h>

namespace hk {
namespace {

/// Row by row from the bottom left, so that a member's number gives its place.
enum class Place : std::uint8_t { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
enum class Stretch : std::uint8_t { None, X, Y, Both };

template <class T>
T ReadOver(T value, const Data& data, Node& node)
{
    Read(data, value, node);
    return value;
}

Vec2 ReadPlace(const Data& data, Node& node)
{
    if (data.IsList()) {
        return data.AsVec2();
    }
    // The member's number splits into row and column: Right is 5, so row 1 and column 2, which
    // gives (1, 0.5).
    const auto [row, column] = std::div(static_cast<int>(ReadOver(Place::Center, data, node)), 3);
    return Vec2(column, row) / 2.0F;
}

/// Makes all nodes and components first and sets their fields afterwards, so that a reference may point anywhere.
class TreeBuilder {
public:
    static Node& Build(const Data& description)
    {
        SceneGraph& scene = Sys().scene;
        Node& top = scene.AddDormant({}, scene.Shelf());
        try {
            TreeBuilder builder;
            builder.Shape(top, description);
            builder.Fill();
        } catch (...) {
            // The unfinished tree already hangs on the shelf and would stay there, so it is taken
            // down before the error goes on.
            scene.DestroyNow(top);
            throw;
        }
        return top;
    }

private:
    void Shape(Node& node, const Data& description)
    {
        // Gathers size, anchor, pivot and stretch, which may come in any order, and is set once
        // after the last key. A node that gives none of them gets the default frame.
        Frame frame;
        for (const Data& entry : description.AsMap()) {
            if (entry.key != "components" && entry.key != "children") {
                SetProperty(node, frame, entry);
            }
        }
        node.SetFrame(frame);

        if (const Data* components = description.Find("components")) {
            for (const Data& entry : components->AsMap()) {
                Component* component = AddComponentNamed(node, entry.key);
                if (component == nullptr) {
                    entry.Fail(fmt::format("unknown component \"{}\"", entry.key));
                }
                // Points into the description, which must therefore stay in place until Fill is
                // done.
                unfilled.emplace_back(component, &entry);
            }
        }
        if (const Data* children = description.Find("children")) {
            for (const Data& child : children->AsList()) {
                Shape(Sys().scene.AddDormant({}, node), child);
            }
        }
    }

    static void SetProperty(Node& node, Frame& frame, const Data& entry)
    {
        const std::string_view key = entry.key;
        if (key == "name") {
            node.name = entry.AsString();
        } else if (key == "tag") {
            node.tag = entry.AsString();
        } else if (key == "layer") {
            node.layer = entry.AsString();
        } else if (key == "active") {
            node.SetActive(entry.AsBool());
        } else if (key == "position") {
            node.SetLocalPosition(ReadOver(Vec3(0), entry, node));
        } else if (key == "angle") {
            node.SetLocalAngles({0, 0, entry.AsFloat()});
        } else if (key == "angles") {
            node.SetLocalAngles(ReadOver(Vec3(0), entry, node));
        } else if (key == "scale") {
            node.SetLocalScale(ReadOver(Vec3(1), entry, node));
        } else if (key == "size") {
            frame.size = entry.AsVec2();
        } else if (key == "anchor") {
            frame.anchor = ReadPlace(entry, node);
        } else if (key == "pivot") {
            frame.pivot = ReadPlace(entry, node);
        } else if (key == "stretch") {
            const Stretch stretch = ReadOver(Stretch::None, entry, node);
            frame.stretchX = stretch == Stretch::X || stretch == Stretch::Both;
            frame.stretchY = stretch == Stretch::Y || stretch == Stretch::Both;
        } else {
            entry.Fail(fmt::format("unknown key \"{}\"", key));
        }
    }

    void Fill() const
    {
        for (const auto& [component, values] : unfilled) {
            // Stays true unless the entry says otherwise, and is loaded together with the
            // component's own fields.
            bool enabled = true;
            Fields::Load(*values, component->GetNode(), [&, target = component](Fields& fields) {
                HK_FIELDS(fields, enabled);
                target->Describe(fields);
            });
            component->SetEnabled(enabled);
        }
        // A loop of its own, so that each OnLoaded finds the fields of the whole tree set, not
        // just those of the components before it.
        for (const auto& [component, values] : unfilled) {
            try {
                component->OnLoaded();
            } catch (const std::logic_error& error) {
                // Gives the error the file and line of the component's entry, which a plain
                // logic_error lacks.
                values->Fail(error.what());
            }
        }
    }

    std::vector<std::pair<Component*, const Data*>> unfilled;
};

struct ExpandedScenes {
    // Keyed by address, so a scene's Data must neither move nor change once it was built from.
    std::map<const Data*, Data> bySource;
};

} // namespace

Node& BuildNode(const Data& description)
{
    return TreeBuilder::Build(description);
}

Node& BuildScene(const Data& scene)
{
    // The first visit adds a null Data, which marks the scene as not expanded yet. If the checks
    // or the expansion throw, it stays null and the next call tries again.
    Data& expanded = Engine::Current().Shared<ExpandedScenes>().bySource[&scene];
    if (expanded.IsNull()) {
        scene.AllowKeys({"nodes"});
        Data holder{.items = {scene["nodes"]}, .kind = Data::Kind::Map};
        holder.items.front().key = "children";
        expanded = ExpandNode(holder);
    }
    return TreeBuilder::Build(expanded);
}

} // namespace hk

/*
 * Makes live node trees out of expanded descriptions and out of other nodes. Instantiate and
 * CopyNode both finish in Enter, which moves a tree built on the shelf under its parent, poses it,
 * then restores its active flag. Prototype builds a tree for a description and keeps it in
 * engine-shared state without entering it. The descriptions come from FindExpandedTemplate, and
 * their addresses serve as keys for the prototypes.
 */
#include "engine/content/template.h"

#include "engine/content/assets.h"
#include "engine/content/builder.h"
#include "engine/content/component_types.h"
#include "engine/content/expand.h"
#include "engine/engine.h"
#include "engine/systems.h"

#include <set>
#include <stdexcept>

namespace hk {
namespace {

struct Prototypes {
    std::map<const Data*, Ref<Node>> byDescription;
};

/// Moves a tree from the shelf into the scene, and lets its hooks run only once `place` has posed it.
template <class Place>
Node& Enter(Node& node, Node* parent, const Place& place)
{
    // Remembered because a tree that was built inactive must stay so. The parent is set before
    // `place` runs, as a world position depends on it.
    const bool active = node.IsActiveSelf();
    node.SetActive(false);
    node.SetParent(parent, /*keepWorldPose=*/false);
    place();
    node.SetActive(active);
    return node;
}

Node& CopyTree(const Node& original, Node& parent)
{
    Node& copy = Sys().scene.AddDormant(original.name, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.IsActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalAngles(original.LocalAngles());
    copy.SetLocalScale(original.LocalScale());
    copy.SetFrame(original.GetFrame());
    for (const auto& component : original.Components()) {
        AddComponentLike(copy, *component);
    }
    for (const Node* child : original.Children()) {
        CopyTree(*child, copy);
    }
    return copy;
}

void GatherPictures(const Data& data, std::set<std::string, std::less<>>& seen, std::vector<Picture>& pictures)
{
    if (!data.IsScalar()) {
        for (const Data& item : data.items) {
            GatherPictures(item, seen, pictures);
        }
        return;
    }
    const std::string& text = data.text;
    // Marked before the walk goes into a template, so two templates that name each other do not
    // recurse forever. A text that names nothing is also looked up just once.
    if (!seen.insert(text).second) {
        return;
    }
    if (const Picture picture = Picture::Find(text)) {
        pictures.push_back(picture);
    } else if (const Data* other = FindExpandedTemplate(text)) {
        GatherPictures(*other, seen, pictures);
    }
}

} // namespace

Template Template::Find(std::string_view name)
{
    Template found;
    found.description = FindExpandedTemplate(name);
    // Kept even when nothing was found, so that Description can name the missing file later.
    found.name = name;
    return found;
}

void Template::ReadAhead(std::string_view name)
{
    if (std::string file = TemplateFile(name); GetAssets().Has(file)) {
        Sys().scene.ReadAhead(std::move(file));
    }
}

void Template::PaintAhead(std::string_view name)
{
    if (const Template found = Find(name); found && Sys().display) {
        Sys().display->PaintAhead(found.Pictures());
    }
}

Node& Template::Instantiate(Node* parent) const
{
    return Enter(BuildNode(Description()), parent, [] {});
}

Node& Template::Instantiate(Vec3 position, Node* parent, std::optional<Vec3> angles) const
{
    Node& node = BuildNode(Description());
    return Enter(node, parent, [&] {
        node.SetPosition(position);
        if (angles) {
            node.SetAngles(*angles);
        }
    });
}

const Node& Template::Prototype() const
{
    // The address identifies the description, as FindExpandedTemplate keeps each one in place for
    // the engine's life.
    Ref<Node>& prototype = Engine::Current().Shared<Prototypes>().byDescription[description];
    if (!prototype) {
        prototype = BuildNode(Description());
    }
    return *prototype;
}

std::vector<Picture> Template::Pictures() const
{
    // Starts with its own name so that a template which names itself is not walked twice.
    std::set<std::string, std::less<>> seen{name};
    std::vector<Picture> pictures;
    GatherPictures(Description(), seen, pictures);
    return pictures;
}

const Data& Template::Description() const
{
    if (description == nullptr) {
        if (!name.empty()) {
            // The install lacks the file: this throws the missing asset's error.
            GetAssets().PathOf(TemplateFile(name));
        }
        throw std::logic_error("used an empty template");
    }
    return *description;
}

Node& CopyNode(const Node& original, Vec3 position)
{
    Node& copy = CopyTree(original, Sys().scene.Shelf());
    // Waits until the whole tree is copied, so each hook finds the other components and children
    // in place.
    for (Component* component : copy.AllInChildren<Component>()) {
        component->OnLoaded();
    }
    return Enter(copy, original.Parent(), [&] { copy.SetPosition(position); });
}

void Read(const Data& data, Template& value, Node& /*owner*/)
{
    // Null gives a template without a name, whose use ends in the logic_error; a wrong name fails
    // here already, at the entry that holds it.
    value = data.IsNull() ? Template() : Template::Find(data.AsString());
    if (!value && !data.IsNull()) {
        data.Fail("no template \"" + data.text + "\"");
    }
}

} // namespace hk

#include "engine/content/template.h"

#include "engine/content/assets.h"
#include "engine/content/builder.h"
#include "engine/content/component_types.h"
#include "engine/content/expand.h"
#include "engine/engine.h"
#include "engine/systems.h"

#include <algorithm>
#include <map>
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

/// A node's own scale along x and y: one number for all axes, or a list of them.
Vec2 ScaleOf(const Data& scale)
{
    if (scale.IsScalar()) {
        return Vec2(scale.isNumber ? scale.number : 1);
    }
    Vec2 axes(1);
    for (std::size_t axis = 0; axis < 2 && axis < scale.items.size(); ++axis) {
        axes[static_cast<int>(axis)] = scale.items[axis].isNumber ? scale.items[axis].number : 1;
    }
    return axes;
}

/// Walks a template for every value that names a picture or another template, and finds the most that each picture
/// is drawn enlarged: by the scales of the nodes that it is drawn on, and by a sprite's size where one stretches it.
/// A template that it names is made on its own, in its own pose, and is walked once.
class PictureWalk {
public:
    std::vector<ScaledPicture> pictures;

    void Walk(const Data& node, Vec2 scale)
    {
        if (!node.IsMap()) {
            Values(node, scale);
            return;
        }
        if (const Data* own = node.Find("scale")) {
            scale *= ScaleOf(*own);
        }
        for (const Data& entry : node.items) {
            if (entry.key == "children") {
                for (const Data& child : entry.items) {
                    Walk(child, scale);
                }
            } else if (entry.key == "components") {
                for (const Data& component : entry.items) {
                    Component(component, scale);
                }
            } else {
                Values(entry, scale);
            }
        }
    }

    explicit PictureWalk(std::string_view name) : found{{std::string(name), {}}} {}

private:
    void Component(const Data& component, Vec2 scale)
    {
        if (component.key == "SpriteRenderer" && component.IsMap()) {
            const Data* picture = component.Find("picture");
            const Data* size = component.Find("size");
            const Data* tiled = component.Find("tiled");
            const bool isTiled = tiled && tiled->IsScalar() && tiled->text == "true";
            if (picture && picture->IsScalar() && size && size->IsList() && size->items.size() == 2 && !isTiled) {
                const Picture named = Named(picture->text);
                if (const Vec2 box = named.Box().Size(); named && box.x > 0 && box.y > 0) {
                    const Vec2 drawn(size->items[0].number, size->items[1].number);
                    Add(named, RasterScale(scale * drawn * kPixelsPerUnit / box));
                }
            }
        }
        Values(component, scale);
    }

    void Values(const Data& data, Vec2 scale)
    {
        if (!data.IsScalar()) {
            for (const Data& item : data.items) {
                Values(item, scale);
            }
            return;
        }
        const std::string& text = data.text;
        const bool first = !found.contains(text);
        if (const Picture picture = Named(text)) {
            Add(picture, RasterScale(scale));
        } else if (first) {
            if (const Data* other = FindExpandedTemplate(text)) {
                Walk(*other, Vec2(1));
            }
        }
    }

    /// The picture that a value names, looked for once.
    Picture Named(const std::string& text)
    {
        auto known = found.find(text);
        if (known == found.end()) {
            known = found.emplace(text, Picture::Find(text)).first;
        }
        return known->second;
    }

    void Add(Picture picture, float scale)
    {
        if (const auto same = std::ranges::find(pictures, picture, &ScaledPicture::picture); same != pictures.end()) {
            same->scale = std::max(same->scale, scale);
        } else {
            pictures.push_back({picture, scale});
        }
    }

    std::map<std::string, Picture, std::less<>> found;
};

} // namespace

Template Template::Find(std::string_view name)
{
    Template found;
    found.description = FindExpandedTemplate(name);
    found.name = name;
    return found;
}

void Template::ReadAhead(std::string_view name)
{
    if (std::string file = TemplateFile(name); GetAssets().Has(file)) {
        Sys().scene.ReadAhead(std::move(file));
    }
}

void Template::PaintAhead(std::string_view name, float zoom)
{
    if (const Template found = Find(name); found && Sys().display) {
        Sys().display->PaintAhead(found.Pictures(), zoom);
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
    Ref<Node>& prototype = Engine::Current().Shared<Prototypes>().byDescription[description];
    if (!prototype) {
        prototype = BuildNode(Description());
    }
    return *prototype;
}

std::vector<ScaledPicture> Template::Pictures() const
{
    PictureWalk walk(name);
    walk.Walk(Description(), Vec2(1));
    return std::move(walk.pictures);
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
    for (Component* component : copy.AllInChildren<Component>()) {
        component->OnLoaded();
    }
    return Enter(copy, original.Parent(), [&] { copy.SetPosition(position); });
}

void Read(const Data& data, Template& value, Node& /*owner*/)
{
    value = data.IsNull() ? Template() : Template::Find(data.AsString());
    if (!value && !data.IsNull()) {
        data.Fail("no template \"" + data.text + "\"");
    }
}

} // namespace hk

/*
 * Walks the scene tree, gathers the drawables that are on and sorts them back to front into two
 * lists, one for the world and one for the interface. The walk hands the canvas in force down from
 * parent to child, and a drawable under one takes its sorting from it. Collect, Of and AsIfOn
 * share this walk and differ in where it starts and in what counts as on.
 */
#include "engine/render/drawable.h"

#include "engine/content/fields.h"
#include "engine/render/picture.h"
#include "engine/systems.h"
#include "engine/ui/canvas.h"

namespace hk {
namespace {

struct Sorted {
    SortingLayer layer;
    int order;
    // Minus z, so that a node at z 10 gets -10 and sorts before one at z 0, which is nearer.
    float nearness;
    Drawable* drawable;
};

struct Gatherer {
    std::vector<Sorted> world;
    std::vector<Sorted> interface;
    /// Takes what is switched on itself, whether or not what holds it is.
    bool asIfOn = false;

    void Visit(const Node& node, const Canvas* canvas)
    {
        // The outermost canvas counts in any case; one nested in it takes over only if it
        // overrides the sorting, and then for its whole branch.
        if (const auto* own = node.TryGet<Canvas>(); own != nullptr && (canvas == nullptr || own->overrideSorting)) {
            canvas = own;
        }
        for (const auto& component : node.Components()) {
            const bool live = asIfOn ? component->IsEnabled() : component->IsLive();
            auto* drawable = live ? ComponentCast<Drawable>(component.get()) : nullptr;
            if (drawable == nullptr) {
                continue;
            }
            if (canvas != nullptr) {
                interface.push_back({canvas->sortingLayer, canvas->sortingOrder, 0, drawable});
            } else {
                (node.layer == "UI" ? interface : world)
                    .push_back({drawable->sortingLayer, drawable->sortingOrder, -node.Position().z, drawable});
            }
        }
        for (const Node* child : node.Children()) {
            if (asIfOn ? child->IsActiveSelf() : child->IsActive()) {
                Visit(*child, canvas);
            }
        }
    }
};

std::vector<Drawable*> BackToFront(std::vector<Sorted>& items)
{
    // The sort has to be stable: items that tie on all three keys, as all those of one canvas do,
    // keep the tree order in which they were gathered.
    std::stable_sort(items.begin(), items.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.layer, a.order, a.nearness) < std::tie(b.layer, b.order, b.nearness);
    });
    std::vector<Drawable*> drawables(items.size());
    std::transform(items.begin(), items.end(), drawables.begin(), [](const Sorted& item) { return item.drawable; });
    return drawables;
}

} // namespace

void Drawable::Describe(Fields& fields)
{
    HK_FIELDS(fields, color, sortingLayer, sortingOrder);
}

float PixelsPerLocalUnit(const Node& node)
{
    return node.FindInParents<Canvas>() != nullptr ? 1 : kPixelsPerUnit;
}

DrawOrder DrawOrder::Collect()
{
    return Of(Sys().scene.Root());
}

DrawOrder DrawOrder::Of(const Node& root)
{
    Gatherer gatherer;
    // The walk starts below whatever canvas holds the root, so that a part of the tree sorts as it
    // does within the whole.
    gatherer.Visit(root, root.FindInParents<Canvas>());
    return {BackToFront(gatherer.world), BackToFront(gatherer.interface)};
}

DrawOrder DrawOrder::AsIfOn(const Node& root)
{
    Gatherer gatherer{.asIfOn = true};
    gatherer.Visit(root, root.FindInParents<Canvas>());
    return {BackToFront(gatherer.world), BackToFront(gatherer.interface)};
}

void PaintAheadAsIfOn(const Node& node, const CameraView& world)
{
    if (Sys().display) {
        Sys().display->PaintAhead(DrawOrder::AsIfOn(node), world);
    }
}

} // namespace hk

/*
 * Copies the layer and order set in the scene to the node's `Drawable`, at creation and whenever
 * `SortObject` is called.
 */
#include "game/screens/behaviours/sorting_layer_exposer.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(SortingLayerExposer);

void SortingLayerExposer::Describe(Fields& fields)
{
    HK_FIELDS(fields, _SortingLayerName, _SortingOrder);
}

void SortingLayerExposer::SortObject()
{
    auto& drawable = GetNode().Get<Drawable>();
    drawable.sortingLayer = _SortingLayerName;
    drawable.sortingOrder = _SortingOrder;
}

} // namespace hk

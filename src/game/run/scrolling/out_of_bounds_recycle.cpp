/*
 * Exposes one recycle margin as a field and does nothing else itself.
 */
#include "game/run/scrolling/out_of_bounds_recycle.h"

#include "engine/content/fields.h"

namespace hk {

HK_COMPONENT(OutOfBoundsRecycle);

void OutOfBoundsRecycle::Describe(Fields& fields)
{
    HK_FIELDS(fields, DestroyDistanceBehindBounds);
}

} // namespace hk

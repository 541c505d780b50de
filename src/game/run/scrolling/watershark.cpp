/*
 * Exposes an explosion template and a rig as fields, without any logic.
 */
#include "game/run/scrolling/watershark.h"

#include "engine/animation/rig.h"
#include "engine/content/fields.h"

namespace hk {

HK_COMPONENT(Watershark);

void Watershark::Describe(Fields& fields)
{
    HK_FIELDS(fields, Explosion, _explosionAnimator);
}

} // namespace hk

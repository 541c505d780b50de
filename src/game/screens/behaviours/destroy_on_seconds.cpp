/*
 * Books the node's destruction at creation, after the wait that the scene gives in `_DestroyTime`.
 */
#include "game/screens/behaviours/destroy_on_seconds.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(DestroyOnSeconds);

void DestroyOnSeconds::Describe(Fields& fields)
{
    HK_FIELDS(fields, _DestroyTime);
}

void DestroyOnSeconds::OnCreate()
{
    GetNode().DestroyAfter(_DestroyTime);
}

} // namespace hk

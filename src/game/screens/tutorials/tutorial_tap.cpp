/*
 * Only applies the component macro to a marker class without members.
 */
#include "game/screens/tutorials/tutorial_tap.h"

#include "engine/content/fields.h"

namespace hk {

HK_COMPONENT(TutorialTap);

} // namespace hk

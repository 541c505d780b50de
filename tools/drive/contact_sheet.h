#pragma once

#include "engine/render/display.h"

#include <string_view>

namespace hk {

class Rehearsal;

/// Pictures of a template over time, with all but its drawing left out: a row for each clip of its first rig or, when
/// it has particles or no rig, two rows of its first moments.
Bitmap DrawContactSheet(Rehearsal& game, std::string_view templateName);

} // namespace hk

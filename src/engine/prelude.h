// What nearly every component's source file needs from the engine.
#pragma once

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

#pragma once

#include "engine/audio/audio.h"
#include "engine/content/assets.h"
#include "engine/core/frame_clock.h"
#include "engine/core/random.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/pointer_router.h"

namespace hk {

/// The parts of the running engine. Only the engine's own source files include this.
struct Systems {
    Assets assets;
    Random random;
    /// For what is only seen, and must never change an outcome.
    Random looks;
    Vec2 screenSize;

    FrameClock clock;
    InputState input;
    PointerRouter pointer;
    PhysicsWorld physics;
    Scheduler scheduler;
    TweenRunner tweens;
    SceneGraph scene;
    Ref<Camera> mainCamera;

    /// Without an output, it is made on first use.
    std::optional<Audio> audio;
    std::unique_ptr<Display> display;
    int takeovers = 0;
    bool hasWindow = false;
    bool inBackground = false;
    bool quitRequested = false;

    static inline Systems* current = nullptr;
};

inline Systems& Sys()
{
    return *Systems::current;
}

} // namespace hk

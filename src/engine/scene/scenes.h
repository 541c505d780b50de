#pragma once

#include "engine/core/event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace hk {

enum class LoadMode : std::uint8_t { Single, Additive };

/// A scene load that has been asked for. It happens at the start of the next frame in which it is not held back.
struct SceneLoad {
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool allowActivation = true;
    bool isDone = false;
};

/// Loads the files under assets/scenes.
namespace Scenes {

/// Throws for an unknown scene.
std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);

/// Tells that `name` is likely to be loaded soon: its files are read, and the pictures that its screen showed first
/// last time are rasterised, while the current screen stays up.
void Expect(const std::string& name);

/// The scene loaded last.
const std::string& Current();

/// Fires after a scene's `OnCreate` and `OnEnable` hooks, and before its `OnStart` hooks.
Event<>& Loaded();

} // namespace Scenes
} // namespace hk

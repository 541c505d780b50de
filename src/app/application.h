#pragma once

#include "engine/engine.h"
#include "platform/platform.h"

namespace hk {

/// The whole game: the platform, the engine on top of it, and the frame that ties the two together.
class Application {
public:
    struct Options {
        PlatformOptions platform;
        /// Its asset folders are laid over the shipped one.
        Engine::Options engine;
    };

    /// Throws, with a message for the user, when the profile, the settings or the assets cannot be used.
    explicit Application(const Options& options);
    /// Lets the game say goodbye, and stores what it wrote then.
    ~Application();

    Engine& GetEngine() { return engine; }
    Platform& GetPlatform() { return platform; }

    void RunFrame(float seconds);

private:
    Platform platform;
    Engine engine;
};

/// Reads "1280x720". Throws for anything else, and for a size that no screen has.
Vec2 ParseScreenSize(const std::string& text);

} // namespace hk

#pragma once

#include "app/failure_notice.h"
#include "engine/engine.h"
#include "platform/platform.h"

#include <functional>
#include <string>
#include <vector>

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
    /// Ends the game as `End` does, if nothing has, and logs what went wrong.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Ends the game: lets it say goodbye, takes its scene down and closes the window, then stores what it wrote. Each
    /// step is taken whatever went wrong in the one before. After a frame that threw, the game is told first that it
    /// was cut short, so that it can keep what the player would lose by no choice of his. Returns, for the player and
    /// in the order they were met, what went wrong, in `words`; nothing the second time.
    std::vector<std::string> End(const Words& words = {});

    Engine& GetEngine() { return engine; }
    Platform& GetPlatform() { return platform; }

    /// What it throws ends the game.
    void RunFrame(float seconds);

private:
    Platform platform;
    Engine engine;
    bool ended = false;
    bool cutShort = false;
    /// The code of the renderer's compiler goes back to the system once it has built all that the frames need.
    bool compilerHandedBack = false;
};

/// Makes the game, has `play` play it and ends it, however that goes. Returns what to tell the player: what ended the
/// game, first, then what went wrong as it stopped; nothing when the player left and all was stored. They are told in
/// the player's words, which are also given in `words` for what else he is told.
std::vector<std::string> PlayToTheEnd(const Application::Options& options,
                                      const std::function<void(Application&)>& play, Words* words = nullptr);

/// Reads "1280x720". Throws for anything else, and for a size that no screen has.
Vec2 ParseScreenSize(const std::string& text);

} // namespace hk

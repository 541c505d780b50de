#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

#include <filesystem>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace hk {

class Display;

/// Owns the scene and everything that runs it, and steps them frame by frame. One exists at a time, and the free
/// functions of the engine reach it.
class Engine {
public:
    static constexpr float kLongestFrame = 1.0F / 30;

    struct Options {
        /// Files in a later folder replace those of an earlier one.
        std::vector<std::filesystem::path> assetFolders;
        std::uint64_t seed = 1;
        Vec2 screenSize{1280, 720};
        AudioOutput audio = AudioOutput::None;
    };

    explicit Engine(const Options& options);
    /// Destroys every node, with its hooks.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    /// Takes effect in the next frame.
    void Send(const InputEvent& event);
    /// Runs one frame that lasts `seconds` of real time, and shows it when there is a window. Throws the
    /// `ContentError` that any part of the frame met, after the step in which it did: the game cannot go on.
    void RunFrame(float seconds);

    /// From now on frames are shown in this window, and its events are the input.
    void SetWindow(std::unique_ptr<Display> window);
    /// The window or, without one, a surface in memory that is made on first use.
    Display& GetDisplay();

    bool IsInBackground() const;
    /// Whether frames are shown in a window whose renderer has drawn in every state that a frame can draw in, so that
    /// it is to build no more code for them.
    bool HasPreparedRenderer() const;
    /// Asks the program to end after this frame.
    void RequestQuit();
    /// Answers a request only once.
    bool TakeQuitRequest();
    /// Runs every `OnApplicationCutShort` hook, for a game that an error ends. Throws the `ContentError` that one met.
    void AnnounceCutShort();
    /// Runs every `OnApplicationQuit` hook. Throws the `ContentError` that one met.
    void AnnounceQuit();
    /// Destroys every node, with its hooks, and closes the window, as the game ends. Throws the `ContentError` that
    /// this met, which no frame is left to end with.
    void Stop();

    /// The engine's one instance of `T`, made on first use: for caches and registries that must not outlive the assets.
    template <class T>
    T& Shared()
    {
        std::shared_ptr<void>& instance = shared[typeid(T)];
        if (!instance) {
            instance = std::make_shared<T>();
        }
        return *static_cast<T*>(instance.get());
    }

private:
    void TakeInput();
    void RunPhysics();

    std::unique_ptr<struct Systems> systems;
    std::map<std::type_index, std::shared_ptr<void>> shared;
};

} // namespace hk

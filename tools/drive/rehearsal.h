#pragma once

#include "app/application.h"
#include "engine/core/random.h"
#include "engine/ui/control.h"

#include <functional>
#include <optional>

namespace hk {

/// A control that a finger could use now.
struct UsableControl {
    Node* node = nullptr;
    /// Fractions of the screen, from the top left.
    Vec2 point{};
};

/// The real game without a window, on a clock of its own, and a finger to play it with.
class Rehearsal {
public:
    static constexpr Vec2 kCenter{0.5F};

    struct Options {
        /// Empty: a throwaway folder.
        std::filesystem::path dataDir;
        std::uint64_t seed = 1;
        Vec2 size{1280, 720};
        int fps = 60;
        /// Empty: the time of day.
        std::optional<DateTime> clock;
        /// Empty: the opening scene.
        std::string scene;
        /// Files here replace the shipped ones of the same path.
        std::filesystem::path assets;
        bool offline = false;
        /// Empty: the environment's.
        std::string locale;
        AudioOutput audio = AudioOutput::None;
        /// Each frame waits until its writes to the profile are on disk and takes back how they went, so that what a
        /// frame sees does not hang on the disk's speed against a clock that runs faster than it. Off: the frames
        /// leave the writing to the profile's writer, as the game's own loop does.
        bool waitForEachSave = true;
    };

    explicit Rehearsal(const Options& options);

    Application& App() { return application; }
    ManualClock& Clock() { return *clock; }
    /// The chances of whoever is playing, apart from those of the game.
    Random& Dice() { return dice; }
    /// Real seconds played so far.
    double Elapsed() const { return static_cast<double>(frames) * frameSeconds; }
    /// Faults logged since this game was made.
    int Faults() const;

    /// Loads the first scene and runs its first frame, once.
    void Start();
    void Step();
    void Wait(double seconds);
    /// False when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    // Each of these takes a frame; a tap takes two. Points are fractions of the screen, from the top left.
    void Send(const InputEvent& event);
    void Down(Vec2 point = kCenter);
    void Up();
    void Tap(Vec2 point = kCenter);
    void Key(char key);
    bool IsDown() const { return isDown; }

    /// Runs each frame, given as `frame`: a benchmark times frames here and keeps them to the real clock.
    std::function<void(const std::function<void()>& frame)> wrapFrame;

    /// In tree order.
    static std::vector<UsableControl> UsableControls();
    /// By a node's name, or the end of its path.
    static std::optional<UsableControl> FindUsable(std::string_view name);
    /// False when the control is hidden, covered or switched off.
    bool Press(std::string_view name);

private:
    void RunFrame();

    std::shared_ptr<ManualClock> clock;
    int faultsBefore;
    Application application;
    Random dice;
    std::string firstScene;
    float frameSeconds;
    bool waitForEachSave;
    std::int64_t frames = 0;
    Vec2 finger{};
    bool isDown = false;
};

} // namespace hk

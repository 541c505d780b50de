#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/bank.h"
#include "engine/core/ref.h"

#include <functional>
#include <memory>
#include <string_view>

namespace hk {

class Mixer;
class Node;

enum class BankResult : std::uint8_t { Loaded, AlreadyLoaded, Failed };

/// The game's sound. The game posts named events on nodes and sets switches and parameters; the bank says what is
/// heard. The bank starts out loaded, in its first voice language. Without an output everything works but is silent.
/// Names that the bank does not know throw.
class Audio {
public:
    /// Reads assets/audio/bank.yaml; without one the bank is empty.
    explicit Audio(AudioOutput output);
    ~Audio();

    const Bank& Description() const { return bank; }

    /// A loop that the event starts ends when the node is destroyed or deactivated.
    void Post(std::string_view event, Node& node);
    void SetSwitch(const std::string& group, const std::string& value, Node& node);
    void SetParameter(const std::string& name, float value);
    float Parameter(const std::string& name) const { return parameters.at(name); }

    /// Holds or releases the sounds that are playing on that node.
    void SetPaused(Node& node, bool paused);
    /// Stops the music too. The mutes stay as they are.
    void StopAll();
    bool IsMuted(Bus bus) const { return mutedBuses.contains(bus); }

    const std::string& Language() const { return language; }
    /// Takes effect when the bank is next loaded.
    void SetLanguage(const std::string& name);
    /// While the bank is unloaded events play nothing, but still mute and set parameters.
    void UnloadBank(std::string_view name);
    /// `done` is called by the next `Update`.
    void LoadBank(std::string_view name, std::function<void(BankResult)> done);

    void Update(float realSeconds);
    /// Ends every loop, and takes the steps of the bank's event `sceneChanged`.
    void OnSceneChange();

    /// How often the event has been posted, heard or not.
    int PostCount(std::string_view event) const;
    /// The loopback output's next stretch, left and right interleaved.
    std::vector<float> Render(float seconds);

private:
    struct NodeSwitches {
        Ref<Node> node;
        std::map<std::string, std::string> values;
    };

    void TakeSteps(std::string_view event, Node* node);
    bool Matches(const Bank::Step& step, const Node* node) const;

    const Bank bank;
    ParameterValues parameters;
    std::set<Bus> mutedBuses;
    std::vector<NodeSwitches> switches;
    std::string language;
    bool bankLoaded = false;
    std::vector<std::function<void()>> answers;
    std::map<std::string, int, std::less<>> postCounts;
    std::unique_ptr<Mixer> mixer; ///< Null when the game runs silent.
};

/// The running engine's sound.
Audio& GetAudio();

} // namespace hk

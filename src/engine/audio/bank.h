#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace hk {

struct Data;

/// The two groups of sound that the player can mute.
enum class Bus : std::uint8_t { Sound, Music };

/// The values of the bank's global parameters, by name.
using ParameterValues = std::map<std::string, float, std::less<>>;

/// What every sound event does, as `bank.yaml` describes it. It holds no samples.
struct Bank {
    /// Straight lines through points, over the value of a parameter.
    struct Curve {
        std::string parameter;
        std::vector<std::pair<float, float>> points;

        float At(float value) const;
    };

    struct Play {
        std::vector<std::string> files; ///< One is picked at random; `{language}` stands for the voice's folder.
        Bus bus = Bus::Sound;
        float gain = 1;
        float vary = 0;             ///< Semitones of random pitch either way.
        std::optional<Curve> pitch; ///< Semitones.
        float delay = 0;
        float gap = 0.03F; ///< Seconds before the step sounds again; copies that start together only add up.
        int limit = 4;     ///< Copies at a time; the oldest gives way.
        float duck = 1;    ///< What is left of the tune's gain while this plays.
        bool loop = false;
        bool placed = false;
    };
    struct Stop {
        std::vector<std::string> events;
        bool everywhere = false;
        std::optional<Play> then; ///< Played if something was stopped.
    };
    struct Set {
        ParameterValues values;
    };
    struct Mute {
        Bus bus;
        bool muted;
    };
    struct StartTune {
        std::string tune;
    };

    using Action = std::variant<Play, Stop, Set, Mute, StartTune>;

    /// An action, taken when the node's switches and the global parameters all match.
    struct Step {
        std::map<std::string, std::string> switches;
        std::map<std::string, std::pair<float, float>> ranges;
        Action action;
    };

    /// Looping layers of one length. A layer is heard while each parameter that it needs has at least that value.
    struct Tune {
        struct Layer {
            std::string file;
            ParameterValues needs;
        };
        std::vector<Layer> layers;
        std::string speedParameter;
        float gain = 1;
    };

    /// Throws a `ContentError` for any name or file that does not resolve.
    static Bank Read(const Data& data);

    /// The asset that holds a sound in that voice language.
    std::string AssetOf(std::string file, const std::string& language) const;
    /// Every asset that an event can play in that voice language.
    std::set<std::string> ClipAssets(const std::string& language) const;

    std::string name;
    std::string defaultLanguage;
    std::map<std::string, std::string> languageFolders;
    std::map<std::string, std::set<std::string>> switches;
    ParameterValues parameters;
    std::map<std::string, Tune> tunes;
    std::map<std::string, std::vector<Step>, std::less<>> events;
};

} // namespace hk

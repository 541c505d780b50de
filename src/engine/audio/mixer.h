#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/tune_stream.h"
#include "engine/audio/voice.h"

#include <list>
#include <optional>
#include <random>

namespace hk {

/// Everything that is sounding on an open device: the voices and the tune. It keeps crowds of one sound in check and
/// turns the tune down under the sounds that ask for it.
class Mixer {
public:
    Mixer(std::unique_ptr<AudioDevice> device, const Bank& bank, const ParameterValues& parameters,
          const std::set<Bus>& mutedBuses);

    AudioDevice& Device() { return *device; }

    void LoadClips(const std::string& voiceLanguage);
    void UnloadClips();

    void Play(const Bank::Play& step, std::string_view event, Node* node);
    /// Answers whether anything was playing.
    bool Stop(const Bank::Stop& step, const Node* node);
    void StopLoops();
    void StopAll();
    void SetPaused(const Node& node, bool paused);
    /// Starts the tune from its top, in place of the one that is playing.
    void StartTune(const Bank::Tune& description);

    void Update(float seconds);

private:
    struct LastPlay {
        double time = 0;
        std::size_t file = 0;
    };

    void MakeRoomFor(const Bank::Play& step);
    float GainOf(Bus bus) const;

    std::unique_ptr<AudioDevice> device;
    const Bank& bank;
    const ParameterValues& parameters;
    const std::set<Bus>& mutedBuses;
    std::string language;
    std::optional<ClipLibrary> clips;
    std::list<Voice> voices; ///< Oldest first.
    std::optional<TuneStream> tune;
    std::map<const Bank::Play*, LastPlay> lastPlays;
    std::set<const Bank::Tune*> unplayableTunes;
    std::minstd_rand random; ///< Its own, so that what is heard never changes what happens.
    double time = 0;
    float duck = 1;
};

} // namespace hk

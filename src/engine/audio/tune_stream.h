#pragma once

#include "engine/audio/audio_channel.h"
#include "engine/audio/bank.h"
#include "engine/audio/sound_file.h"

#include <array>
#include <vector>

namespace hk {

/// Plays a tune from disk for ever. Its layers are decoded side by side and mixed into one stream, so they cannot
/// drift apart whatever the speed.
class TuneStream {
public:
    /// Throws unless the layers are all stereo and of one length and rate.
    TuneStream(const Bank& bank, const Bank::Tune& tune);
    ~TuneStream();

    /// Keeps the device fed. A paused tune holds its place.
    void Update(const ParameterValues& parameters, float gain, bool paused);

private:
    struct Layer {
        SoundFile file;
        const ParameterValues* needs;
        float gain = 0;
    };

    void QueueBlock(const ParameterValues& parameters);

    /// Three quarters of a second are queued: enough to play on through a scene load.
    static constexpr int kBlockFrames = 1024;
    static constexpr int kBlocks = 32;

    const Bank::Tune& tune;
    std::vector<Layer> layers;
    AudioChannel channel;
    std::array<ALuint, kBlocks> blocks{};
    std::size_t blocksMixed = 0;
};

} // namespace hk

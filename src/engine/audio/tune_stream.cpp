/*
 * Mixes a tune's layers into one stereo stream and feeds it to an OpenAL source through a ring of
 * buffers. Each `Update` that is not paused takes back played blocks, has `QueueBlock` mix new
 * ones, and starts the source if it was not playing. The description and its layers' needs are not
 * copied, so the bank must outlive the stream.
 */
#include "engine/audio/tune_stream.h"

#include "engine/content/assets.h"

#include <fmt/format.h>

#include <algorithm>

namespace hk {
namespace {

constexpr int kChannels = 2;
constexpr float kLayerFadeSeconds = 0.6F;
/// Filling the whole queue in one frame would be felt. This many still outrun the device at 15 frames a second.
constexpr int kMostBlocksPerUpdate = 4;

// A layer without needs is always heard.
bool AreMet(const ParameterValues& needs, const ParameterValues& parameters)
{
    return std::ranges::all_of(needs, [&](const auto& need) { return parameters.at(need.first) >= need.second; });
}

} // namespace

TuneStream::TuneStream(const Bank& bank, const Bank::Tune& tune) : tune(tune)
{
    for (const Bank::Tune::Layer& layer : tune.layers) {
        layers.push_back({SoundFile(GetAssets().PathOf(bank.AssetOf(layer.file, bank.defaultLanguage))), &layer.needs});
        const SoundFile& first = layers.front().file;
        const SoundFile& file = layers.back().file;
        if (file.Channels() != kChannels || file.Frames() != first.Frames() || file.Rate() != first.Rate()) {
            throw std::runtime_error(fmt::format("{} is not stereo, or differs from the first layer", layer.file));
        }
    }
    // This comes after all that can throw above, since a constructor that throws never reaches the
    // destructor that deletes the buffers.
    alGenBuffers(kBlocks, blocks.data());
}

TuneStream::~TuneStream()
{
    alSourceStop(channel.Id());
    // OpenAL does not delete a buffer that a source still holds.
    alSourcei(channel.Id(), AL_BUFFER, AL_NONE);
    alDeleteBuffers(kBlocks, blocks.data());
}

void TuneStream::Update(const ParameterValues& parameters, float gain, bool paused)
{
    if (paused) {
        alSourcePause(channel.Id());
        return;
    }
    // Read first: restarting a source that runs dry further down would play its spent blocks again.
    const bool playing = channel.Get(AL_SOURCE_STATE) == AL_PLAYING;
    std::array<ALuint, kBlocks> spent;
    alSourceUnqueueBuffers(channel.Id(), channel.Get(AL_BUFFERS_PROCESSED), spent.data());
    // An empty queue has 32 free blocks and gets 4 per update, so it is full after about 8.
    for (int i = std::min(kBlocks - channel.Get(AL_BUFFERS_QUEUED), kMostBlocksPerUpdate); i > 0; --i) {
        QueueBlock(parameters);
    }
    alSourcef(channel.Id(), AL_GAIN, tune.gain * gain);
    alSourcef(channel.Id(), AL_PITCH, parameters.at(tune.speedParameter));
    if (!playing) {
        alSourcePlay(channel.Id());
    }
}

void TuneStream::QueueBlock(const ParameterValues& parameters)
{
    const int rate = layers.front().file.Rate();
    // At 48 kHz this is 1024 / 28800, about 0.036, so a full fade spans some 28 blocks.
    const float fadePerBlock = kBlockFrames / (kLayerFadeSeconds * static_cast<float>(rate));
    std::array<float, kBlockFrames * kChannels> mix{};
    std::array<float, kBlockFrames * kChannels> samples;
    for (Layer& layer : layers) {
        layer.file.Read(samples);
        const float target = AreMet(*layer.needs, parameters) ? 1 : 0;
        // The first block starts at its target, so a tune begins at full level instead of fading
        // in.
        const float from = blocksMixed == 0 ? target : layer.gain;
        layer.gain = std::clamp(target, from - fadePerBlock, from + fadePerBlock);
        // The gain slides across the block, as a jump at its edge would click.
        const float slope = (layer.gain - from) / static_cast<float>(mix.size());
        for (std::size_t i = 0; i < mix.size(); ++i) {
            mix[i] += samples[i] * (from + slope * static_cast<float>(i));
        }
    }
    // The device hands blocks back in the order it got them, so the next in the ring is free.
    const ALuint block = blocks[blocksMixed++ % kBlocks];
    // OpenAL copies the samples, so the local array may go.
    alBufferData(block, AL_FORMAT_STEREO_FLOAT32, mix.data(), sizeof mix, rate);
    alSourceQueueBuffers(channel.Id(), 1, &block);
}

} // namespace hk

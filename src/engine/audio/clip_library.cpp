#include "engine/audio/clip_library.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_file.h"
#include "engine/content/assets.h"
#include "engine/core/log.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

namespace hk {

ClipLibrary::ClipLibrary(std::set<std::string> assets)
    : waiting(std::move(assets)), worker([this](const std::stop_token& stop) { DecodeAhead(stop); })
{
}

ClipLibrary::~ClipLibrary()
{
    for (const auto& [asset, buffer] : buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

ALuint ClipLibrary::Buffer(const std::string& asset)
{
    if (const auto found = buffers.find(asset); found != buffers.end()) {
        return found->second;
    }
    std::unique_lock lock(mutex);
    waiting.erase(asset);
    auto ready = decoded.extract(asset);
    lock.unlock();

    const Clip clip = ready ? std::move(ready.mapped()) : DecodeOrSilence(asset);
    ALuint& buffer = buffers[asset];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                 static_cast<ALsizei>(std::span(clip.samples).size_bytes()), clip.rate);
    return buffer;
}

ClipLibrary::Clip ClipLibrary::Decode(const std::string& asset)
{
    SoundFile file(GetAssets().PathOf(asset));
    std::vector<float> samples(file.Frames() * file.Channels());
    file.Read(samples);
    Clip clip{std::vector<std::int16_t>(samples.size()), file.Channels(), file.Rate()};
    std::ranges::transform(samples, clip.samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * std::numeric_limits<std::int16_t>::max());
    });
    return clip;
}

ClipLibrary::Clip ClipLibrary::DecodeOrSilence(const std::string& asset)
{
    try {
        return Decode(asset);
    } catch (const std::runtime_error& error) {
        log::Error("{}; it plays as silence", error.what());
        return {std::vector<std::int16_t>(1), 1, AudioDevice::kRate};
    }
}

void ClipLibrary::DecodeAhead(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    while (!waiting.empty() && !stop.stop_requested()) {
        const std::string asset = waiting.extract(waiting.begin()).value();
        lock.unlock();
        std::optional<Clip> clip;
        try {
            clip = Decode(asset);
        } catch (const std::runtime_error&) {
            // `Buffer` meets the same error if the clip is ever played, and reports it there.
        }
        lock.lock();
        if (clip) {
            decoded.emplace(asset, std::move(*clip));
        }
    }
}

} // namespace hk

#include "engine/audio/clip_library.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_file.h"
#include "engine/content/assets.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>

namespace hk {
namespace {

/// As many samples as half a minute of stereo at 48 kHz, where the longest sound that the game plays whole, the
/// ending's tune, lasts ten seconds. A file that holds more is no short sound, and decoding it whole would hold up the
/// game and fill its memory: an hour and a half of compressed stereo takes over half a minute and 3 GiB.
constexpr std::size_t kMostSamples = std::size_t{30} * 48'000 * 2;

} // namespace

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
    const std::filesystem::path& path = GetAssets().PathOf(asset);
    SoundFile file(path);
    if (file.Frames() > kMostSamples / file.Channels()) {
        throw std::runtime_error(fmt::format("{}: lasts {} s, far longer than a short sound of the game", path.string(),
                                             file.Frames() / file.Rate()));
    }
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
    const auto silence = [](const std::exception& error) {
        log::Error("{}; it plays as silence", error.what());
        return Clip{std::vector<std::int16_t>(1), 1, AudioDevice::kRate};
    };
    try {
        return Decode(asset);
    } catch (const std::runtime_error& error) {
        return silence(error);
    } catch (const std::bad_alloc& error) {
        // Memory that runs short for the samples is no reason to end the game either. A mistake of ours in decoding is
        // not caught here: it goes on to be told as a fault.
        return silence(error);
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
        } catch (const std::exception&) {
            // `Buffer` meets the same error if the clip is ever played, and reports it there.
        }
        lock.lock();
        if (clip) {
            decoded.emplace(asset, std::move(*clip));
        }
    }
}

} // namespace hk

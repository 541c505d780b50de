/*
 * Turns the steps of a bank into voices and keeps their number and loudness in check. `Play` and
 * `Stop` act on the voice list at once; `Update` moves the clock, drops finished voices, passes
 * gains on to the rest and works out from them how far the tune is turned down. `LoadClips` has to
 * come before `Play`, which takes its buffers from there. The bank, parameters and muted buses are
 * held by reference and must outlive the mixer.
 */
#include "engine/audio/mixer.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace hk {
namespace {

// Loops are let in beyond this number.
constexpr std::size_t kMostVoices = 64;
/// More voices than this share its loudness between them, which leaves the limiter little to do.
constexpr float kCrowd = 4;
// Both times are for a full swing between 0 and 1; a fall from 1 to 0.4 takes 0.06 s.
constexpr float kDuckSeconds = 0.1F;
constexpr float kRecoverSeconds = 0.7F;

} // namespace

Mixer::Mixer(std::unique_ptr<AudioDevice> device, const Bank& bank, const ParameterValues& parameters,
             const std::set<Bus>& mutedBuses)
    : device(std::move(device)), bank(bank), parameters(parameters), mutedBuses(mutedBuses)
{
}

void Mixer::LoadClips(const std::string& voiceLanguage)
{
    language = voiceLanguage;
    clips.emplace(bank.ClipAssets(language));
}

void Mixer::UnloadClips()
{
    // The voices play from buffers that the clips delete, so they have to go first.
    StopAll();
    clips.reset();
}

void Mixer::Play(const Bank::Play& step, std::string_view event, Node* node)
{
    // A muted loop is started all the same: it must be there when the mute is lifted.
    if (!step.loop && (mutedBuses.contains(step.bus) || voices.size() >= kMostVoices)) {
        return;
    }
    // The step's address is the key, so steps must stay where they are in memory.
    const auto [entry, isFirst] = lastPlays.try_emplace(&step);
    LastPlay& last = entry->second;
    // Without `isFirst`, a sound wanted within `gap` of the mixer's start would be dropped, as a
    // new entry's time is 0.
    if (!step.loop && !isFirst && time - last.time < step.gap) {
        return;
    }
    last.time = time;
    if (step.files.size() > 1) {
        // A skip of 1 to n - 1 never lands on the same file again: with three files, last 1 and
        // skip 2 give 0.
        const std::size_t skip = std::uniform_int_distribution<std::size_t>(1, step.files.size() - 1)(random);
        last.file = (last.file + skip) % step.files.size();
    }

    MakeRoomFor(step);
    const ALuint buffer = clips->Buffer(bank.AssetOf(step.files[last.file], language));
    const float detune = step.vary * std::uniform_real_distribution<float>(-1, 1)(random);
    voices.emplace_back(step, event, node, buffer, detune).Update(0, parameters, GainOf(step.bus));
}

float Mixer::GainOf(Bus bus) const
{
    if (mutedBuses.contains(bus)) {
        return 0;
    }
    // Up to 4 voices keep full gain, and 16 get the root of 4/16, which is 0.5 each. Voices of
    // both buses count.
    return bus == Bus::Music ? 1 : std::sqrt(kCrowd / std::max(kCrowd, static_cast<float>(voices.size())));
}

void Mixer::MakeRoomFor(const Bank::Play& step)
{
    // Copies already stopping do not count, so none is told to stop twice to make room.
    const auto isCopy = [&](const Voice& voice) { return &voice.Step() == &step && !voice.IsStopping(); };
    const auto oldest = std::ranges::find_if(voices, isCopy);
    if (oldest != voices.end() && std::ranges::count_if(voices, isCopy) >= step.limit) {
        oldest->Stop();
    }
}

bool Mixer::Stop(const Bank::Stop& step, const Node* node)
{
    bool stopped = false;
    for (Voice& voice : voices) {
        const bool named = std::ranges::count(step.events, voice.Event()) > 0;
        if (named && !voice.IsStopping() && (step.everywhere || voice.IsOn(node))) {
            voice.Stop();
            stopped = true;
        }
    }
    return stopped;
}

void Mixer::StopLoops()
{
    for (Voice& voice : voices) {
        if (voice.Step().loop) {
            voice.Stop();
        }
    }
}

void Mixer::StopAll()
{
    voices.clear();
    tune.reset();
}

void Mixer::SetPaused(const Node& node, bool paused)
{
    for (Voice& voice : voices) {
        if (voice.IsOn(&node)) {
            voice.SetPaused(paused);
        }
    }
}

void Mixer::StartTune(const Bank::Tune& description)
{
    try {
        // The old tune ends even when the new one fails: `emplace` destroys it first, and a throw
        // leaves none.
        tune.emplace(bank, description);
    } catch (const std::runtime_error& error) {
        // Like a clip, a tune that cannot be played is silence, said once.
        if (unplayableTunes.insert(&description).second) {
            log::Error("{}; it plays as silence", error.what());
        }
    }
}

void Mixer::Update(float seconds)
{
    time += seconds;
    voices.remove_if([](const Voice& voice) { return voice.IsOver(); });

    float wantedDuck = 1;
    for (Voice& voice : voices) {
        const float gain = GainOf(voice.Step().bus);
        voice.Update(seconds, parameters, gain);
        // A sound still waiting out its delay, or muted, does not turn the tune down.
        if (voice.HasStarted() && gain > 0) {
            wantedDuck = std::min(wantedDuck, voice.Step().duck);
        }
    }
    // The clamp limits the change per update: from 1 towards 0.2 in 0.02 s, it gets to 0.8.
    duck = std::clamp(wantedDuck, duck - seconds / kDuckSeconds, duck + seconds / kRecoverSeconds);
    if (tune) {
        tune->Update(parameters, duck, mutedBuses.contains(Bus::Music));
    }
}

} // namespace hk

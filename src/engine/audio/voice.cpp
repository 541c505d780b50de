/*
 * Runs one OpenAL source through the life of a sound. The constructor binds the buffer and the
 * loop flag; each Update then works out gain, pitch and the delayed start. Stop only sets a flag,
 * and later updates lower the fade until IsOver answers true.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace hk {
namespace {

constexpr float kFadeSeconds = 0.08F;
constexpr float kSemitonesPerOctave = 12;
/// A placed sound is at full volume this far from the middle of the screen, and gone at the second distance.
constexpr float kNearDistance = 10;
constexpr float kFarDistance = 30;
constexpr float kWidestPan = 0.3F;

} // namespace

Voice::Voice(const Bank::Play& step, std::string_view event, Node* node, ALuint buffer, float detune)
    : step(step), event(event), node(node), detune(detune)
{
    alSourcei(channel.Id(), AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(channel.Id(), AL_LOOPING, step.loop);
}

void Voice::Update(float seconds, const ParameterValues& parameters, float mixGain)
{
    if (step.loop && !(node && node->IsActive())) {
        Stop();
    }
    if (stopping) {
        // Updates of 0.02 s take off 0.25 each, so about four end the sound; the clamp gives the
        // exact 0 that IsOver compares with.
        fade = std::max(0.0F, fade - seconds / kFadeSeconds);
    }
    const float gain = mixGain * step.gain * fade * (step.placed ? Place() : 1);
    const float bend = step.pitch ? step.pitch->At(parameters.at(step.pitch->parameter)) : 0;
    alSourcef(channel.Id(), AL_GAIN, gain);
    // A one-shot keeps the pitch that it began with.
    if (!started || step.loop) {
        alSourcef(channel.Id(), AL_PITCH, std::exp2((detune + bend) / kSemitonesPerOctave));
    }

    age += paused ? 0 : seconds;
    if (!started && !stopping && age >= step.delay) {
        started = true;
        alSourcePlay(channel.Id());
    }
}

float Voice::Place()
{
    if (node) {
        x = node->Position().x;
    }
    const float pan = kWidestPan * std::clamp(x / kNearDistance, -1.0F, 1.0F);
    // The point stays at distance 1 from the origin, so panning changes the direction alone.
    alSource3f(channel.Id(), AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    return std::clamp((kFarDistance - std::abs(x)) / (kFarDistance - kNearDistance), 0.0F, 1.0F);
}

void Voice::SetPaused(bool value)
{
    paused = value;
    if (paused) {
        alSourcePause(channel.Id());
    } else if (channel.Get(AL_SOURCE_STATE) == AL_PAUSED) {
        // Only a paused source is resumed: one still waiting for its delay would otherwise start
        // early.
        alSourcePlay(channel.Id());
    }
}

bool Voice::IsOver() const
{
    return fade == 0 || channel.Get(AL_SOURCE_STATE) == AL_STOPPED;
}

} // namespace hk

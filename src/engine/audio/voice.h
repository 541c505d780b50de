#pragma once

#include "engine/audio/audio_channel.h"
#include "engine/audio/bank.h"
#include "engine/scene/node.h"

#include <string_view>

namespace hk {

/// One playing copy of a clip, from its delay to its end or its fade.
class Voice {
public:
    Voice(const Bank::Play& step, std::string_view event, Node* node, ALuint buffer, float detune);

    const Bank::Play& Step() const { return step; }
    std::string_view Event() const { return event; }
    bool IsOn(const Node* other) const { return other && node.Get() == other; }

    void Update(float seconds, const ParameterValues& parameters, float mixGain);
    void SetPaused(bool value);
    /// Fades out quickly; cutting a sound dead would click.
    void Stop() { stopping = true; }

    bool HasStarted() const { return started; }
    bool IsStopping() const { return stopping; }
    bool IsOver() const;

private:
    /// Pans toward the node, and answers the gain that its distance leaves.
    float Place();

    const Bank::Play& step;
    std::string_view event;
    Ref<Node> node;
    AudioChannel channel;
    float detune; ///< Semitones.
    float age = 0;
    float fade = 1;
    float x = 0; ///< Where the node was last seen.
    bool started = false;
    bool paused = false;
    bool stopping = false;
};

} // namespace hk

/*
 * Ties fields in content to the sound bank by name. The `Read` functions accept only names that
 * the bank's description holds, so that description has to be there before content is read. Later
 * calls go through `GetAudio`, and an empty name skips them.
 */
#include "engine/audio/sound_event.h"

#include "engine/audio/audio.h"
#include "engine/content/data.h"

namespace hk {
namespace {

std::string ReadName(const Data& data, const auto& known, std::string_view kind)
{
    if (!known.contains(data.AsString())) {
        data.Fail(fmt::format("the sound bank has no {} \"{}\"", kind, data.text));
    }
    return data.text;
}

} // namespace

void SoundEvent::Post(Node& node) const
{
    if (!name.empty()) {
        GetAudio().Post(name, node);
    }
}

void SoundParameter::Set(float value) const
{
    if (!name.empty()) {
        GetAudio().SetParameter(name, value);
    }
}

float SoundParameter::Value() const
{
    return name.empty() ? 0 : GetAudio().Parameter(name);
}

void Read(const Data& data, SoundEvent& event, Node& /*owner*/)
{
    event.name = ReadName(data, GetAudio().Description().events, "event");
}

void Read(const Data& data, SoundParameter& parameter, Node& /*owner*/)
{
    parameter.name = ReadName(data, GetAudio().Description().parameters, "parameter");
}

} // namespace hk

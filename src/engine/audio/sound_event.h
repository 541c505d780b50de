#pragma once

#include <string>

namespace hk {

class Node;
struct Data;

/// A field that names one of the sound bank's events. One that content leaves unset plays nothing.
struct SoundEvent {
    void Post(Node& node) const;

    std::string name;
};

/// A field that names one of the sound bank's global parameters. One that content leaves unset stays at 0.
struct SoundParameter {
    void Set(float value) const;
    float Value() const;

    std::string name;
};

void Read(const Data& data, SoundEvent& event, Node& owner);
void Read(const Data& data, SoundParameter& parameter, Node& owner);

} // namespace hk

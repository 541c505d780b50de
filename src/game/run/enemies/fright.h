#pragma once

#include "engine/scene/component.h"

#include <string>

namespace hk {

class Rig;

/// Makes the rig of its node panic while the hero is near. It only looks scared: nothing else changes.
class Fright : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Any clip but these two is left to play.
    std::string calmClip;
    std::string scaredClip = "Scared";
    float distance = 4.5F;
    Ref<Rig> rig;
};

} // namespace hk

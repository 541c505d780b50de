#pragma once

#include "engine/scene/component.h"
#include "game/data/profile_names.h"

namespace hk {

/// The plane, balloon or helicopter that bobs in the sky with the hero aboard, and scrolls away once he has jumped.
class Aircraft : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Puts it under the hero's feet.
    void Reposition();
    void Hide();

private:
    ProfileNames::Platforms typePlatform = ProfileNames::Platforms::LightAircraft;
};

} // namespace hk

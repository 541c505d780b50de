#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Hands one of the racquet booster's effects on to the next as it ends: the racquet that appears at the launch
/// becomes the one that follows the hero, and that one goes in a puff.
class RacquetBoosterBehaviour : public Component {
public:
    enum class RacquetType : std::uint8_t { Start, Loop };

    void Describe(Fields& fields) override;
    void OnApplicationQuit() override { isQuitting = true; }
    void OnDestroy() override;

private:
    RacquetType RacquetDestroyEffect = RacquetType::Start;
    bool isQuitting = false;
};

} // namespace hk

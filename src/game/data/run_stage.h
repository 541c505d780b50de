#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Where a run stands, as far as the profile and the tuning depend on it. `LevelManager` derives from this, so that
/// the data needs to know nothing else of the run.
class RunStage : public Component {
public:
    /// The loaded scene's. Throws outside a run.
    static RunStage& Current();

    /// Worlds 1 to 5, then 6 for the final stage.
    int level = 1;
    bool isInfiniteLevel = false;
    /// The race against the bots. Loading the tuning decides it.
    bool isChallengeModeEnable = false;
};

} // namespace hk

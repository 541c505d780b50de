#pragma once

#include "game/player/states/base_player_state.h"

namespace hk {

class SuricataController;

/// Catching the gift meerkat: the hero hangs in the air while it climbs into his backpack, and then soars.
class SuricataState : public BasePlayerState {
public:
    void OnStartState() override;
    void OnRunningState() override;
    void OnFinishState(PlayerStateFinishType finishType) override;

private:
    Routine WaitForCatch();
    Routine Soar();
    void Cheer();

    Ref<SuricataController> suricata;
    bool isFalling = false;
};

} // namespace hk

#pragma once

#include "engine/audio/sound_event.h"
#include "game/services/startup/loading_screen.h"

#include <array>

namespace hk {

class Rig;

/// The four panels in which Tobbin is taken. They are shown at every launch until they have once played to the end.
class ComicControl : public LoadingScreen {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Routine comicCoroutine();
    Routine PlayAudios();
    void loadGame();

    Ref<Rig> comicSkeleton;
    std::array<SoundEvent, 4> panelsSFX;
};

} // namespace hk

#pragma once

#include "engine/scene/component.h"

namespace hk {

/// The maker's logo, with which the game opens. The comic or the title is then added beneath it, and takes it away.
class QuorvaneSplash : public Component {
public:
    /// Hides the logo and fades its background out, if they are still there.
    static void HideLogo();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void loadGame();
    Routine PlayAudioCoroutine();

    Ref<Node> QuorvaneLogo, QuorvaneLogoText, QuorvaneBackground;
};

} // namespace hk

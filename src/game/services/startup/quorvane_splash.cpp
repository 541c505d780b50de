/*
 * Scales and fades in the logo when the scene starts, with a sound beside it, and loads the next
 * scene once the scaling is done. That scene comes in additively, so this node is still there when
 * the static `HideLogo` looks it up by name. `HideLogo` does nothing if no such node is found.
 */
#include "game/services/startup/quorvane_splash.h"

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/ui/graphic.h"
#include "game/run/game_control.h"
#include "game/run/scene_names.h"
#include "game/services/startup/loading_screen.h"
#include "platform/platform.h"

namespace hk {
namespace {

constexpr float kLogoDelay = 0.5F;
constexpr float kJingleDelay = 0.25F;

} // namespace

HK_COMPONENT(QuorvaneSplash);

void QuorvaneSplash::Describe(Fields& fields)
{
    HK_FIELDS(fields, QuorvaneLogo, QuorvaneLogoText, QuorvaneBackground);
}

void QuorvaneSplash::OnStart()
{
    // The end of this tween is what calls `loadGame`; without it the game would stay on the logo.
    tween::Scale(*QuorvaneLogo, 1, 1).SetDelay(kLogoDelay).OnComplete(this, [this] { loadGame(); });
    tween::Fade(QuorvaneLogoText->Get<Graphic>(), 1, 0.5F).SetDelay(kLogoDelay);
    StartRoutine(PlayAudioCoroutine());
}

Routine QuorvaneSplash::PlayAudioCoroutine()
{
    co_await Seconds(kJingleDelay);
    // There is no game controller yet to have applied the player's switch.
    if (!GameControl::IsSoundOff()) {
        GetNode().Get<AudioSource>().Play();
    }
}

void QuorvaneSplash::loadGame()
{
    const bool hasSeenComic = Prefs().GetInt("comicShown") == 1;
    StartRoutine(LoadSceneAfterHold(hasSeenComic ? scenes::kSplash : scenes::kComic, LoadMode::Additive));
}

void QuorvaneSplash::HideLogo()
{
    // Found by node name, as a static method has no instance to work on, so the node's name must
    // stay the same as this text.
    if (const Node* node = Node::Find("QuorvaneSplash")) {
        const auto& splash = node->Get<QuorvaneSplash>();
        splash.QuorvaneLogo->SetActive(false);
        tween::Fade(splash.QuorvaneBackground->Get<Graphic>(), 0, 1);
    }
}

} // namespace hk

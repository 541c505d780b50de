/*
 * Plays the four comic panels with their sounds, then loads the splash scene behind a loading
 * text. The animation is queued in one go, while `PlayAudios` runs beside it and waits out the
 * same delays from `kPanels`. The two stay together only if they start at the same moment.
 */
#include "game/services/startup/comic_control.h"

#include "engine/animation/rig.h"
#include "engine/prelude.h"
#include "game/run/scene_names.h"
#include "game/services/startup/quorvane_splash.h"
#include "platform/platform.h"

namespace hk {
namespace {

struct Panel {
    const char* clip;
    /// Seconds after the panel before it began.
    float delay;
};

constexpr std::array<Panel, 4> kPanels{{{"C1", 0}, {"C2", 1.5F}, {"C3", 1.7F}, {"C4", 1.6F}}};
constexpr float kOpeningPause = 1.5F;
// Counted from the first panel. The last one begins at 1.5 + 1.7 + 1.6 = 4.8 seconds, which leaves
// it 2 seconds.
constexpr float kComicLength = 6.8F;

} // namespace

HK_COMPONENT(ComicControl);

void ComicControl::Describe(Fields& fields)
{
    LoadingScreen::Describe(fields);
    HK_FIELDS(fields, comicSkeleton, panelsSFX);
}

void ComicControl::OnStart()
{
    QuorvaneSplash::HideLogo();
    StartRoutine(comicCoroutine());
}

Routine ComicControl::comicCoroutine()
{
    co_await Seconds(kOpeningPause);
    StartRoutine(PlayAudios());
    comicSkeleton->GetNode().SetActive(true);
    comicSkeleton->Play(kPanels.front().clip, /*loop=*/false);
    for (const Panel& panel : std::span(kPanels).subspan(1)) {
        comicSkeleton->Queue(panel.clip, /*loop=*/false, panel.delay);
    }
    co_await Seconds(kComicLength);
    // Stored only after the full wait, so a player who quits earlier sees the comic again.
    Prefs().SetInt("comicShown", 1);
    loadGame();
}

Routine ComicControl::PlayAudios()
{
    panelsSFX.front().Post(GetNode());
    // Sounds are matched to panels by index, so both arrays need the same length.
    for (std::size_t panel = 1; panel < kPanels.size(); ++panel) {
        co_await Seconds(kPanels[panel].delay);
        panelsSFX[panel].Post(GetNode());
    }
}

void ComicControl::loadGame()
{
    StartRoutine(LoadSceneAfterHold(scenes::kSplash));
    // Runs as a routine of its own because its loop does not end.
    StartRoutine(loadingTxtCoroutine());
}

} // namespace hk

/*
 * Plays the ending sound, waits for the comic's length and then lets the player tap on to the
 * results. `OnStart` sets the text before the timed routine reveals it. `CloseComic` is offered to
 * the scene as an action and is not called from the routine.
 */
#include "game/services/startup/exit_comic.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/run/game.h"
#include "game/screens/game_over_view.h"
#include "game/screens/localized_text.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {
constexpr float kComicLength = 6.267F;
}

HK_COMPONENT(ExitComic);

void ExitComic::Describe(Fields& fields)
{
    HK_FIELDS(fields, txtTapToContinue, btnTapToContinue);
    HK_ACTIONS(fields, CloseComic);
}

void ExitComic::OnStart()
{
    Localization();
    StartRoutine(comicCoroutine());
    Sfx().endingEvent.Post(GetNode());
}

void ExitComic::Localization()
{
    txtTapToContinue->text = InGameText("TE_TapContinue");
}

Routine ExitComic::comicCoroutine()
{
    co_await Seconds(kComicLength);
    EnableTapToContinuePanel();
}

void ExitComic::EnableTapToContinuePanel()
{
    // Enabled together with the prompt, once the 6.267 seconds are over.
    btnTapToContinue->interactable = true;
    txtTapToContinue->GetNode().SetActive(true);
}

void ExitComic::CloseComic()
{
    GetNode().SetActive(false);
    Ui().gameOverView->OpenView();
}

} // namespace hk

// The results screen's gift: its button, the way to the gift screen, and the cards that came of it.
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/run/game_control.h"
#include "game/screens/behaviours/button_beats.h"
#include "game/screens/dunekind_view.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_over_view.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

// How long the buttons hold back, to leave the stage to the gift.
constexpr float kWaitWithoutGift = 0.05F;
constexpr float kWaitForOffer = 1;
constexpr float kWaitForCards = 1.1F;

constexpr float kPopTime = 0.15F;
constexpr float kPopDelay = 0.2F;
// Each card starts this long after the one before. Card 2 waits 0.05 * 2 = 0.1 s and, at 0.15 s a
// pop, is at full size after 0.25 s.
constexpr float kCardStagger = 0.05F;

} // namespace

// Runs once the last total has counted up. Each way through must end in one call of
// buttonAnimation, which brings in the play buttons and sets gameOverAnimationFinished. With the
// gift enabled and isClaimVideoDunekind set, the cards come at once; without data collection the
// container is not popped in and the buttons hardly wait.
void GameOverView::OfferGift()
{
    if (enableDunekindButton && isClaimVideoDunekind) {
        showCards();
        buttonAnimation(kWaitForCards);
        ScaleSuricatasCard();
        PopIn(*suricataContainer, kPopTime, kPopDelay);
        return;
    }
    SetGiftButtonLive(enableDunekindButton);
    if (!Game().allowDataCollection) {
        buttonAnimation(kWaitWithoutGift);
        return;
    }
    const bool isTaught = currentTutorial == Tutorials::Notif_Dunekind_Collected;
    if (isTaught) {
        suricataParticles = Vfx().InstantiateParticle(Vfx().UI_Suricata_TutorialReveal, suricataButton->Position());
    }
    PopIn(*suricataContainer, kPopTime, kPopDelay).OnComplete(this, [this] {
        // Asked again instead of reusing isTaught: the pop-in ends 0.2 + 0.15 = 0.35 s later, and
        // the tutorial may have moved on by then.
        if (currentTutorial == Tutorials::Notif_Dunekind_Collected) {
            ShowDunekindCollectedTutorial();
        }
        Sfx().player_hitGround.Post(GetNode());
        buttonAnimation(enableDunekindButton ? kWaitForOffer : kWaitWithoutGift);
    });
}

// Keeps four things in step, so that the disabled look shows exactly when the button neither
// shines, beats nor takes a press.
void GameOverView::SetGiftButtonLive(bool isLive)
{
    disableSuricataButton->SetActive(!isLive);
    shineDunekind->SetActive(isLive);
    suricataButton->Get<Button>().interactable = isLive;
    suricataButton->Get<ButtonBeats>().SetEnabled(isLive);
}

// During its tutorial the gift opens without a video. Otherwise a video is asked for, or the
// player is told that there is no connection.
void GameOverView::OpenDunekind()
{
    if (currentTutorial == Tutorials::Notif_Dunekind_Collected) {
        CloseDunekindCollectedTutorial();
        ShowDunekindViewGO(/*isCalledBeforeGameOver=*/false);
    } else if (CanReachServices()) {
        Game()._adManager->ShowVideoAd(AdManager::videoPlacement::dunekindGameOverButton, GetNode());
    } else {
        Ui().ShowNoConnection();
    }
}

// The kind of gift and the flag are set before the gift view opens, so that it has them from the
// start. When this comes before the results, the cards are left alone here, and OfferGift can show
// them later.
void GameOverView::ShowDunekindViewGO(bool isCalledBeforeGameOver)
{
    shineDunekind->SetActive(false);
    isVideoAdDunekindWatched = true;
    Ui().giftSuricata->typeOfGift(/*isVideoSuricata=*/true);
    Ui().giftSuricata->isCalledBeforeGameOverView = isCalledBeforeGameOver;
    Ui().OpenGiftDunekind(/*inGame=*/true);
    Sfx().suricataGiftButtonEvent.Post(GetNode());
    if (!isCalledBeforeGameOver) {
        showCards();
    }
}

void GameOverView::showCards()
{
    cardContainer->SetActive(true);
    suricataButton->SetActive(false);
}

// An Empty gift ignores the other arguments and leaves out the last card. Each call sets
// numberCards anew, so the latest one decides how many cards ScaleSuricatasCard brings in.
void GameOverView::SetCardValues(int position, const std::string& amount, Picture image,
                                 ProfileNames::dunekindGift type)
{
    if (type == ProfileNames::dunekindGift::Empty) {
        notavailableText->GetNode().SetActive(true);
        numberCards = kCards - 1;
    } else {
        cardTextSuricata.at(position)->text = amount;
        cardsImagenSuricata.at(position)->picture = image;
        numberCards = kCards;
    }
}

void GameOverView::ScaleSuricatasCard()
{
    for (int card = 0; card < numberCards; ++card) {
        tween::Scale(*cardsSuricata[card], 1, kPopTime).SetDelay(kCardStagger * static_cast<float>(card));
    }
    Sfx().multipleSelectEvent.Post(GetNode());
}

} // namespace hk

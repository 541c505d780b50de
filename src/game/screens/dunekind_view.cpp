/*
 * Runs the opening of a gift, from the creature's entrance to the reward cards. OnEnable locks or
 * unlocks the view and starts Appear, which allows tapping once the creature has grown to full
 * size. Taps go to AddHit; the fourth leads through openGift and Burst to the cards, and activeTap
 * then lets the player leave. CloseView resets the creature and hands over to the results or the
 * header, while OnDisable restores the panel, buttons and flags for the next opening. The public
 * flags must be set before the view is enabled, because OnEnable reads them.
 */
#include "game/screens/dunekind_view.h"

#include "engine/animation/rig.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/gifts/gift_cards.h"
#include "game/meta/header_behaviour.h"
#include "game/run/game_control.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_over_view.h"
#include "game/screens/localized_text.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr float kScaleTime = 0.3F;
constexpr float kAppearDelay = 0.2F;
constexpr float kFlinchTime = 0.2F;
constexpr float kHopTime = 0.5F;
// Counted from the fourth tap: the flash starts after 1.4 s, and Burst follows when it ends, at
// 1.5 s.
constexpr float kFlashDelay = 1.4F;
constexpr float kFlashTime = 0.1F;
constexpr Vec3 kBurstOffset{0, -2, 0};

} // namespace

HK_COMPONENT(DunekindView);

void DunekindView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, panelSuricata, dunekindObject, shine, dunekind, dunekindPositions, lightImage, difusseImage,
              cardSuricatas, tapButton, tapTocontinueButton, VideoGameOver, closeButton, tapcontinueText);
    HK_ACTIONS(fields, AddHit, ShowVideoDunekindGO, starAnimation);
}

void DunekindView::typeOfGift(bool isVideoSuricata)
{
    cardSuricatas->typeSuricata(isVideoSuricata);
}

void DunekindView::OnEnable()
{
    // Only the locked gift sets its own odds here. For any other gift this view leaves the odds as
    // they are, so the opener chooses them through typeOfGift.
    if (IsBeforeTallies()) {
        typeOfGift(/*isVideoSuricata=*/true);
    }
    SetLocked(IsBeforeTallies());
    dunekind->SetSkin(isGolden ? "Golden" : "Plain");
    tapcontinueText->text = InGameText("TE_TapContinue");
    starAnimation();
}

// Locked, the view offers the video and the close button; unlocked, it offers the creature's tap
// button. The two sets are never active together, and BackButtonPressed relies on the close
// button's state.
void DunekindView::SetLocked(bool isLocked)
{
    VideoGameOver->GetNode().SetActive(isLocked);
    closeButton->GetNode().SetActive(isLocked);
    tapTocontinueButton->interactable = !isLocked;
    tapButton->GetNode().SetActive(!isLocked);
}

void DunekindView::starAnimation()
{
    StartRoutine(Appear());
}

Routine DunekindView::Appear()
{
    co_await EndOfFrame();
    dunekindObject->SetActive(true);
    // Taps count only from here, 0.5 s after the tween is set up (0.2 s of delay and 0.3 s of
    // growth). OnDisable turns the button off again so that the next opening waits as well.
    tween::Scale(*dunekindObject, 1, kScaleTime).SetDelay(kAppearDelay).OnComplete(this, [this] {
        tapButton->interactable = true;
    });
    dunekind->Play("Idle_01", /*loop=*/false);
    // A locked gift appears without its music, which EnableTapDunekind posts once the video has
    // been rewarded.
    if (!IsBeforeTallies()) {
        Sfx().suricataGiftMusic.Post(GetNode());
    }
}

void DunekindView::ShowVideoDunekindGO()
{
    if (CanShowVideo()) {
        Game()._adManager->ShowVideoAd(AdManager::videoPlacement::dunekindGameOver, nullptr);
    } else {
        Ui().ShowNoConnection();
    }
}

void DunekindView::EnableTapDunekind()
{
    // The reward trails the video. A player who has left by then is offered the gift again on the results screen.
    if (!IsOpen()) {
        return;
    }
    Sfx().suricataGiftMusic.Post(GetNode());
    Ui().gameOverView->isClaimVideoDunekind = true;
    SetLocked(false);
}

void DunekindView::AddHit()
{
    // Keeps hitCount a valid index below, and stops a further tap from opening the gift twice.
    if (hitCount >= kTapsToOpen) {
        return;
    }
    // The count before the tap picks the place, and the count after it picks the clips: the first
    // tap moves to position 0 and plays Hit_01, then Idle_01. The fourth moves to position 3 and
    // plays Open.
    tween::Move(*dunekindObject, dunekindPositions[hitCount]->Position(), kHopTime).SetEase(Ease::OutBack);
    ++hitCount;
    if (hitCount < kTapsToOpen) {
        dunekind->Play(fmt::format("Hit_0{}", hitCount), /*loop=*/false);
        dunekind->Queue(fmt::format("Idle_0{}", hitCount), /*loop=*/true, kFlinchTime);
    } else {
        dunekind->Play("Open", /*loop=*/false);
        tween::Scale(*shine, 0, kScaleTime);
        tapButton->GetNode().SetActive(false);
        openGift();
    }
    Sfx().suricataGiftTouchEvent.Post(GetNode());
}

void DunekindView::openGift()
{
    Sfx().suricataGiftOpenEvent.Post(GetNode());
    cardSuricatas->inGame = isInGame;
    tween::Fade(*lightImage, 1, kFlashTime).SetDelay(kFlashDelay).SetEase(Ease::OutBack).OnComplete(this, [this] {
        Burst();
    });
}

void DunekindView::Burst()
{
    Vfx().InstantiateParticle(Vfx().UI_Gift_Explosion, GetNode().Position() + kBurstOffset);
    panelSuricata->SetActive(false);
    // The cards appear only once the flash has faded, 0.1 s after the panel is hidden.
    tween::Fade(*lightImage, 0, kFlashTime).SetEase(Ease::InBack).OnComplete(this, [this] {
        cardSuricatas->GetNode().SetActive(true);
    });
    tween::Scale(*difusseImage, 1, kScaleTime).SetDelay(kScaleTime);
}

void DunekindView::activeTap()
{
    tapTocontinueButton->GetNode().SetActive(true);
    completeGiftViewAnimation = true;
}

void DunekindView::BackButtonPressed()
{
    // The back button works while the gift is still locked, or after the last card. In between it
    // does nothing, so an unlocked gift can't be left half opened.
    if (completeGiftViewAnimation || closeButton->GetNode().IsActiveSelf()) {
        BaseView::BackButtonPressed();
    }
}

void DunekindView::CloseView()
{
    if (!BeginClose([this] { GetNode().SetActive(false); })) {
        return;
    }
    // A bought gift refreshes the header's boosters and coins. A run's gift returns to the
    // results: it starts their opening if it came before the tallies, and otherwise scales their
    // card.
    if (!isInGame) {
        Ui().headerBar->UpdateBoosterData();
        Ui().headerBar->UpdateCoinData();
    } else if (isCalledBeforeGameOverView) {
        Sfx().buttonEvent.Post(GetNode());
        Ui().gameOverView->OpenViewAnimation();
    } else if (!closeButton->GetNode().IsActiveSelf()) {
        Ui().gameOverView->ScaleSuricatasCard();
    }

    // Without this the next gift would start at four taps, and AddHit would ignore every tap.
    hitCount = 0;
    shine->SetLocalPosition(Vec3(0));
    shine->SetLocalScale(1);
    HideAtOnce(*dunekindObject);
    HideAtOnce(*difusseImage);
    // The last position is the resting place, which no tap uses. The close is finished only when
    // this move of zero length completes.
    tween::Move(*dunekindObject, dunekindPositions.back()->Position(), 0).OnComplete(this, [this] { FinishClose(); });
}

void DunekindView::OnDisable()
{
    if (!panelSuricata) {
        return; // The scene is unloading.
    }
    panelSuricata->SetActive(true);
    cardSuricatas->GetNode().SetActive(false);
    tapTocontinueButton->GetNode().SetActive(false);
    completeGiftViewAnimation = false;
    isGolden = false;
    SetLocked(false);
    tapButton->interactable = false;
}

} // namespace hk

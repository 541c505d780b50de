/*
 * Sells the end of a running fill, or pays out a full one, in the generator's window.
 * setInformation chooses the side and must be called before the window opens, because OnDisable
 * hides both; OnEnable then reads the amount. The buttons either ask for a video or lead to claim,
 * which writes the profile, restarts the generator and closes the window. Until the tutorial step
 * is done, freeClaim is the way through.
 */
#include "game/meta/idle/idle_generator_view.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/meta/default_view.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/idle/idle_generator.h"
#include "game/meta/menu.h"
#include "game/run/game_control.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/localized_text.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

using Placement = AdManager::videoPlacement;

idleGenerator& Generator()
{
    return Home().idleGenerator->Get<idleGenerator>();
}

bool IsTaught()
{
    return DataBase::IsTutorialDone(DataBase::Tutorials::CompleteIdleGenerator);
}

} // namespace

HK_COMPONENT(IdleGEneratorView);

void IdleGEneratorView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, titleAccelerate, descriptionAcelerate, descriptionReduceTime, actionbuttonReduceTime,
              descriptionCompleteNow, costComplete, addPercent, totalAmountAcelerate, titleReward, descriptionReward1,
              descriptionReward2, buttonDuplicate, buttonClaim, totalAmountClaim, buttonFree, doublerewarButton,
              reduceTimeButton, claimVideoButton, claimButton, acelerar, claimObject, window, closeButton,
              buyCompleteButton, panelWindow, freeButton, freePosition, panelTutorial, costToComplete, percentToAdd);
    HK_ACTIONS(fields, reduceTime, CompleteClaim, showVideoDuplicateReward, buyForComplete, freeClaim, claim);
}

void IdleGEneratorView::Localization()
{
    Localize({{titleAccelerate, "TI_SpeedUp"},
              {descriptionAcelerate, "TE_DE_SpeedUp"},
              {descriptionReduceTime, "BU_SpeedUpVideo_Title"},
              {actionbuttonReduceTime, "BU_SpeedUpVideo_Description"},
              {descriptionCompleteNow, "BU_SpeedUp_Paid"},
              {titleReward, "TI_Claim"},
              {descriptionReward1, "TE_DE_Claim1"},
              {descriptionReward2, "TE_DE_Claim2"},
              {buttonDuplicate, "BU_Double"},
              {buttonClaim, "BU_Claim"},
              {buttonFree, "BU_Free"}});
}

void IdleGEneratorView::setInformation(bool isclaim)
{
    completeGenerator = isclaim;
    claimObject->SetActive(isclaim);
    acelerar->SetActive(!isclaim);
    costComplete->text = GroupedNumber(costToComplete);
}

void IdleGEneratorView::OnEnable()
{
    ShowOffers();
    if (!IsTaught()) {
        ActiveTutorial();
    }
    // Allows one payout per opening; claim sets it and turns later calls away.
    isPaid = false;
    totalCoins = Generator().getTotalIdleGenerator();
    // One hundredth of the fill: 1250 coins give 12.5, and the format drops trailing zeros.
    addPercent->text = fmt::format("{:.7g}", static_cast<float>(totalCoins) * 0.01F);
    totalAmountClaim->text = std::to_string(totalCoins);
    totalAmountAcelerate->text = std::to_string(totalCoins);
    WindowAnimation(*window, *closeButton, *panelWindow);
}

// The generator calls this too after a speed-up, so that an open window takes the used button
// away.
void IdleGEneratorView::ShowOffers()
{
    const bool isTaught = IsTaught();
    const bool hasVideos = Game().allowDataCollection;
    buyCompleteButton->SetActive(isTaught);
    claimButton->GetNode().SetActive(isTaught && !hasVideos);
    claimVideoButton->GetNode().SetActive(isTaught && hasVideos);
    // Before the tutorial step is done the button shows but cannot be pressed; afterwards it shows
    // until the speed-up has been used on this fill. Without data collection it is hidden in both
    // cases.
    reduceTimeButton->GetNode().SetActive(hasVideos && !(isTaught && DataBase::IsUseReduceTime()));
    reduceTimeButton->interactable = isTaught;
    doublerewarButton->interactable = isTaught;
}

void IdleGEneratorView::ActiveTutorial()
{
    closeButton->SetActive(false);
    panelTutorial->SetActive(true);
    freeButton->SetActive(true);
    PointHandAt(*freePosition, DataBase::handPostion::topLeft);
}

// Grants nothing itself; the placement goes along to tell the videos apart. Without a video the
// window is closed before the notice is shown.
void IdleGEneratorView::RequestVideo(Placement placement)
{
    if (CanShowVideo()) {
        Game()._adManager->ShowVideoAd(placement, nullptr);
    } else {
        BackButtonPressed();
        Ui().ShowNoConnection();
    }
}

void IdleGEneratorView::reduceTime()
{
    RequestVideo(Placement::reduceTime);
}

void IdleGEneratorView::CompleteClaim()
{
    RequestVideo(Placement::claimIdleGenerator);
}

void IdleGEneratorView::showVideoDuplicateReward()
{
    RequestVideo(Placement::doubleReward);
}

void IdleGEneratorView::DuplicateReward()
{
    // Starts from the generator's amount and not from totalCoins, so a second call cannot double a
    // doubled sum: 1250 gives 2500 each time.
    totalCoins = ToInt(2.0 * Generator().getTotalIdleGenerator());
    claim(/*isFree=*/true);
}

void IdleGEneratorView::buyForComplete()
{
    if (DataBase::GetAlienCoins() < costToComplete) {
        // Carried through the closing: CloseView hands it to CloseAnimationView, and OnDisable
        // clears it.
        isOpenStore = true;
        BackButtonPressed();
        return;
    }
    DataBase::SpendAlienCoins(costToComplete);
    TopBar().UpdateCoinData();
    // percentToAdd is a factor on the whole amount: at 1.5, 1000 coins would become 1500.
    totalCoins = ToInt(percentToAdd * static_cast<float>(totalCoins));
    claim(/*isFree=*/false);
}

void IdleGEneratorView::freeClaim()
{
    Home().DisableTutorial();
    Ui().CloseNormalTutorial();
    DataBase::SetTutorialDone(DataBase::Tutorials::CompleteIdleGenerator);
    claim(/*isFree=*/true);
}

void IdleGEneratorView::claim(bool isFree)
{
    if (std::exchange(isPaid, true)) {
        return;
    }
    // With this still true, CloseView would light the badge again on a generator that has just
    // been emptied.
    completeGenerator = false;
    DataBase::SetClaimCounter();
    Game().GA_idleGenerator(DataBase::GetMaxDistance(), DataBase::GetGamesPlayed(), isFree, "IDLE_GENERATOR");
    // Must be set before completeGenerator: until its sweep ends, this flag is what blocks taps
    // and what tells a re-enabled generator to begin the next fill.
    DataBase::SetIdleClaim(1);
    DataBase::SetUpgradesIdleGenerator(DataBase::GetUpgradesOwner());
    // Makes the speed-up available again for the next fill.
    DataBase::SetReduceTime(0);
    DataBase::AddCoins(totalCoins);
    Game().GA_getCurrency(totalCoins, static_cast<int>(DataBase::CoinType::SC), "SC", DataBase::GetMaxDistance(),
                          DataBase::GetGamesPlayed());
    TopBar().UpdateCoinData();

    Generator().completeGenerator();
    Vfx().InstantiateNotification(Generator().GetNode().Position(), VFXNotificationIAP::SpriteType::GoldCoin,
                                  totalCoins, /*startSize=*/0.6F);
    Sfx().coinsEvent.Post(GetNode());
    BackButtonPressed();
}

// Opening the window hid the badge, so a fill that is still full and unclaimed gets it back here.
void IdleGEneratorView::CloseView()
{
    if (completeGenerator) {
        Generator().activeNotification();
    } else {
        Generator().disableNotification();
    }
    CloseAnimationView(*window, *panelWindow, isOpenStore);
}

void IdleGEneratorView::OnDisable()
{
    if (!window) {
        return; // The scene is unloading.
    }
    isOpenStore = false;
    acelerar->SetActive(false);
    claimObject->SetActive(false);
    // From here on the tutorial's changes are undone, so that later openings start from the
    // ordinary buttons.
    closeButton->SetActive(true);
    buyCompleteButton->SetActive(true);
    panelTutorial->SetActive(false);
    freeButton->SetActive(false);
}

} // namespace hk

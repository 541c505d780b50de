/*
 * Shows the player's balances in the menu's top bar and rearranges the bar for the screen below
 * it. The Update methods copy the profile into the fields and texts, so they must be called after
 * a balance has changed. The three Active methods share one recipe: scale the buttons, switch the
 * add buttons, and slide the balance groups to marker nodes. Which of the two home layouts applies
 * depends on Game().allowDataCollection.
 */
#include "game/meta/header_behaviour.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/meta/default_view.h"
#include "game/meta/menu.h"
#include "game/run/game_control.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr float kScaleTime = 0.1F;
constexpr float kMoveTime = 0.15F;

// Returns the tween so that BackToHome can hang its next step on the end; animationButton ignores
// it.
Tween Punch(Button& button, float strength)
{
    return PunchAndRewind(button.GetNode(), strength, 0.3F, 5).SetEase(Ease::OutCubic);
}

// Marks one step per call: smash first, then raquet if it is due, and camera when neither applies.
void MarkAddBoosterStep()
{
    using enum DataBase::Tutorials;
    if (!DataBase::IsTutorialDone(AddBoosterSmash)) {
        DataBase::SetTutorialDone(AddBoosterSmash);
    } else if (IsStepDue(Notif_Booster_RaquetReady, AddBoosterRaquet)) {
        DataBase::SetTutorialDone(AddBoosterRaquet);
    } else {
        DataBase::SetTutorialDone(AddBoosterCamera);
    }
}

} // namespace

HK_COMPONENT(HeaderBehaviour);

void HeaderBehaviour::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, achievementsButton, settingsButton, addBoosterButton, addAlienCoinButton, homeButton, boosterBar,
              coinsBar, alienBar, alientCoinsAmountText, coinsAmountText, raquetaAmountText, cameraAmountText,
              smashAmountText, boosterStorePosition, coinsStorePosition, alienStorePosition, boosterPosition,
              coinsPosition, alienPosition, settingsPositionAD, boosterPositionAD, coinsPositionAD, alienPositionAD);
    HK_ACTIONS(fields, openSettings, OpenBoosterView, OpenStoreLiteView, BackToHome, goToAchievements, animationButton);
}

void HeaderBehaviour::getInfoHeader()
{
    // With data collection allowed no layout is applied here, so the bar keeps the arrangement it
    // was loaded with.
    if (!Game().allowDataCollection) {
        ActiveNoAllowDataHeader();
    }
    UpdateCoinData();
    UpdateBoosterData();
}

void HeaderBehaviour::UpdateCoinData()
{
    coinsAmount = DataBase::GetCoins();
    coinsAmountText->text = GroupedNumber(coinsAmount, kPriceDigits);
    ShowAlienCoins();
    // The home screen's card is refreshed along with the header, so that both follow the new
    // balance.
    Home().RefreshCard();
}

void HeaderBehaviour::UpdateBoosterData()
{
    raquetaAmount = DataBase::GetBoost(DataBase::booster::raquetBoost);
    cameraAmount = DataBase::GetBoost(DataBase::booster::cameraBoost);
    smashAmount = DataBase::GetBoost(DataBase::booster::smashBoost);
    raquetaAmountText->text = std::to_string(raquetaAmount);
    cameraAmountText->text = std::to_string(cameraAmount);
    smashAmountText->text = std::to_string(smashAmount);
    ShowAlienCoins();
}

void HeaderBehaviour::ShowAlienCoins()
{
    alientCoinsAmount = DataBase::GetAlienCoins();
    alientCoinsAmountText->text = GroupedNumber(alientCoinsAmount, kPriceDigits);
}

void HeaderBehaviour::ActiveDefaultHeader()
{
    ScaleButtons(/*inStore=*/false);
    showAddButtons();
    MoveGroups(*boosterPosition, *coinsPosition, *alienPosition);
}

void HeaderBehaviour::ActiveStoreHeader()
{
    ScaleButtons(/*inStore=*/true);
    hideAddButtons();
    MoveGroups(*boosterStorePosition, *coinsStorePosition, *alienStorePosition);
}

void HeaderBehaviour::ActiveNoAllowDataHeader()
{
    // Set at once, not tweened. ScaleButtons leaves this button alone without data collection, so
    // it stays at zero.
    achievementsButton->GetNode().SetLocalScale(0);
    settingsButton->GetNode().SetPosition(settingsPositionAD->Position());
    ScaleButtons(/*inStore=*/false);
    showAddButtons();
    MoveGroups(*boosterPositionAD, *coinsPositionAD, *alienPositionAD);
}

void HeaderBehaviour::ScaleButtons(bool inStore)
{
    // The home button mirrors the others: in the store they go to 0 and it goes to 1 - 0 = 1,
    // elsewhere they go to 1 and it goes to 0.
    const float usualScale = inStore ? 0 : 1;
    if (Game().allowDataCollection) {
        tween::Scale(achievementsButton->GetNode(), usualScale, kScaleTime);
    }
    tween::Scale(settingsButton->GetNode(), usualScale, kScaleTime);
    // A punch from a second tap would end by putting the button's old size back.
    tween::Kill(homeButton->GetNode());
    tween::Scale(homeButton->GetNode(), 1 - usualScale, kScaleTime);
}

void HeaderBehaviour::MoveGroups(const Node& boosters, const Node& coins, const Node& alienCoins)
{
    tween::Move(*boosterBar, boosters.Position(), kMoveTime);
    tween::Move(*coinsBar, coins.Position(), kMoveTime);
    tween::Move(*alienBar, alienCoins.Position(), kMoveTime);
}

void HeaderBehaviour::showAddButtons()
{
    addAlienCoinButton->GetNode().SetActive(true);
    addBoosterButton->GetNode().SetActive(true);
}

void HeaderBehaviour::hideAddButtons()
{
    addAlienCoinButton->GetNode().SetActive(false);
    addBoosterButton->GetNode().SetActive(false);
}

void HeaderBehaviour::changeOrderInLayerButton(int layer)
{
    SetMenuOrder(addBoosterButton->GetNode(), layer);
}

void HeaderBehaviour::openSettings()
{
    Ui().OpenSettingsView();
}

void HeaderBehaviour::OpenBoosterView()
{
    // A raised button means the tutorial is pointing at it. Its order goes back, the step is
    // marked and the tutorial is switched off before the window opens; an ordinary tap skips all
    // that.
    if (IsRaised(addBoosterButton->GetNode())) {
        changeOrderInLayerButton(menu_order::kHome);
        MarkAddBoosterStep();
        Home().DisableTutorial();
    }
    Ui().OpenBoosterView();
}

void HeaderBehaviour::OpenStoreLiteView()
{
    Ui().OpenStoreView();
}

void HeaderBehaviour::BackToHome(Button& buttonToUse)
{
    Sfx().buttonEvent.Post(GetNode());
    // The store stays open until the punch has ended; then it closes, and the layout and the home
    // screen follow.
    Punch(buttonToUse, -0.15F).OnComplete(this, [this] {
        Ui().storeView->CloseView();
        BackToHomeOnComplete();
    });
}

// Does not close the store itself; BackToHome does that just before.
void HeaderBehaviour::BackToHomeOnComplete()
{
    // Either layout shrinks the home button away, since both call ScaleButtons with inStore false.
    if (Game().allowDataCollection) {
        ActiveDefaultHeader();
    } else {
        ActiveNoAllowDataHeader();
    }
    Ui().OpenDefaultView();
}

void HeaderBehaviour::goToAchievements()
{
    // A false answer is shown to the player as a missing connection, whatever its cause.
    if (!TryShowAchievements("header")) {
        Ui().ShowNoConnection();
    }
}

// Nothing waits for this punch, unlike the one in BackToHome.
void HeaderBehaviour::animationButton(Button& buttonToUse)
{
    Punch(buttonToUse, -0.25F);
}

} // namespace hk

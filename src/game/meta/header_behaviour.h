#pragma once

#include "game/screens/base_view.h"

namespace hk {

class Text;

/// The bar along the top of the menu: the player's balances, and the buttons that are always at hand. Whoever changes
/// a balance asks it to read the profile again.
class HeaderBehaviour : public BaseView {
public:
    /// Coins and alien coins.
    void UpdateCoinData();
    /// Boosters and alien coins.
    void UpdateBoosterData();

    void ActiveDefaultHeader();
    /// The layout over the complete store, with the home button as the way out.
    void ActiveStoreHeader();
    /// The layout for a player who has not allowed data collection, and so has no achievements.
    void ActiveNoAllowDataHeader();
    void showAddButtons();
    void hideAddButtons();
    /// Sets the sorting order of the add-booster button.
    void changeOrderInLayerButton(int layer);

    void openSettings();
    void OpenBoosterView();
    void OpenStoreLiteView();
    void BackToHome(Button& buttonToUse);
    void BackToHomeOnComplete();
    void goToAchievements();
    void animationButton(Button& buttonToUse);

    void Describe(Fields& fields) override;
    void OnStart() override { getInfoHeader(); }

private:
    void getInfoHeader();
    void ShowAlienCoins();
    void ScaleButtons(bool inStore);
    void MoveGroups(const Node& boosters, const Node& coins, const Node& alienCoins);

    Ref<Button> achievementsButton, settingsButton, addBoosterButton, addAlienCoinButton, homeButton;
    Ref<Node> boosterBar, coinsBar, alienBar;
    Ref<Text> alientCoinsAmountText, coinsAmountText, raquetaAmountText, cameraAmountText, smashAmountText;
    Ref<Node> boosterStorePosition, coinsStorePosition, alienStorePosition;
    Ref<Node> boosterPosition, coinsPosition, alienPosition;
    Ref<Node> settingsPositionAD, boosterPositionAD, coinsPositionAD, alienPositionAD;

    int alientCoinsAmount = 0;
    int coinsAmount = 0;
    int raquetaAmount = 0;
    int cameraAmount = 0;
    int smashAmount = 0;
};

} // namespace hk

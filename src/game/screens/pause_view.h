#pragma once

#include "game/screens/base_view.h"

namespace hk {

class Text;

/// The pause screen: continue, restart or go home, and a hidden door to the developer panel.
class PauseView : public BaseView {
public:
    void OpenView() override;
    void BackButtonPressed() override;
    void Localizacion();

    void ClosePauseView();
    void ResetGame();
    void OpenUpgradesView();
    void OpenSettingsView();
    void goToAchievements();
    /// Counts a tap on the hidden spot.
    void OpenDevelopersView();

    /// Leaves the run, behind an interstitial if one is due.
    void CallInterstitial();
    void ContinueLoadingScene();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void PrepareToLeave(bool toMenu);

    Ref<Text> continueButton;
    /// Covers the way home while a tutorial has to be played.
    Ref<Node> disableHomeButton;
    Ref<Node> achievementsButton;
    int tapsCounter = 0;
    /// Where leaving leads: the menu, or else a new run.
    bool loadUpgradeScene = false;
};

} // namespace hk

#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/data/profile_names.h"

#include <array>
#include <optional>
#include <string>

namespace hk {

class InputField;
class Text;
class Toggle;
class UpgradeTesting;

/// The hidden developer panel of a run, which edits the profile and the test switches. The game controller shows and
/// hides it; it is not one of the views.
class ResetView : public Component {
public:
    void OpenView();
    void CloseView();

    void UpdateSlidersUIStatus();
    void UpdateToggleSpacechipMinigameStatus();
    void UpdateToggleSpiderMinigameStatus();
    void UpdateToggleWingsuitMinigameStatus();
    void UpdateToggleJetpackMinigameStatus();
    void UpdateToggleRecordSessionStatus();
    void UpdateToggleBossTestingStatus();
    void UpdateToggleMultiplayerStatus();
    void UpdateOverrideRankingStatus();
    void UpdateNumberBotsStatus();

    void ChangeToggleEnableMultiplayer(bool isOn);
    void ChangeToggleEnableMinigameSpaceship(bool isOn);
    void ChangeToggleEnableSecondMechanicSpaceship(bool isOn);
    void ChangeToggleRecordSession(bool isOn);
    void ChangeToggleEnableBossTesting(bool isOn);
    // Despite their names, these three choose the hold mechanic: hovering, surfing, or none.
    void ChangeToggleEnableMinigameSpider(bool isOn);
    void ChangeToggleEnableMinigameWingsuit(bool isOn);
    void ChangeToggleEnableMinigameJetpack(bool isOn);

    void SaveNumberBots();
    void AddNormalCoins();
    void AddAlienCoins();
    void AddCandies();
    void SaveRanking();
    void SaveLanguage();

    /// Stores the sliders' levels, and restarts the run.
    void ResetGame();
    void DeleteAllPrefs();
    /// Shows the tournament's leaderboard.
    void Video();
    void Notification();
    void CancelNotification();

    void Describe(Fields& fields) override;
    void OnCreate() override { OpenView(); }
    void OnEnable() override { UpdateSlidersUIStatus(); }

private:
    static constexpr int kUpgrades = 14;

    /// Says "Error" when the field holds no whole number.
    std::optional<int> NumberIn(const InputField& field);
    void selectLanguaje(int index);
    void ShowMessage(std::string message);

    std::array<Ref<UpgradeTesting>, kUpgrades> upgradeItems;
    Ref<InputField> normalCoinsInput, alienCoinsInput, candiesInput, rankingInput, languageInput, botsInput;
    Ref<Text> txtMessage;
    Ref<Toggle> enableSpaceshipMinigame, enableSpaceshipSecondMechanic;
    Ref<Toggle> enableSpiderMinigame, enableWingsuitMinigame, enableJetpackMinigame;
    Ref<Toggle> enableBossTesting, enableMultiplayer, enableRecordSession, enableCreateBoss;
    Color messageInitialColor;
    int notification_id = 0;
};

} // namespace hk

/*
 * Backs a panel of developer settings. Opening it copies the current switches and numbers into the
 * controls, setting the toggles silently so that showing a value doesn't count as changing it.
 * Toggle actions write their setting straight away, whereas a number waits in its field for a save
 * or add action, which reads it through `NumberIn` and reports in a message that fades. Saving the
 * upgrade rows, choosing a language and deleting the stored data end in a restart of the game.
 */
#include "game/screens/developer/reset_view.h"

#include "engine/core/parse.h"
#include "engine/prelude.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/csv_reader.h"
#include "game/data/database.h"
#include "game/data/developer_switches.h"
#include "game/data/languages.h"
#include "game/data/upgrade_testing.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/localized_text.h"
#include "game/services/audio/music_loop.h"
#include "game/services/cloud/cloud_services.h"
#include "game/services/social/score_report_manager.h"

namespace hk {
namespace {

struct UpgradeRow {
    std::string_view key;
    std::string_view label;
};

// The order matters: `UpdateSlidersUIStatus` pairs a row here with the entry of `upgradeItems` at
// the same index. The key has to equal a `NameUpgrade` of the catalogue for the slider to get its
// maximum; the label plays no part in that match.
constexpr auto kUpgradeRows = std::to_array<UpgradeRow>({
    {"speed", "Speed"},
    {"bounce", "Bounce"},
    {"luck", "Luck"},
    {"coins", "Coins"},
    {"shield", "Shield"},
    {"gauge", "Guage"},
    {"money", "Money"},
    {"bomb", "Bomb"},
    {"rainbow", "Rainbow"},
    {"spider", "Spider"},
    {"jetPack", "Jetpack"},
    {"wingsuit", "Wingsuit"},
    {"spaceship", "Spaceship"},
    {"airplane", "Airplane"},
});

void ShowMechanic(Toggle& toggle, CharacterMechanic mechanic)
{
    // The database gives the mechanic as text, so it is compared with the enumerator's name.
    toggle.SetOnSilently(DataBase::GetCurrentCharacterMechanic() == EnumName(mechanic));
}

void ChooseMechanic(bool isOn, CharacterMechanic mechanic)
{
    // Switching a toggle off stores nothing, so the mechanic chosen last stays. The spider,
    // wingsuit and jetpack toggles all write this one setting.
    if (isOn) {
        DataBase::SetCurrentCharacterMechanic(mechanic);
    }
}

} // namespace

HK_COMPONENT(ResetView);

void ResetView::Describe(Fields& fields)
{
    HK_FIELDS(fields, upgradeItems, normalCoinsInput, alienCoinsInput, candiesInput, rankingInput, languageInput,
              botsInput, txtMessage);
    HK_FIELDS(fields, enableSpaceshipMinigame, enableSpaceshipSecondMechanic, enableSpiderMinigame,
              enableWingsuitMinigame, enableJetpackMinigame, enableBossTesting, enableMultiplayer, enableRecordSession,
              enableCreateBoss);
    HK_ACTIONS(fields, ChangeToggleEnableMultiplayer, ChangeToggleEnableMinigameSpaceship,
               ChangeToggleEnableSecondMechanicSpaceship, ChangeToggleRecordSession, ChangeToggleEnableBossTesting,
               ChangeToggleEnableMinigameSpider, ChangeToggleEnableMinigameWingsuit, ChangeToggleEnableMinigameJetpack);
    HK_ACTIONS(fields, SaveNumberBots, AddNormalCoins, AddAlienCoins, AddCandies, SaveRanking, SaveLanguage, ResetGame,
               DeleteAllPrefs, Video, Notification, CancelNotification, CloseView);
}

void ResetView::OpenView()
{
    UpdateToggleBossTestingStatus();
    UpdateOverrideRankingStatus();
    UpdateToggleMultiplayerStatus();
    UpdateNumberBotsStatus();
    UpdateToggleSpacechipMinigameStatus();
    UpdateToggleSpiderMinigameStatus();
    UpdateToggleWingsuitMinigameStatus();
    UpdateToggleJetpackMinigameStatus();
    UpdateToggleRecordSessionStatus();
    // Kept for `ShowMessage`, which fades the text to clear and needs a colour to go back to.
    messageInitialColor = txtMessage->color;
}

void ResetView::CloseView()
{
    // Replaces the base's close: this method doesn't deactivate the node itself but hands over to
    // the game.
    Game().UnpauseGameFromResetView();
}

void ResetView::UpdateSlidersUIStatus()
{
    const std::vector<DataUpgrades> catalogue = CSVReader::GetUpdradeData();
    for (int row = 0; row < kUpgrades; ++row) {
        const auto& [key, label] = kUpgradeRows[row];
        for (const DataUpgrades& upgrade : catalogue) {
            if (upgrade.NameUpgrade == key) {
                // The maximum is the index of the last level, so an upgrade with 6 levels gets 5.
                upgradeItems[row]->sliderUpgrade->SetMaxValue(static_cast<float>(upgrade.UpgradeLevel.size() - 1));
            }
        }
        upgradeItems[row]->UpdateData(key, label);
    }
}

void ResetView::UpdateToggleSpacechipMinigameStatus()
{
    enableSpaceshipMinigame->SetOnSilently(developer::kSpaceshipMinigame.IsOn());
    enableSpaceshipSecondMechanic->SetOnSilently(developer::kSecondSpaceshipMechanic.IsOn());
}

void ResetView::UpdateToggleSpiderMinigameStatus()
{
    ShowMechanic(*enableSpiderMinigame, CharacterMechanic::StayInAir);
}

void ResetView::UpdateToggleWingsuitMinigameStatus()
{
    ShowMechanic(*enableWingsuitMinigame, CharacterMechanic::SkySurf);
}

void ResetView::UpdateToggleJetpackMinigameStatus()
{
    // The jetpack has no mechanic of its own here: its toggle stands for `Default`.
    ShowMechanic(*enableJetpackMinigame, CharacterMechanic::Default);
}

void ResetView::UpdateToggleRecordSessionStatus()
{
    enableRecordSession->SetOnSilently(developer::kRecordSession.IsOn());
    // Both toggles mirror one switch, and this one shows its opposite.
    enableCreateBoss->SetOnSilently(!developer::kRecordSession.IsOn());
}

void ResetView::UpdateToggleBossTestingStatus()
{
    enableBossTesting->SetOnSilently(Game().isBossTestingActivated);
}

void ResetView::UpdateToggleMultiplayerStatus()
{
    enableMultiplayer->SetOnSilently(developer::kMultiplayer.IsOn());
}

void ResetView::UpdateOverrideRankingStatus()
{
    rankingInput->SetText(std::to_string(DataBase::GetOverrideRanking()));
}

void ResetView::UpdateNumberBotsStatus()
{
    botsInput->SetText(std::to_string(developer::NumberBots()));
}

void ResetView::ChangeToggleEnableMultiplayer(bool isOn)
{
    developer::kMultiplayer.Set(isOn);
}

void ResetView::ChangeToggleEnableMinigameSpaceship(bool isOn)
{
    developer::kSpaceshipMinigame.Set(isOn);
}

void ResetView::ChangeToggleEnableSecondMechanicSpaceship(bool isOn)
{
    developer::kSecondSpaceshipMechanic.Set(isOn);
}

void ResetView::ChangeToggleRecordSession(bool isOn)
{
    developer::kRecordSession.Set(isOn);
    // Brings the opposite toggle into line with the new value.
    UpdateToggleRecordSessionStatus();
}

void ResetView::ChangeToggleEnableBossTesting(bool isOn)
{
    // The game's flag is the one that `UpdateToggleBossTestingStatus` reads back; the level gets
    // the same value, so that the two agree.
    Game().isBossTestingActivated = isOn;
    Level().isBossTesting = isOn;
}

void ResetView::ChangeToggleEnableMinigameSpider(bool isOn)
{
    ChooseMechanic(isOn, CharacterMechanic::StayInAir);
}

void ResetView::ChangeToggleEnableMinigameWingsuit(bool isOn)
{
    ChooseMechanic(isOn, CharacterMechanic::SkySurf);
}

void ResetView::ChangeToggleEnableMinigameJetpack(bool isOn)
{
    ChooseMechanic(isOn, CharacterMechanic::Default);
}

void ResetView::SaveNumberBots()
{
    // Without a number in the field nothing is stored, and `NumberIn` has already shown the error.
    // The other save and add actions work the same way.
    if (const std::optional<int> count = NumberIn(*botsInput)) {
        developer::SetNumberBots(*count);
        ShowMessage(fmt::format("Bots: {}", *count));
    }
}

void ResetView::AddNormalCoins()
{
    if (const std::optional<int> amount = NumberIn(*normalCoinsInput)) {
        DataBase::AddCoins(*amount);
        // Read back from the database, so the message tells the balance and not the amount typed.
        ShowMessage(fmt::format("Current normal coins: {}", DataBase::GetCoins()));
    }
}

void ResetView::AddAlienCoins()
{
    if (const std::optional<int> amount = NumberIn(*alienCoinsInput)) {
        DataBase::AddAlienCoins(*amount);
        ShowMessage(fmt::format("Current alien coins: {}", DataBase::GetAlienCoins()));
    }
}

void ResetView::AddCandies()
{
    if (const std::optional<int> amount = NumberIn(*candiesInput)) {
        // The sum saturates, so that a huge amount can't overflow the count.
        DataBase::SetCurrentCollectableItems(SaturatingAdd(DataBase::GetCurrentCollectableItems(), *amount));
        ShowMessage(fmt::format("Total: {}, Current: {}", DataBase::GetTotalCollectableItems(),
                                DataBase::GetCurrentCollectableItems()));
    }
}

void ResetView::SaveRanking()
{
    if (const std::optional<int> ranking = NumberIn(*rankingInput)) {
        DataBase::SetOverrideRanking(*ranking);
        ShowMessage(fmt::format("Ranking: {}", DataBase::GetOverrideRanking()));
    }
}

void ResetView::SaveLanguage()
{
    const std::optional<int> index = NumberIn(*languageInput);
    // Valid ids run from 0 to one less than the size of `kLanguages`. The branch below tests
    // `index` again because a field without a number has already had its message.
    if (index && *index >= 0 && *index < std::ssize(kLanguages)) {
        selectLanguaje(*index);
    } else if (index) {
        ShowMessage("Id no válido");
    }
}

void ResetView::selectLanguaje(int index)
{
    DataBase::SelectLanguage(index);
    // The music loop may not exist, and then there is no audio language to update. The restart
    // comes last, after the choice has been stored.
    if (MusicLoop::instance) {
        MusicLoop::instance->UpdateAudioLanguage();
    }
    Game().RestartGame();
}

void ResetView::ResetGame()
{
    // Saves the upgrade rows ahead of the restart. Erasing the stored data is the work of
    // `DeleteAllPrefs`.
    for (const Ref<UpgradeTesting>& row : upgradeItems) {
        row->SaveChanges();
    }
    Game().RestartGame();
}

void ResetView::DeleteAllPrefs()
{
    DataBase::DeleteAllPrefs();
    Game().RestartGame();
}

void ResetView::Video()
{
    Game()._scoreReportmanager->ShowTS();
}

void ResetView::Notification()
{
    constexpr int kSecondsAhead = 10;
    // The id is kept because `CancelNotification` needs it to name the notification.
    notification_id = CloudServices::SendScheduleLocalMessage("Hollowkite", InGameText("Notif_Story_1"), kSecondsAhead);
}

void ResetView::CancelNotification()
{
    CloudServices::CancelNotification(notification_id);
}

std::optional<int> ResetView::NumberIn(const InputField& field)
{
    const std::optional<int> number = ParseInt(field.GetText());
    // An empty result means that the error has been shown, so callers just skip their work. It
    // also keeps 0 apart from no number: 0 passes.
    if (!number) {
        ShowMessage("Error");
    }
    return number;
}

void ResetView::ShowMessage(std::string message)
{
    constexpr float kShownSeconds = 2;
    constexpr float kFadeSeconds = 0.7F;
    txtMessage->text = std::move(message);
    txtMessage->GetNode().SetActive(true);
    // Ends a fade left from an earlier message, which would otherwise go on and clear this one too
    // soon. Completing it leaves the text clear, so the colour is restored after this and not
    // before.
    tween::Complete(*txtMessage);
    txtMessage->color = messageInitialColor;
    // The message is gone after 2 + 0.7 = 2.7 seconds. Unscaled, so that it also fades while the
    // game's time stands still.
    tween::Tint(*txtMessage, kClear, kFadeSeconds).SetDelay(kShownSeconds).SetUnscaled();
}

} // namespace hk

/*
 * Shows one store package, with its picture, name and amounts, and runs the wait between the
 * videos of a package that has a watch button. `SetInformation` comes first: it picks up a wait
 * already registered in `ItemsByTime` and then fills the card from the store data. `WatchVideo`
 * asks for the video and registers a new wait, and `claimPackage` pays the coins and leaves the
 * store. `GifTimer` counts down on the button and unlocks it at the end.
 */
#include "game/meta/store/package_behaviour.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/items_by_time.h"
#include "game/data/text_format.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/run/game_control.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/localized_text.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

constexpr int kVideoAlienCoins = 15;

std::string WaitText(int seconds)
{
    const Countdown left(seconds);
    return fmt::format("{} : {} : {}", TwoDigits(left.TotalHours()), TwoDigits(left.minutes), TwoDigits(left.seconds));
}

} // namespace

HK_COMPONENT(PackageBehaviour);

void PackageBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, packageImage, costPackage, namePackage, elementsPackage, watchButton, disableButton, watchBtn,
              iconWatch, totalMinutes);
    HK_ACTIONS(fields, WatchVideo);
}

void PackageBehaviour::SetInformation(ProfileNames::PackageStore type)
{
    // The texts and the button are optional, so a package without a video skips the wait
    // altogether.
    if (watchButton) {
        watchButton->text = InGameText("BU_WatchVideo");
        ActiveTimeforWait(/*isOnlyCheck=*/true);
    }
    packageInformation = CSVReader::GetStoreData();
    typePackage = type;
    if (namePackage) {
        namePackage->text = InGameText(fmt::format("PA_{}", EnumName(type)));
    }
    packageImage->picture = Picture::Find(fmt::format("Store/{}", EnumName(type)));
    GetInformationPackage();
}

void PackageBehaviour::GetInformationPackage()
{
    const auto row = std::ranges::find(packageInformation, EnumName(typePackage), &DataPackagesStore::NamePackage);
    // A type with no row in the store data leaves the amounts as they were.
    if (row == packageInformation.end()) {
        return;
    }
    amountPackage = row->amountContent;
    for (std::size_t index = 0; index < amountPackage.size(); ++index) {
        // The row may hold fewer amounts than there are text fields, but not more: `at` throws
        // when the index runs past them.
        elementsPackage.at(index)->text = GroupedNumber(amountPackage[index]);
    }
}

void PackageBehaviour::WatchVideo()
{
    if (!CanShowVideo()) {
        Ui().ShowNoConnection();
        // Returning here means that a video that cannot be shown costs the player no wait.
        return;
    }
    Game()._adManager->ShowVideoAd(AdManager::videoPlacement::storePackage, GetNode());
    SetWatchable(false);
    ActiveTimeforWait(/*isOnlyCheck=*/false);
}

void PackageBehaviour::claimPackage()
{
    Vfx().InstantiateMultiNotification(costPackage->GetNode().Position(), kVideoAlienCoins, /*racquet=*/0, /*camera=*/0,
                                       /*smash=*/0, /*discount=*/0, /*startSize=*/0.7F);
    DataBase::AddAlienCoins(kVideoAlienCoins);
    TopBar().UpdateCoinData();
    Ui().storeView->BackButtonPressed();
}

void PackageBehaviour::ActiveTimeforWait(bool isOnlyCheck)
{
    // The old countdown has to stop first, or two routines would write to the same button in turn.
    timer.Stop();
    // True here means that a wait is still registered, so the countdown resumes from the time
    // left, even if a new wait was asked for.
    if (ItemsByTime::isItemAvailable(ItemsByTime::kStorePack)) {
        timer = StartRoutine(GifTimer(ItemsByTime::getRamainingTimeForItem(ItemsByTime::kStorePack)));
    } else if (isOnlyCheck) {
        SetWatchable(true);
    } else {
        // The wait is set in minutes and registered in seconds: a `totalMinutes` of 5 gives 300.
        const int secondsActive = totalMinutes * 60;
        ItemsByTime::registerTimeForItem(ItemsByTime::kStorePack, secondsActive);
        timer = StartRoutine(GifTimer(secondsActive));
    }
}

Routine PackageBehaviour::GifTimer(int timeInSeconds)
{
    // Given 3, the button shows 2 and then 1 for a second each, and then 0 as it unlocks. Given 1
    // or less, the loop is skipped and the button unlocks at once.
    for (int countSeconds = timeInSeconds - 1; countSeconds > 0; --countSeconds) {
        watchButton->text = WaitText(countSeconds);
        SetWatchable(false);
        co_await Seconds(1);
    }
    watchButton->text = WaitText(0);
    SetWatchable(true);
}

void PackageBehaviour::SetWatchable(bool watchable)
{
    watchBtn->interactable = watchable;
    // The cover and the icon are opposites, so exactly one of them is switched on.
    disableButton->GetNode().SetActive(!watchable);
    iconWatch->SetActive(watchable);
}

} // namespace hk

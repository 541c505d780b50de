#include "game/screens/revive_view.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/localized_text.h"
#include "game/screens/ui_tweens.h"

namespace hk {
namespace {
constexpr auto kBooster = DataBase::booster::raquetBoostRevive;
constexpr float kResultsDelay = 0.5F;
} // namespace

HK_COMPONENT(ReviveView);

void ReviveView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, titleView, five, fourth, three, two, one, disableButton, alienButton, alienCostText,
              contadorImage, timeText, window, closeButton, panelWindow, time, stepFill, alienCost);
    HK_ACTIONS(fields, alienPay);
}

void ReviveView::OnEnable()
{
    Localizacion();
    WindowAnimation(*window, *closeButton, *panelWindow);
    if (!CanPay()) {
        disableButton->SetActive(true);
        alienButton->interactable = false;
    }
    StartRoutine(count());
}

void ReviveView::Localizacion()
{
    titleView->text = InGameText("TI_Retry");
}

bool ReviveView::CanPay() const
{
    return DataBase::GetAlienCoins() >= alienCost;
}

Routine ReviveView::count()
{
    while (IsOpen()) {
        --secondsCount;
        co_await Seconds(1);
        changeTimer();
    }
}

void ReviveView::changeTimer()
{
    FlipNumber(*timeText, secondsCount);
    tween::Value(*contadorImage, contadorImage->fillAmount, contadorImage->fillAmount - stepFill, 0.2F);
    const std::array colors{one, two, three, fourth};
    if (secondsCount <= 0) {
        BackButtonPressed();
    } else if (secondsCount <= std::ssize(colors)) {
        contadorImage->color = colors[secondsCount - 1];
    }
}

void ReviveView::alienPay()
{
    if (!CanPay()) {
        return;
    }
    DataBase::SpendAlienCoins(alienCost);
    Game().GA_getBooster(alienCost, static_cast<int>(kBooster), std::string(EnumName(kBooster)),
                         DataBase::GetMaxDistance(), DataBase::GetGamesPlayed());
    payforContinue = true;
    BackButtonPressed();
}

void ReviveView::BackButtonPressed()
{
    if (!IsOpen()) {
        return;
    }
    BaseView::BackButtonPressed();
    if (!payforContinue) {
        Game().GameOver(kResultsDelay);
        return;
    }
    Level().isReviveRacquetUsed = true;
    Level().ActivateBoss();
    Game().GA_boosterUsed(DataBase::GetMaxDistance(), DataBase::GetGamesPlayed(), static_cast<int>(kBooster),
                          std::string(EnumName(kBooster)));
    Game().GameOver(0);
}

void ReviveView::CloseView()
{
    StopAllRoutines();
    secondsCount = kOfferSeconds;
    tween::Kill(*contadorImage);
    contadorImage->fillAmount = 1;
    CloseAnimationView(*window, *panelWindow, /*noHaveMoney=*/false);
}

} // namespace hk

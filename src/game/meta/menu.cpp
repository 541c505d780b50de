/*
 * Holds the small helpers that the menu's screens share, all working on the `Ui()` object or the
 * `DataBase` profile and keeping no state of their own. The accessors look their target up on each
 * call, so a caller gets whatever `Ui()` holds at that moment.
 */
#include "game/meta/menu.h"

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/data/database.h"
#include "game/meta/default_view.h"
#include "game/meta/header_behaviour.h"
#include "game/run/game.h"
#include "game/screens/tutorials/tutorial_in_game.h"
#include "game/screens/ui_controller.h"

namespace hk {

DefaultView& Home()
{
    return *Ui().DefaultView;
}

HeaderBehaviour& TopBar()
{
    return *Ui().headerBar;
}

void SetMenuOrder(Node& element, int order)
{
    auto& canvas = element.Get<Canvas>();
    canvas.sortingLayer = SortingLayer::UI;
    canvas.sortingOrder = order;
}

bool IsRaised(const Node& element)
{
    return element.Get<Canvas>().sortingOrder == menu_order::kRaised;
}

bool IsStepDue(ProfileNames::Tutorials after, ProfileNames::Tutorials step)
{
    return DataBase::IsTutorialDone(after) && !DataBase::IsTutorialDone(step);
}

// With 100 asked and a balance of -30, 130 are added and 100 remain. Without a debt, or with an
// amount of zero or less, the amount goes in unchanged.
void GrantLessonCoins(int amount)
{
    // A damaged profile may hold a debt, and the purchase has to be made all the same.
    DataBase::AddCoins(amount > 0 ? SaturatingAdd(amount, std::max(0, -DataBase::GetCoins())) : amount);
    TopBar().UpdateCoinData();
}

void PointHandAt(const Node& anchor, ProfileNames::handPostion handPosition)
{
    tutorialInGame& overlay = *Ui().normalTutorial;
    overlay.changeSetUpdate(/*inGame=*/false);
    overlay.SetDataTutorial("Simple", &anchor, handPosition, ProfileNames::handAnimation::pointer, Vec3(0),
                            /*activateBackPanel=*/false, nullptr);
    Ui().OpenTutorial(overlay, /*pauseGameplay=*/false, /*stopSFX=*/false);
}

void FlashWhite(Image& shine, float delay, Node& lock)
{
    // The clearing starts from the whitening's completion, so the two tints never overlap. With a
    // delay of 1, `lock` is hidden after 1.35 seconds.
    tween::Tint(shine, kWhite, 0.2F).SetDelay(delay).OnComplete(&lock, [&shine, &lock] {
        tween::Tint(shine, kWhite.WithAlpha(0), 0.15F).OnComplete(&lock, [&lock] { lock.SetActive(false); });
    });
}

} // namespace hk

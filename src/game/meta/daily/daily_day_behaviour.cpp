/*
 * Fills in one tile of the daily ladder and pays out its reward. SetData and setDataDaily both
 * read kRewards, and on the discount's day both go through DailyDiscount, whose stored pick makes
 * the discount shown the one that is granted. A claim starts in AnimationClaim, which changes the
 * tile's look halfway through the turn and calls setDataDaily at the end.
 */
#include "game/meta/daily/daily_day_behaviour.h"

#include "engine/core/parse.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/meta/daily/dailyreward_view.h"
#include "game/meta/gifts/discount_pick.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/localized_text.h"

namespace hk {
namespace {

// In seconds. A whole turn has two halves and takes 0.3.
constexpr float kHalfTurnTime = 0.15F;
constexpr float kTurnHop = 40;

// What one day grants. Fields that an entry of kRewards leaves out stay at 0 or false.
struct Reward {
    int alienCoins = 0;
    int racquets = 0;
    int cameras = 0;
    int smashes = 0;
    bool discount = false;
};

// Index 0 is the player's day 1. Each entry holds a single kind of reward, because SetData adds
// the amounts up into one label: day 3 shows "x35".
constexpr std::array<Reward, DailyrewardView::kDayCount> kRewards{{
    {.alienCoins = 15},
    {.racquets = 1},
    {.alienCoins = 35},
    {.smashes = 1},
    {.discount = true},
    {.cameras = 1},
    {.alienCoins = 100},
}};

/// The stored one. When there is none, or it is damaged, one is picked and stored.
UpgradeDiscount DailyDiscount()
{
    // Has to stay alive as long as the cells, which are views into it.
    const std::string stored = DataBase::getDiscountDaily();
    const std::vector<std::string_view> cells = Split(stored, ',');
    // "abc,20" gives the id abc and 20 percent, while "abc" or "abc,x" leads to a new pick. An id
    // must not contain a comma, or it would split into three cells and never be read back.
    if (const std::optional<int> percent = cells.size() == 2 ? ParseInt(cells[1]) : std::nullopt) {
        return {std::string(cells[0]), *percent};
    }
    UpgradeDiscount picked = PickDiscount();
    DataBase::setDiscountDaily(fmt::format("{},{}", picked.id, picked.percent));
    return picked;
}

} // namespace

HK_COMPONENT(DailyDayBehaviour);

void DailyDayBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, Background, Light, Line, rewardIcon, amountReward, dayReward, rewardContent, Check, containerData,
              lockImage, backColorCheck, LightColorCheck, numberDay);
}

void DailyDayBehaviour::OnStart()
{
    dayReward->text = fmt::format("{} {}", InGameText("TE_TimeEventSingle"), numberDay);
}

void DailyDayBehaviour::SetData()
{
    // numberDay counts from 1 and the table from 0. A number outside 1 to 7 makes at() throw.
    const Reward& reward = kRewards.at(numberDay - 1);
    if (reward.discount) {
        const UpgradeDiscount discount = DailyDiscount();
        rewardIcon->picture = Picture::Find(discount.IconPath());
        amountReward->text = discount.Label();
    } else {
        amountReward->text = fmt::format("x{}", reward.alienCoins + reward.racquets + reward.cameras + reward.smashes);
    }
}

void DailyDayBehaviour::ShowLockImage(bool locked)
{
    for (const Ref<Node>& part : lockImage) {
        part->SetActive(locked);
    }
}

// Changes the look only and grants nothing, so the window can also use it for days already past.
void DailyDayBehaviour::ClaimReward()
{
    rewardContent->SetActive(false);
    Check->SetActive(true);
    Line->color.a = 1;
    Background->color = backColorCheck;
    Light->color = LightColorCheck;
}

void DailyDayBehaviour::AnimationClaim(int day)
{
    const Vec3 strength = containerData->LocalPosition() + Vec3(0, kTurnHop, 0);
    tween::ShakePosition(*containerData, strength, 2 * kHalfTurnTime, 10, /*randomness=*/0).SetEase(Ease::OutBack);
    tween::ScaleX(*containerData, 0, kHalfTurnTime).SetEase(Ease::InOutBack).OnComplete(this, [this, day] {
        // The tile has no width at this moment, so the swap isn't seen.
        ClaimReward();
        tween::ScaleX(*containerData, 1, kHalfTurnTime).OnComplete(this, [this, day] { setDataDaily(day); });
    });
}

// Here the day counts from 0, unlike numberDay: day 0 grants 15 alien coins and day 4 the
// discount.
void DailyDayBehaviour::setDataDaily(int day)
{
    const Reward& reward = kRewards.at(day);
    DataBase::AddAlienCoins(reward.alienCoins);
    DataBase::AddABooster(DataBase::booster::raquetBoost, reward.racquets);
    DataBase::AddABooster(DataBase::booster::cameraBoost, reward.cameras);
    DataBase::AddABooster(DataBase::booster::smashBoost, reward.smashes);
    if (reward.discount) {
        GrantDiscount(DailyDiscount());
    }

    // The tile must sit below the view in the scene tree, as the result is used without a check.
    DailyrewardView& rewardView = *GetNode().FindInParents<DailyrewardView>();
    const Vec3 button = rewardView.claimButton->GetNode().Position();
    Vfx().InstantiateParticle(Vfx().UI_Button_PremiumPurchase, button);
    Vfx().InstantiateMultiNotification(button, reward.alienCoins, reward.racquets, reward.cameras, reward.smashes,
                                       reward.discount ? 1 : 0, /*startSize=*/0.7F);
    // The header is refreshed after the grants, so that it can show the new totals.
    TopBar().UpdateBoosterData();
    TopBar().UpdateCoinData();
    rewardView.BackButtonPressed();
}

} // namespace hk

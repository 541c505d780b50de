/*
 * Shows the notice in one of two states, picked in `OnEnable` by whether the tournament is
 * finished: a countdown with the rewards, or the player's rank with his prize. The rank leads
 * through `TierOf` to a row of `kCupData`, and both the display in `SetGiftTournament` and the
 * payment in `ClaimTournament` go by that row. Accepting and claiming are recorded in `DataBase`,
 * which later openings read again.
 */
#include "game/meta/tournament/notice_view.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/meta/default_view.h"
#include "game/meta/menu.h"
#include "game/meta/tournament/tournament_rewards.h"
#include "game/run/game_control.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/localized_text.h"
#include "game/services/audio/sfx_manager.h"
#include "game/services/social/social_manager.h"

namespace hk {
namespace {

struct Tier {
    int lastRank;
    TournamentPrize prize;
};

constexpr auto kCupData = std::to_array<Tier>({
    {3, {1900, 13, 13, 13}},
    {10, {800, 9, 9}},
    {100, {300, 6}},
    {500, {150}},
    {1000, {99}},
});

int Rank()
{
    return Game()._socialManager->currentLocalUser.ranking;
}

// Finds the first tier whose `lastRank` is not below `rank`, so the table has to stay sorted by
// rank: 3 gives tier 0, 4 gives tier 1. A rank of 0 or less, or one past 1000, has no tier.
std::optional<std::size_t> TierOf(int rank)
{
    for (std::size_t tier = 0; rank > 0 && tier < kCupData.size(); ++tier) {
        if (rank <= kCupData[tier].lastRank) {
            return tier;
        }
    }
    return std::nullopt;
}

} // namespace

HK_COMPONENT(NoticeView);

void NoticeView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, titleView, information, restTimeText, startButton, claimButton, rewardText, positionUser, window,
              closeButton, startCButton, claimRewards, panelWindow, cupImage, rewards, timer, giftsContent, amounts,
              gifts, cupColors);
    HK_ACTIONS(fields, startTournament, ClaimTournament);
}

void NoticeView::OnStart()
{
    Localize({{rewardText, "TI_Claim"},
              {titleView, "TI_SeasonEvent_stPatrick's"},
              {startButton, "BU_StartEvent"},
              {claimButton, "BU_Claim"}});
}

void NoticeView::OnEnable()
{
    const bool isFinished = DataBase::IsTournamentFinished();
    information->text = InGameText(isFinished ? "TE_DE_EventOver" : "TE_DE_EventStart_stPatrick's");
    timer->SetActive(!isFinished);
    rewards->SetActive(!isFinished);
    giftsContent->SetActive(isFinished);
    if (isFinished) {
        SetGiftTournament();
    }
    // An event that is over gets the claim button, a running one the close button if already
    // accepted, else the start button.
    const Ref<Node>& wayOn = isFinished ? claimRewards : DataBase::IsTournamentAccepted() ? closeButton : startCButton;
    WindowAnimation(*window, *wayOn, *panelWindow);
}

void NoticeView::OnFrame()
{
    if (!DataBase::IsTournamentFinished()) {
        restTimeText->text = TournamentCountdownText();
    }
}

void NoticeView::OnDisable()
{
    // The next opening may bring in a different button, and one left at its full size would show
    // beside it. The tween goes first, or it could scale the button up again.
    for (const Ref<Node>& button : {closeButton, startCButton, claimRewards}) {
        tween::Kill(*button);
        button->SetLocalScale(0);
    }
}

void NoticeView::SetGiftTournament()
{
    const std::optional<std::size_t> tier = TierOf(Rank());
    positionUser->text = GroupedNumber(Rank());
    if (tier) {
        cupImage->color = cupColors[*tier];
    }
    // Without a tier the empty prize gives four zeros, and no gift shows. Rank 7 gives 800, 9, 9
    // and 0, which hides the fourth.
    const std::array<int, 4> prize = (tier ? kCupData[*tier].prize : TournamentPrize()).Amounts();
    for (std::size_t item = 0; item < prize.size(); ++item) {
        amounts[item]->text = std::to_string(prize[item]);
        gifts[item]->SetActive(prize[item] > 0);
    }
}

void NoticeView::startTournament()
{
    if (!DataBase::IsTournamentAccepted()) {
        Home().HidePlaceHolderTournament();
        DataBase::AcceptTournament();
    }
    BackButtonPressed();
}

void NoticeView::CloseView()
{
    DataBase::AcceptTournament();
    CloseAnimationView(*window, *panelWindow, /*noHaveMoney=*/false);
}

void NoticeView::ClaimTournament()
{
    // Without a tier, or once claimed, nothing is paid and the button just goes back.
    if (const std::optional<std::size_t> tier = TierOf(Rank()); tier && !DataBase::IsTournamentRewardClaimed()) {
        Sfx().coinsEvent.Post(*claimRewards);
        kCupData[*tier].prize.Grant(*claimRewards);
        DataBase::ClaimTournamentReward();
        Vfx().InstantiateParticle(Vfx().UI_Button_PremiumPurchase, claimRewards->Position());
    }
    BackButtonPressed();
}

} // namespace hk

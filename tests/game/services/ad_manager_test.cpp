/*
 * Tests when a rewarded video pays, and when an ad that failed is loaded again. A test calls
 * Start, then Ask, which hands back the callback that closes the video; calling it with true or
 * false says whether the video was watched. The reward comes some frames after the closing, so
 * Rewards runs on before it reads the counter.
 */
#include "game/screens/game_over_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/ads/ad_manager.h"
#include "services_fixture.h"

namespace hk {
namespace {

using enum AdManager::videoPlacement;

class Ads : public ServicesFixture {
protected:
    static constexpr int kFramesUntilGrant = 15;

    void Start(Consent consent = Consent::Given, std::initializer_list<Service> outages = {})
    {
        Launch(consent, outages);
        Game().InitAds();
        Run();
    }

    /// Returns what closes the video, or nothing when none was shown.
    std::function<void(bool)> Ask(AdManager::videoPlacement placement)
    {
        // Asking is also what gets a missing ad loaded, so a first request may show nothing and a
        // second succeed.
        Game()._adManager->ShowVideoAd(placement, nullptr);
        Run(2);
        // Taking the callback out leaves `closeAd` empty, so a later request that shows nothing
        // cannot return an earlier video's callback.
        return std::exchange(screens->closeAd, {});
    }

    int Rewards()
    {
        Run(kFramesUntilGrant);
        return DataBase::GetVideoRewardCounter();
    }
};

TEST_F(Ads, EachShowingKeepsItsOwnReward)
{
    Start();
    // Calling an empty std::function throws, so this line also demands that a video was shown.
    Ask(lifes)(/*watched=*/false);
    EXPECT_EQ(Rewards(), 0);

    const auto close = Ask(lifes);
    EXPECT_FALSE(Ask(lifes)) << "a double tap";
    close(true);
    Run(2);
    // Closed unwatched only a few frames after the watched one, while that reward is still
    // pending: it must neither cancel the reward nor add another.
    Ask(loadingGame)(false);
    EXPECT_EQ(Rewards(), 1);
}

TEST_F(Ads, AFailedLoadTouchesNoOtherAdAndIsRepeatedOnlyOnRequest)
{
    Start();
    const auto close = Ask(lifes);
    platform->SetOffline(true);
    Game()._adManager->refillAd(loadingGame);
    // The same object after the run shows that the failed ad was not replaced unasked.
    const std::shared_ptr<Ad> failing = Game().rewardedloadingGame;
    Run();
    close(true);
    EXPECT_EQ(Rewards(), 1);
    EXPECT_EQ(Game().rewardedloadingGame, failing);

    platform->SetOffline(false);
    // The first request finds the failed ad and only starts a new load, which serves the second.
    EXPECT_FALSE(Ask(loadingGame));
    EXPECT_TRUE(Ask(loadingGame));
}

TEST_F(Ads, AVideoThatFailsToShowPaysNothingAndIsReplaced)
{
    Start(Consent::Given, {Service::AdShow});
    EXPECT_FALSE(Ask(lifes));
    EXPECT_EQ(Rewards(), 0);
    platform->Bundled().SetFailing(Service::AdShow, false);
    // The video that failed to show has been replaced by now, so one request is enough.
    EXPECT_TRUE(Ask(lifes));
}

TEST_F(Ads, ARewardIsNotGivenToAScreenThatHasReplacedTheOneThatAsked)
{
    Start();
    Node& interface = Node::Create("Interface");
    interface.SetActive(false);
    Game().uIController = interface.Add<UIController>();
    Ui().gameOverView = interface.Add<GameOverView>();

    Ask(dunekindGameOverButton)(true);
    // The view that asked goes before the grant is due, and its successor must not collect the
    // reward.
    Ui().gameOverView->Remove();
    Ui().gameOverView = interface.Add<GameOverView>();
    EXPECT_EQ(Rewards(), 0);
}

TEST_F(Ads, EachAdLoadsFromTheUnitThatTheSettingsGiveIt)
{
    // Written before Start, so that the launch finds it. The `lifes` request at the end shows that
    // the other placements keep their units.
    ReplaceFile(data.Path() / "settings.yaml", "ad_units: {rewardeddailyReward: ''}");
    Start();
    EXPECT_FALSE(Ask(dailyReward));
    Run();
    EXPECT_FALSE(Ask(dailyReward)) << "reloaded from the same unit";
    EXPECT_TRUE(Ask(lifes));
}

TEST_F(Ads, WithoutConsentAskingNeverCreatesAnAd)
{
    Start(Consent::Refused);
    Ask(lifes);
    // The second request would show a video if the first had started a load.
    EXPECT_FALSE(Ask(lifes));
    EXPECT_EQ(Game().rewardedlifes, nullptr);
}

} // namespace
} // namespace hk

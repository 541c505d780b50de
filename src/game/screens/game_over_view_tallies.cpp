// The results screen's staged animation: each step starts the next as it ends.
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/data/text_format.h"
#include "game/run/enemies/suricata_flag.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_over_view.h"
#include "game/screens/localized_text.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"
#include "game/services/audio/sfx_manager.h"
#include "game/services/social/achieves_manager.h"

namespace hk {
namespace {

/// How long a line takes to come in, or to count up.
constexpr float kBeat = 0.1F;
constexpr float kFlagDropTime = 1;
constexpr Vec3 kAboveFlag{0, 2.5F, 0};
/// The record's banner at the height of its pulse, and the space it keeps from the panel and the screen's edges.
constexpr float kBannerPeak = 1.1F;
constexpr float kBannerMargin = 24;

/// From this haul on, money bags rain among the coins.
constexpr int kRichRun = 1000;
constexpr int kRichestRun = 100000;
constexpr int kCoinsPerFallingCoin = 10;

void Rain(const Template& effect, const Node& place, int perSecond)
{
    Vfx().InstantiateParticle(effect, place.Position()).Get<ParticleSystem>().main.rate = static_cast<float>(perSecond);
}

} // namespace

void GameOverView::OpenViewAnimation()
{
    tween::ScaleX(*panelView, 1, kBeat).SetEase(Ease::OutQuint);
    PopIn(titleView->GetNode(), kBeat / 2, kBeat);
    PopIn(*distanceContainer, kBeat, kBeat).OnComplete(this, [this] { CountDistance(); });
    PopIn(*coinsContainter, kBeat, 2 * kBeat).OnComplete(this, [this] { CountCoins(); });
    Sfx().windowOpenEvent.Post(GetNode());
    if (isMaxDistanceReached) {
        CelebrateRecord();
    }
    CelebrateCoins();
}

void GameOverView::CelebrateRecord()
{
    Spawns().suricataFlag->MoveDown(suricata_flag_pos->Position().y, kFlagDropTime);
    txtNewRecord->text =
        fmt::format("{}\n{} {}", InGameText("IG_TE_NewRecord"), GroupedNumber(totalDistance), distanceUnit);
    Node& label = txtNewRecord->GetNode();
    const auto place = [this, &label] {
        const Canvas& canvas = *GetNode().Parent()->FindInParents<Canvas>();
        label.SetPosition(Ui().WorldToUISpace(canvas, Spawns().suricataFlag->GetNode().Position() + kAboveFlag));
        KeepBannerInSight(label);
    };
    const auto pulse = [&label] {
        tween::Scale(label, 1, 0.6F).SetEase(Ease::InOutQuad).SetLoops(Tween::kForever, LoopKind::Yoyo);
    };
    tween::Scale(label, 1.1F, 0.4F).SetDelay(kFlagDropTime).OnStart(this, place).OnComplete(this, pulse);
}

void GameOverView::KeepBannerInSight(Node& label) const
{
    // It is still swelling in: measure its lettering as large as its pulse will make it.
    const float unit = glm::length(label.Parent()->WorldMatrix().x);
    const TextMetrics metrics = txtNewRecord->Measure();
    const Vec2 center = label.LocalRect().Center();
    const Vec2 reachLow = (center + metrics.ink.min) * kBannerPeak * unit;
    const Vec2 reachHigh = (center + metrics.ink.max) * kBannerPeak * unit;
    const float margin = kBannerMargin * unit;
    const Rect screen = CameraView::Interface().Visible();
    // Over a hero held up in a portal's gel the meerkat lands near the top, and the banner would rise out of sight.
    label.SetY(std::min(label.Position().y, screen.max.y - margin - reachHigh.y));

    const Rect panel = panelView->WorldMatrix().Enclose(panelView->LocalRect());
    const float x = label.Position().x;
    const float overlap = x + reachHigh.x + margin - panel.min.x;
    if (panel.Center().x < x || overlap <= 0) {
        return;
    }
    // Aside, but no further than the screen's edge.
    const float room = x + reachLow.x - margin - screen.min.x;
    label.SetX(x - std::min(overlap, std::max(room, 0.0F)));
}

void GameOverView::CelebrateCoins()
{
    const int coins = Level().normalCoins;
    Rain(Vfx().UI_Celebration_GoldCascade, *vfx_Celebration_pos_1, Clamp(coins, 1, kRichRun) / kCoinsPerFallingCoin);
    if (coins >= kRichRun) {
        Rain(Vfx().UI_Celebration_MoneyBagCascade, *vfx_Celebration_pos_1, std::min(coins, kRichestRun) / kRichRun);
    }
}

void GameOverView::CountDistance()
{
    Sfx().selectEvent.Post(GetNode());
    CountUp(*txtDistance, totalDistance, kBeat).OnComplete(this, [this] { txtDistance->text += " " + distanceUnit; });
}

void GameOverView::CountCoins()
{
    CountUp(*txtCoinsOnSession, sessionCoins, kBeat).OnComplete(this, [this] {
        if (!Level().isCameraBoosterUsed) {
            CountTotals();
            return;
        }
        PopIn(*streamingObject, kBeat / 2).OnComplete(this, [this] {
            CountTotals();
            if (Game()._achievesManager) {
                Game()._achievesManager->boostersFunction(0, totalCoins, /*portal=*/false, "envivo", /*all=*/false);
            }
        });
    });
}

void GameOverView::CountTotals()
{
    PopIn(*totalContainer, kBeat);
    CountUp(*txtTotalCoins, totalCoins, kBeat).SetDelay(kBeat);
    Tween last = CountUp(*alienCoins, sessionAlienCoins, kBeat).SetDelay(1.5F * kBeat);
    if (Tuning().isTournamentEventActive) {
        last = CountUp(*totalCandiesText, totalCandies, kBeat).SetDelay(2 * kBeat);
    }
    last.OnComplete(this, [this] { OfferGift(); });
    Sfx().coin_collect.Post(GetNode());
}

void GameOverView::buttonAnimation(float delay)
{
    PopIn(*buttonsPlay, kBeat, delay).OnComplete(this, [this] {
        ActivateTutorialGoToUpgradesView();
        if (!isClaimVideoDunekind) {
            Sfx().player_hitGround.Post(GetNode());
        }
        gameOverAnimationFinished = true;
    });
    if (Game().allowDataCollection) {
        PopIn(*shareButton, kBeat, kBeat);
    }
}

} // namespace hk

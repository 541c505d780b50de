#pragma once

#include "game/screens/base_view.h"

#include <array>

namespace hk {

class Rig;
class Text;
class giftCards;

/// The screen on which a Dunekind is tapped until its gift bursts into a row of reward cards. The gift of a run is
/// locked behind a video when it comes before the results' tallies.
class DunekindView : public BaseView {
public:
    /// The gift belongs to a run.
    bool isInGame = false;
    bool isCalledBeforeGameOverView = false;
    /// The gift was bought with alien coins, and comes crowned as the gift window sells it. For one opening.
    bool isGolden = false;

    /// True for the odds of a video's gift, false for those of a bought one.
    void typeOfGift(bool isVideoSuricata);
    /// A tap on the creature.
    void AddHit();
    void ShowVideoDunekindGO();
    /// The video's reward: unlocks the gift.
    void EnableTapDunekind();
    /// The last card has been turned over, and the player may leave.
    void activeTap();
    /// Makes the creature appear.
    void starAnimation();

    void CloseView() override;
    void BackButtonPressed() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kTapsToOpen = 4;

    bool IsBeforeTallies() const { return isInGame && isCalledBeforeGameOverView; }
    void SetLocked(bool isLocked);
    Routine Appear();
    void openGift();
    void Burst();

    Ref<Node> panelSuricata, dunekindObject, shine;
    Ref<Rig> dunekind;
    /// Where the creature is after each tap, and last where it rests.
    std::array<Ref<Node>, kTapsToOpen + 1> dunekindPositions;
    Ref<Image> lightImage;
    Ref<Node> difusseImage;
    Ref<giftCards> cardSuricatas;
    Ref<Button> tapButton, tapTocontinueButton, VideoGameOver, closeButton;
    Ref<Text> tapcontinueText;

    int hitCount = 0;
    bool completeGiftViewAnimation = false;
};

} // namespace hk

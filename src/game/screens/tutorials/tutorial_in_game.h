#pragma once

#include "engine/core/math.h"
#include "game/data/profile_names.h"
#include "game/screens/base_view.h"

#include <array>
#include <string>
#include <string_view>

namespace hk {

class Text;

using TutorialCallback = std::function<void()>;

/// The overlay that every tutorial shares: a dialogue box, a hand, and a tap catcher over the whole screen.
///
/// Whoever runs a tutorial sets one step, opens the overlay with `UIController::OpenTutorial`, and closes it again;
/// it never closes itself.
class tutorialInGame : public BaseView {
public:
    /// `type` is the text's key without "TU_", shown at `tutorialPosition` (or the centre, for null) with the hand at
    /// its fixed place `hp`; or "Simple", for the hand alone at `tutorialPosition`. A callback brings the tap catcher
    /// whatever `activateBackPanel` says, and runs once.
    void SetDataTutorial(std::string_view type, const Node* tutorialPosition, ProfileNames::handPostion hp,
                         ProfileNames::handAnimation typeAnimation, Vec3 handOffset, bool activateBackPanel,
                         TutorialCallback OnContinueTutorial);
    /// Moves the hand of the step just set, for a target that none of the fixed places suits.
    void MoveHandTo(const Node& target, Vec3 offset = {});
    void ContinueTutorial();
    void CheckTutorialCompleted();
    /// In a run the hand moves in real time, since a tutorial stops the game's.
    void changeSetUpdate(bool inGame);
    std::string getText(std::string_view type) const;
    void closeTutorial() {}

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void setPositionHand(const Node* anchor, ProfileNames::handPostion orientation, Vec3 offset);
    void CheckThePressAndHoldEvent();

    Ref<Text> information;
    Ref<Node> DialogueContainer;
    std::array<Ref<Node>, static_cast<std::size_t>(ProfileNames::handPostion::empty)> handPositions;
    Ref<Node> handImage;
    Ref<Button> tapButton;
    Ref<Node> newPosition;
    ProfileNames::handPostion handPostion = ProfileNames::handPostion::topLeft;

    TutorialCallback tutorialCompleted;
    ProfileNames::handAnimation currentTypeAnimation = ProfileNames::handAnimation::pointer;
    /// The step waits for a hold.
    bool canDetectUserInput = false;
    /// A hold is under way.
    bool takeInitialInputValues = false;
    float firstTimeInputDetected = 0;
    float timeToDetectHoldEvent = 0.15F;
};

} // namespace hk

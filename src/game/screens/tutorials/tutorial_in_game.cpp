/*
 * Runs one tutorial step at a time: it places the text and the hand, then waits to be continued or
 * for a hold, and calls the step's callback. `SetDataTutorial` decides whether `OnFrame` watches
 * for a hold. `ContinueTutorial` and a completed hold both end in `CheckTutorialCompleted`.
 */
#include "game/screens/tutorials/tutorial_in_game.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/screens/localized_text.h"
#include "game/screens/tutorials/hand_animation.h"

namespace hk {

HK_COMPONENT(tutorialInGame);

void tutorialInGame::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, information, DialogueContainer, handPositions, handImage, tapButton, newPosition, handPostion,
              timeToDetectHoldEvent);
    HK_ACTIONS(fields, ContinueTutorial);
}

void tutorialInGame::SetDataTutorial(std::string_view type, const Node* tutorialPosition, ProfileNames::handPostion hp,
                                     ProfileNames::handAnimation typeAnimation, Vec3 handOffset, bool activateBackPanel,
                                     TutorialCallback OnContinueTutorial)
{
    // Set first, since `setPositionHand` passes it on to the hand's animation.
    currentTypeAnimation = typeAnimation;
    const bool isHandOnly = type == "Simple";
    DialogueContainer->SetActive(!isHandOnly);
    if (isHandOnly) {
        setPositionHand(tutorialPosition, hp, handOffset);
    } else {
        information->text = getText(type);
        DialogueContainer->SetPosition(tutorialPosition != nullptr ? tutorialPosition->Position() : Vec3());
        if (hp == ProfileNames::handPostion::empty) {
            handImage->SetActive(false);
        } else {
            setPositionHand(nullptr, hp, handOffset);
        }
    }

    canDetectUserInput = typeAnimation == ProfileNames::handAnimation::pressAndHold;
    takeInitialInputValues = false;
    tapButton->interactable = !canDetectUserInput;
    // The callback has to be tested before it is moved from below.
    tapButton->GetNode().SetActive(activateBackPanel || OnContinueTutorial);
    if (OnContinueTutorial) {
        tutorialCompleted = std::move(OnContinueTutorial);
    }
}

// Without an anchor the fixed place is used, and `orientation` must then not be `empty`: that
// value equals the size of `handPositions`, so `at` would throw.
void tutorialInGame::setPositionHand(const Node* anchor, ProfileNames::handPostion orientation, Vec3 offset)
{
    handImage->SetActive(true);
    if (anchor != nullptr) {
        MoveHandTo(*anchor, offset);
    } else {
        // A fixed place may be turned, to bring the hand in from the side where there is room.
        const Node& place = *handPositions.at(static_cast<std::size_t>(orientation));
        MoveHandTo(place, offset);
        handImage->SetLocalAngles(place.LocalAngles());
    }
    handImage->Get<HandAnimation>().SetTypeAnimation(currentTypeAnimation, orientation);
}

void tutorialInGame::MoveHandTo(const Node& target, Vec3 offset)
{
    handImage->SetPosition(target.Position());
    // The offset is in the parent's local space, so it is added once the world position is set.
    handImage->SetLocalPosition(handImage->LocalPosition() + offset);
    // Undoes the turn of an earlier fixed place. `setPositionHand` applies a new one only after
    // this call.
    handImage->SetLocalAngles({});
}

void tutorialInGame::ContinueTutorial()
{
    CheckTutorialCompleted();
}

void tutorialInGame::CheckTutorialCompleted()
{
    // The member is emptied before the call, so the callback runs once and may itself set up the
    // next step with a new callback.
    if (const TutorialCallback callback = std::exchange(tutorialCompleted, nullptr)) {
        callback();
    }
}

void tutorialInGame::changeSetUpdate(bool inGame)
{
    handImage->Get<HandAnimation>().inGame = inGame;
}

std::string tutorialInGame::getText(std::string_view type) const
{
    return InGameText(fmt::format("TU_{}", type));
}

void tutorialInGame::OnFrame()
{
    if (canDetectUserInput) {
        CheckThePressAndHoldEvent();
    }
}

void tutorialInGame::CheckThePressAndHoldEvent()
{
    // The first held frame only notes the time. With a threshold of 0.15, a press noted at 10.0
    // completes on the first frame later than 10.15; letting go earlier starts over.
    if (!Input::Held()) {
        takeInitialInputValues = false;
    } else if (!takeInitialInputValues) {
        takeInitialInputValues = true;
        firstTimeInputDetected = Time::UnscaledNow();
    } else if (Time::UnscaledNow() - firstTimeInputDetected > timeToDetectHoldEvent) {
        // Cleared before the callback, which may set up another hold step and needs its flag to
        // stay.
        canDetectUserInput = false;
        CheckTutorialCompleted();
    }
}

} // namespace hk

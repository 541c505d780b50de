#include "game/screens/tutorials/special_tutorial.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/run/game.h"
#include "game/screens/localized_text.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

using Tutorials = ProfileNames::Tutorials;

constexpr float kSlideTime = 0.2F;
constexpr float kSlideDelay = 0.5F;
constexpr float kTapInterval = 1.5F;
constexpr TouchingHand::Ripple kSmallRipple{1, 0.2F, 0.2F, 0.1F};
constexpr TouchingHand::Ripple kBigRipple{1, 0.35F, 0.35F, 0.15F};

std::size_t ObjectivePictureOf(Tutorials minigame)
{
    switch (minigame) {
    case Tutorials::spider:
        return 1;
    case Tutorials::jetPack:
        return 3;
    case Tutorials::spaceship:
        return 4;
    case Tutorials::airplane:
        return 5;
    default:
        return 0;
    }
}

} // namespace

HK_COMPONENT(SpecialTutorial);

void SpecialTutorial::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    parts.Describe(fields);
    HK_FIELDS(fields, actionText, objectiveText, objectiveImage, nameSpecial, specialImage, initPosition, endPosition,
              cardObject, buttonTapText, tapButton, spriteGame);
}

void SpecialTutorial::SetInformation(Tutorials specialType)
{
    idTutorial = specialType;
    const std::string id(EnumName(specialType));
    // The tutorial's keys, unlike the special's, spell the jetpack in lower case.
    const std::string word = specialType == Tutorials::jetPack ? "jetpack" : id;
    Localize(
        {{nameSpecial, "SP_NA_" + id}, {actionText, "TU_Control_" + word}, {objectiveText, "TU_Objective_" + word}});
    specialImage->picture = Picture::Find("Upgrades/Especiales/Tarjeta_" + id);
    objectiveImage->picture = spriteGame.at(ObjectivePictureOf(specialType));
}

void SpecialTutorial::OnEnable()
{
    buttonTapText->text = InGameText("TE_TapContinue");
    parts.Reset();
    tween::Move(*cardObject, endPosition->Position(), kSlideTime)
        .SetDelay(kSlideDelay)
        .SetEase(Ease::OutBack)
        .SetUnscaled()
        .OnComplete(this, [this] { StartRoutine(AnimateHand()); });
}

void SpecialTutorial::OnDisable()
{
    AllowTap(false);
}

Routine SpecialTutorial::AnimateHand()
{
    constexpr float kTapTime = kBigRipple.growTime + kBigRipple.outTime;
    while (true) {
        parts.Tap(kSmallRipple, kBigRipple);
        co_await RealSeconds(kTapTime);
        AllowTap(true);
        co_await RealSeconds(kTapInterval - kTapTime);
    }
}

void SpecialTutorial::AllowTap(bool allowed)
{
    buttonTapText->GetNode().SetActive(allowed);
    tapButton->interactable = allowed;
}

void SpecialTutorial::CloseView()
{
    const auto end = [this, tutorial = idTutorial] {
        tween::Complete(*cardObject);
        BaseView::CloseView();
        Ui().TutorialClosed();
        DataBase::SetTutorialDone(tutorial);
    };
    if (BeginClose(end)) {
        tween::Kill(*cardObject);
        tween::Move(*cardObject, initPosition->Position(), kSlideTime)
            .SetEase(Ease::InBack)
            .SetUnscaled()
            .OnComplete(this, [this] { FinishClose(); });
    }
}

} // namespace hk

#pragma once

#include "engine/render/picture.h"
#include "game/data/profile_names.h"
#include "game/screens/base_view.h"
#include "game/screens/tutorials/touching_hand.h"

#include <vector>

namespace hk {

class Text;

/// The card that introduces a minigame the first time the hero meets it. It runs in real time, and a tap closes it
/// once its hand has tapped.
class SpecialTutorial : public BaseView {
public:
    /// `wingsuit`, `spider`, `jetPack`, `spaceship` or `airplane`.
    void SetInformation(ProfileNames::Tutorials specialType);

    /// Also resumes the game and stores the tutorial as done.
    void CloseView() override;
    void BackButtonPressed() override {}

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine AnimateHand();
    void AllowTap(bool allowed);

    Ref<Node> cardObject, initPosition, endPosition;
    Ref<Text> nameSpecial, actionText, objectiveText, buttonTapText;
    Ref<Image> specialImage, objectiveImage;
    TouchingHand parts;
    Ref<Button> tapButton;
    /// The objectives' pictures.
    std::vector<Picture> spriteGame;
    ProfileNames::Tutorials idTutorial = ProfileNames::Tutorials::None;
};

} // namespace hk

#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/meta/wardrobe/cosmetics.h"

#include <optional>

namespace hk {

class Button;
class Image;
class Rig;
class Text;
class Toggle;
class WardrobeView;

/// A card of the skin or the parachute window. It shows whichever item the page gives it, worn by the real rig: for
/// sale while it is locked, and then with the toggle that puts it on. The window's three toggles are one group.
class WardrobeCard : public Component {
public:
    /// `isFirstTime` is the fill at the window's opening, which makes no fuss about the equipped item.
    void SetInformation(int typeItem, bool isFirstTime);
    /// Hides a card that the page has no item for.
    void placeHolderState();

    void Describe(Fields& fields) override;

protected:
    /// When the player is short of alien coins, the window makes way for the store.
    void Buy();
    /// Answers a change of the toggle, either way.
    void Equip();
    void RotateCard();

    /// The catalogue's "icon type,price".
    virtual std::optional<std::string> CatalogueRow(std::string_view id) const = 0;
    virtual bool FlipsAtOpening() const = 0;
    virtual void ShowPurchase(bool withAlienCoins) = 0;
    virtual void Celebrate() = 0;
    /// The item has been put on, by the player or by a fill.
    virtual void ShowOff() = 0;

    /// The face, which flips.
    Ref<Node> CardObject;
    Ref<Toggle> equipButton;
    Ref<Button> buyButton;
    Ref<Rig> preview;

private:
    WardrobeView& Window() const;
    void ReadPrice(std::string_view id);
    void Pay();
    void ShowUnlocked(bool unlocked);
    void ShowEquipped(bool equipped);

    Ref<Node> selectOutlineCard, disableEquipButton;
    Ref<Image> backgroundImage, iconCoin;
    Ref<Text> equipText, costText;
    Color selectedColor, defaultColor;

    int item = 0;
    int cost = 0;
    bool costsAlienCoins = true;
    bool isFirst = false;
};

} // namespace hk

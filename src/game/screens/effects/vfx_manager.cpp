/*
 * Makes copies of effect templates and sets them up as bursts, pop-up texts or currency notices.
 * All the creating methods go through InstantiateParticle, which places the copy and, under a
 * widget, reorders it behind the labels. The text methods differ only in the template they copy,
 * world or interface, and in the animation they start. InstantiateMultiNotification builds its
 * stack from single calls of InstantiateNotification. The methods keep no state between calls, so
 * a caller that needs a copy later must hold on to the returned node.
 */
#include "game/screens/effects/vfx_manager.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/screens/effects/vfx_notification_text.h"

namespace hk {
namespace {

/// From one pop-up of a stack to the next, at size 1.
constexpr float kStackSpacing = 1.2F;

/// Under a widget, an effect is drawn behind the widget's own words, which stay readable through it.
void SendBehindLabels(Node& copy, const Node& widget)
{
    // Order among siblings matters only on a canvas, so effects elsewhere are left alone. A copy
    // with words of its own also keeps its place, or its text would end up behind the widget's.
    if (widget.FindInParents<Canvas>() == nullptr || copy.FindInChildren<Text>() != nullptr) {
        return;
    }
    const std::span<Node* const> children = widget.Children();
    for (int index = 0; index < std::ssize(children); ++index) {
        // The copy is already among the children, so it must be passed over. A label counts even
        // when its text sits deeper in the child.
        if (children[index] != &copy && children[index]->FindInChildren<Text>() != nullptr) {
            // Taking the first label's index pushes that label and those after it later in the
            // drawing order: background, label, copy becomes background, copy, label. With no
            // label among the children, the copy stays where it is. The loop must end here, since
            // the move changes the order it is walking.
            copy.SetSiblingIndex(index);
            return;
        }
    }
}

} // namespace

HK_COMPONENT(VFXManager);

// One call for each group of templates in the header, in the same order.
void VFXManager::Describe(Fields& fields)
{
    HK_FIELDS(fields, Portal_Bubble_Pop, Portal_BrokenShield);
    HK_FIELDS(fields, Player_Start_ParachuteOpen, Player_Start_LaunchRing, Player_Trails_Droplets,
              Player_Trails_Rainbow, Player_Trails_RainbowDive, Player_SpeedLines_Dive, Player_SpeedLines_Freefall,
              Player_Trails_Smoke_Black, Player_Trails_Smoke_Clouds, Player_Hit_SpiderBug, Player_Hit_Joystick,
              Player_Hit_Jetpack, Player_Hit_Wingsuit, Player_Hit_Ground, Player_SmashGround, Player_SmashDust,
              Player_CrashOnPortal, Player_CrashOnFloor, Player_BreakPortal, Player_SmashIndicator,
              Player_Hit_RainbowMonster);
    HK_FIELDS(fields, Monster_Basic_Splatter, Monster_Special_GreenMoney_Splatter, Monster_Special_Bomb_Explosion,
              Monster_Special_Rainbow_Explosion, Monster_Special_Rainbow_FireworkExplosion,
              Monster_SharpTeeth_Normal_BitePlayer, Monster_SharpTeeth_Silver_BitePlayer,
              Monster_SharpTeeth_King_BitePlayer, Monster_Sick_Sneeze, Monster_Sick_SpikeHit, Monster_CrashOnPortal,
              Monster_Boss_Shockwave, Monster_Boss_FinalExplosion);
    HK_FIELDS(fields, Swing_Drone_Crash, Swing_Drone_Hit, Swing_Release_SwingBug);
    HK_FIELDS(fields, Jetpack_BulletExplosion, Jetpack_EnemyExplosion, Jetpack_ExplodeOnAir, Jetpack_ExplodeOnGround);
    HK_FIELDS(fields, Spaceship_Battery, Spaceship_BatteryCollect, Spaceship_Explode, Spaceship_GlassBreak,
              Spaceship_Laser);
    HK_FIELDS(fields, WingSuit_CrossRing, Wingsuit_LoseSuit);
    HK_FIELDS(fields, Coin_Gold, Coin_CollectGold, Coin_Monster);
    HK_FIELDS(fields, PiggyBank_Launch);
    HK_FIELDS(fields, Racquet_Player_Start, Racquet_Player_Loop, Racquet_Player_Death, Racquet_Launch, Racquet_HitBoss,
              Racquet_Revive);
    HK_FIELDS(fields, Streaming_BonusCoins);
    HK_FIELDS(fields, Special_Interest, Special_Warning, Special_PartyMode_CameraFlashes, Special_PartyMode_DarkScreen);
    HK_FIELDS(fields, Halloween_CandyCollect, Halloween_CandyPurchase);
    HK_FIELDS(fields, DayOfTheDead_Petals);
    HK_FIELDS(fields, Christmas_CandyCollect, Christmas_CandyPurchase, Christmas_Snow);
    HK_FIELDS(fields, Valentines_CandyCollect, Valentines_CandyPurchase, Valentines_Petals);
    HK_FIELDS(fields, StPatricks_CollectableCollect, StPatricks_CollectablePurchase, StPatricks_Clovers);
    HK_FIELDS(fields, Suricata_Catch, Suricata_Confetti, Suricata_BalloonExplosion, Suricata_GiftExplosion);
    HK_FIELDS(fields, UI_Bar_Increase, UI_Level_LevelUp, UI_Button_SelectSkill, UI_Button_Code, UI_Code_Redeemed,
              UI_Button_Equip, UI_Button_Purchase, UI_Button_PremiumPurchase, UI_Button_SelectSigns,
              UI_Button_ViewSwitch, UI_Card_Reveal, UI_Celebration_Confetti, UI_Celebration_GoldCascade,
              UI_Celebration_MoneyBagCascade, UI_Gift_Explosion, UI_Meter_Flash, UI_Suricata_TutorialReveal,
              UI_Notification_CoinsAndIAP, UI_Notification_TextUISpace, UI_Notification_TextMesh);
}

// The position is in world space even when a parent is given. The parent may be null, and the
// reordering is then skipped.
Node& VFXManager::InstantiateParticle(const Template& particle, Vec3 position, Node* parent)
{
    Node& copy = particle.Instantiate(position, parent, Vec3(0));
    if (parent != nullptr) {
        SendBehindLabels(copy, *parent);
    }
    return copy;
}

Node& VFXManager::InstantiateAndResetParticle(const Template& particle, Vec3 position, Node* parent, bool resetScale)
{
    Node& copy = InstantiateParticle(particle, position, parent);
    // Replaces the position given at creation, so the copy ends at the parent's origin wherever it
    // was first placed. With resetScale false it keeps the scale it was created with.
    copy.SetLocalPosition({});
    copy.SetLocalAngles({});
    if (resetScale) {
        copy.SetLocalScale(1);
    }
    return copy;
}

Vec3 VFXManager::WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) const
{
    // Goes from the world to screen pixels through the main camera, then from those pixels to the
    // interface's own space. The depth that comes out is dropped for the canvas's, so the point
    // lies in the canvas's plane.
    const Vec2 point = CameraView::Interface().ScreenToWorld(Camera::MainView().WorldToScreen(worldPos));
    return {point, parentCanvas.GetNode().Position().z};
}

Node& VFXManager::InstantiateScaleTextNotification(Vec3 position, const std::string& text, float delay, float lifetime,
                                                   float startSize, Node* parent)
{
    Node& copy = InstantiateParticle(UI_Notification_TextMesh, position, parent);
    // The template must carry a VFXNotificationText on its root node, as must the one for the
    // interface.
    copy.Get<VFXNotificationText>().ScaleDisplayText(text, delay, lifetime, startSize);
    return copy;
}

Node& VFXManager::InstantiatePunchOutTextNotification(Vec3 position, const std::string& text, float delay,
                                                      float lifetime, float startSize, Node* parent)
{
    Node& copy = InstantiateParticle(UI_Notification_TextMesh, position, parent);
    copy.Get<VFXNotificationText>().PunchOutDisplayText(text, delay, lifetime, startSize);
    return copy;
}

Node& VFXManager::InstantiateScaleTextUINotification(Vec3 position, const std::string& text, float delay,
                                                     float lifetime, float startSize, Node* parent)
{
    Node& copy = InstantiateParticle(UI_Notification_TextUISpace, position, parent);
    copy.Get<VFXNotificationText>().ScaleDisplayText(text, delay, lifetime, startSize);
    return copy;
}

Node& VFXManager::InstantiatePunchOutTextUINotification(Vec3 position, const std::string& text, float delay,
                                                        float lifetime, float startSize, Node* parent)
{
    Node& copy = InstantiateParticle(UI_Notification_TextUISpace, position, parent);
    copy.Get<VFXNotificationText>().PunchOutDisplayText(text, delay, lifetime, startSize);
    return copy;
}

Node& VFXManager::InstantiateNotification(Vec3 position, VFXNotificationIAP::SpriteType spriteType, int quantity,
                                          float startSize, Node* parent)
{
    Node& copy = InstantiateParticle(UI_Notification_CoinsAndIAP, position, parent);
    copy.Get<VFXNotificationIAP>().PlayIntNotificationVFX(quantity, spriteType);
    // This size also sets the step between notices in InstantiateMultiNotification, so the two
    // must go on using the same value.
    copy.SetLocalScale(startSize);
    return copy;
}

std::vector<Ref<Node>> VFXManager::InstantiateMultiNotification(Vec3 position, int monsterCoin, int racquet, int camera,
                                                                int smash, int discount, float startSize, Node* parent)
{
    using enum VFXNotificationIAP::SpriteType;
    // The reverse of the parameters' order, because the stack is built from the bottom up: a
    // discount is lowest and monster coins are highest.
    const std::array amounts{std::pair(Discount, discount), std::pair(Smash, smash), std::pair(Camera, camera),
                             std::pair(Racquet, racquet), std::pair(MonsterCoin, monsterCoin)};
    std::vector<Ref<Node>> copies;
    for (const auto& [type, amount] : amounts) {
        // Zero and negative amounts get no notice and leave no gap. If no amount is above 0, the
        // returned list is empty.
        if (amount <= 0) {
            continue;
        }
        Node& copy = InstantiateNotification(position, type, amount, startSize, parent);
        if (!copies.empty()) {
            // Each notice is placed from the last one made, not from its index. At size 1, with 2
            // smashes, 1 racquet and 50 coins, the smashes stay at the given position, the racquet
            // goes 1.2 above and the coins 2.4 above; at size 0.5 the steps are 0.6. The offset is
            // local, so a scaled or turned parent scales or turns the stack too.
            copy.SetLocalPosition(copies.back()->LocalPosition() + Vec3(0, startSize * kStackSpacing, 0));
        }
        copies.emplace_back(copy);
    }
    return copies;
}

} // namespace hk

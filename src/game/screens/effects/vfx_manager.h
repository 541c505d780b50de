#pragma once

#include "engine/content/template.h"
#include "game/screens/effects/vfx_notification_iap.h"

#include <string>
#include <vector>

namespace hk {

class Canvas;

/// A scene's registry of effects. Every burst, trail and pop-up is a fresh copy of one of its templates, which removes
/// itself once it has played; a looping one does so after it is stopped. The registry keeps no list of the copies.
class VFXManager : public Component {
public:
    Template Portal_Bubble_Pop, Portal_BrokenShield;
    Template Player_Start_ParachuteOpen, Player_Start_LaunchRing, Player_Trails_Droplets, Player_Trails_Rainbow,
        Player_Trails_RainbowDive, Player_SpeedLines_Dive, Player_SpeedLines_Freefall, Player_Trails_Smoke_Black,
        Player_Trails_Smoke_Clouds, Player_Hit_SpiderBug, Player_Hit_Joystick, Player_Hit_Jetpack, Player_Hit_Wingsuit,
        Player_Hit_Ground, Player_SmashGround, Player_SmashDust, Player_CrashOnPortal, Player_CrashOnFloor,
        Player_BreakPortal, Player_SmashIndicator, Player_Hit_RainbowMonster;
    Template Monster_Basic_Splatter, Monster_Special_GreenMoney_Splatter, Monster_Special_Bomb_Explosion,
        Monster_Special_Rainbow_Explosion, Monster_Special_Rainbow_FireworkExplosion,
        Monster_SharpTeeth_Normal_BitePlayer, Monster_SharpTeeth_Silver_BitePlayer, Monster_SharpTeeth_King_BitePlayer,
        Monster_Sick_Sneeze, Monster_Sick_SpikeHit, Monster_CrashOnPortal, Monster_Boss_Shockwave,
        Monster_Boss_FinalExplosion;
    Template Swing_Drone_Crash, Swing_Drone_Hit, Swing_Release_SwingBug;
    Template Jetpack_BulletExplosion, Jetpack_EnemyExplosion, Jetpack_ExplodeOnAir, Jetpack_ExplodeOnGround;
    Template Spaceship_Battery, Spaceship_BatteryCollect, Spaceship_Explode, Spaceship_GlassBreak, Spaceship_Laser;
    Template WingSuit_CrossRing, Wingsuit_LoseSuit;
    Template Coin_Gold, Coin_CollectGold, Coin_Monster;
    Template PiggyBank_Launch;
    Template Racquet_Player_Start, Racquet_Player_Loop, Racquet_Player_Death, Racquet_Launch, Racquet_HitBoss,
        Racquet_Revive;
    Template Streaming_BonusCoins;
    Template Special_Interest, Special_Warning, Special_PartyMode_CameraFlashes, Special_PartyMode_DarkScreen;
    Template Halloween_CandyCollect, Halloween_CandyPurchase;
    Template DayOfTheDead_Petals;
    Template Christmas_CandyCollect, Christmas_CandyPurchase, Christmas_Snow;
    Template Valentines_CandyCollect, Valentines_CandyPurchase, Valentines_Petals;
    Template StPatricks_CollectableCollect, StPatricks_CollectablePurchase, StPatricks_Clovers;
    Template Suricata_Catch, Suricata_Confetti, Suricata_BalloonExplosion, Suricata_GiftExplosion;
    Template UI_Bar_Increase, UI_Level_LevelUp, UI_Button_SelectSkill, UI_Button_Code, UI_Code_Redeemed,
        UI_Button_Equip, UI_Button_Purchase, UI_Button_PremiumPurchase, UI_Button_SelectSigns, UI_Button_ViewSwitch,
        UI_Card_Reveal, UI_Celebration_Confetti, UI_Celebration_GoldCascade, UI_Celebration_MoneyBagCascade,
        UI_Gift_Explosion, UI_Meter_Flash, UI_Suricata_TutorialReveal, UI_Notification_CoinsAndIAP,
        UI_Notification_TextUISpace, UI_Notification_TextMesh;

    /// A copy at a world position, not turned. Under a widget it goes behind the widget's words.
    Node& InstantiateParticle(const Template& particle, Vec3 position, Node* parent = nullptr);
    /// A copy at its parent's origin, turned with it.
    Node& InstantiateAndResetParticle(const Template& particle, Vec3 position, Node* parent, bool resetScale);

    /// The point of the canvas that lies over a point of the world.
    Vec3 WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) const;

    /// Texts that pop up in the world, and on the interface. Each copy carries a `TextMesh`.
    Node& InstantiateScaleTextNotification(Vec3 position, const std::string& text, float delay, float lifetime,
                                           float startSize, Node* parent = nullptr);
    Node& InstantiatePunchOutTextNotification(Vec3 position, const std::string& text, float delay, float lifetime,
                                              float startSize, Node* parent = nullptr);
    Node& InstantiateScaleTextUINotification(Vec3 position, const std::string& text, float delay, float lifetime,
                                             float startSize, Node* parent = nullptr);
    Node& InstantiatePunchOutTextUINotification(Vec3 position, const std::string& text, float delay, float lifetime,
                                                float startSize, Node* parent = nullptr);

    /// A quantity beside the picture of a currency.
    Node& InstantiateNotification(Vec3 position, VFXNotificationIAP::SpriteType spriteType, int quantity,
                                  float startSize, Node* parent = nullptr);
    /// A stack of those, one for each amount above 0.
    std::vector<Ref<Node>> InstantiateMultiNotification(Vec3 position, int monsterCoin, int racquet, int camera,
                                                        int smash, int discount, float startSize,
                                                        Node* parent = nullptr);

    void Describe(Fields& fields) override;
};

} // namespace hk

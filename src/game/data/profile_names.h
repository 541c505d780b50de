#pragma once

#include "engine/core/enum_names.h"

#include <string>
#include <string_view>
#include <vector>

namespace hk {

/// What holding the finger down makes the hero do.
enum class CharacterMechanic { Default, StayInAir, SkySurf };

/// The enums of `DataBase`. Their members' names are stored keys, analytics values and asset names, and their values
/// go to analytics, so neither may change. `EnumName` and `ParseEnum` turn them into names and back.
struct ProfileNames {
    enum class stats { coins, luck, shield, gauge, speed, bounce, NumberofType };
    enum class specials { airplane, bomb, jetPack, money, rainbow, spaceship, spider, wingsuit, NumberofType };
    enum class booster { cameraBoost, raquetBoost, smashBoost, raquetBoostRevive, NumberofType };
    enum class skins { Standard, Dolce, Spidey, Pollo, Pika, Dino, Uni, NumberofType };
    enum class parachutes { Amarillo, Aqua, Rosa, Mexico, Rainbow, War, Rana, Crab, Pug, NumberofType };
    enum class Platforms { LightAircraft, HotAirBalloon, Helicopter, NumberofType };
    /// Coins, and alien coins.
    enum class CoinType { SC, HC };
    enum class handAnimation { pointer, tap, empty, pressAndHold };
    /// `gwen` is the spider.
    enum class encounters { sharpTeeth, silverTeeth, kingTeeth, sick, wingsuit, gwen, jetpack, spaceship };

    // clang-format off
    enum class PackageStore {
        none, pack_1, pack_2, pack_3, pack_4, pack_5, pack_6, pack_7,
        bundle_1, bundle_2, bundle_3, bundle_4, pa_retry, pack_video
    };

    enum class dunekindGift {
        RaquetBooster, SmashBooster, StreamingBooster, SoftCurrencyLow, SoftCurrencyMid, SoftCurremcyHigh,
        Discount, HardCurrency, Empty
    };

    enum class handPostion {
        topLeft, topMiddle, topRight, middleLeft, middleRight, bottomLeft, bottomMiddle, bottomRight, empty
    };

    enum class Enemies {
        None, Purple, Orange, Biter_normal, Biter_silver, Biter_king, Rainbow, Money, Bomb,
        Spider, JetPack, WingSuit, Plane, SpaceShip, Yellow
    };

    enum class Tutorials {
        None, Gauge, SmashPower, FirstUpg_Description, SecondUpg_Description, BounceUpgrade, FirstPlay,
        SelectSpeed, SpeedUpgrade, SecondPlay, SpecialView, SelectMoneySpecial, MoneyUpgrade, SpecialPlay,
        PlayBooster, GiftDunekind, FreeDunekind, PlayRaquetBooster, PlayCameraBooster,
        wingsuit, spider, jetPack, spaceship, airplane,
        AddBoosterRaquet, AddBoosterSmash, AddBoosterCamera, Booster_RaquetBuy, Booster_SmashBuy, Booster_CameraBuy,
        Booster_ActivateRaquet, Booster_ActivateCamera, Booster_ActivateSmash,
        LostGame1, LostGame2, LostGame3, LostGame4,
        Notif_Booster_RaquetReady, Notif_Booster_CameraReady, Notif_Booster_SmashReady, Notif_Special_Upgrade,
        Notif_Dunekind_Collected, Notif_Idle_Generator,
        unlockIdleGenerator, AcelerateIdleGenerator, CompleteIdleGenerator,
        NumberofType, StayInAir, SkySurf
    };
    // clang-format on
};

/// The members before `NumberofType`.
template <class E>
std::vector<E> CountedMembers()
{
    std::vector<E> members = EnumValues<E>();
    members.resize(static_cast<std::size_t>(E::NumberofType));
    return members;
}

/// A parameter that takes a name either as text or as the enum member of that name.
class StoredName : public std::string_view {
public:
    StoredName(const char* name) : std::string_view(name) {}
    StoredName(std::string_view name) : std::string_view(name) {}
    StoredName(const std::string& name) : std::string_view(name) {}
    template <class E>
        requires std::is_enum_v<E>
    StoredName(E member) : std::string_view(EnumName(member))
    {
    }
};

} // namespace hk

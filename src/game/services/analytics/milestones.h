#pragma once

/// Applies `X` to the name of each milestone event. A milestone has no parameters and is sent by a method named "GA_"
/// and its name. The spelling of each is what the analytics services know it by.
// clang-format off
#define HK_MILESTONES(X) \
    X(UA_FirstOpen) \
    X(UA_interstitial_1) X(UA_interstitial_5) X(UA_interstitial_10) X(UA_interstitial_20) X(UA_interstitial_50) \
    X(UA_interstitial_100) \
    X(UA_rewarded_1) X(UA_rewarded_5) X(UA_rewarded_10) X(UA_rewarded_20) X(UA_rewarded_50) X(UA_rewarded_100) \
    X(UA_Boosters_1) X(UA_Boosters_5) X(UA_Boosters_10) X(UA_Boosters_20) X(UA_Boosters_50) X(UA_Boosters_100) \
    X(UA_Hit_Boss) X(UA_Hit_Purple) X(UA_Hit_Orange) X(UA_Hit_Bomb) X(UA_Hit_Rainbow) X(UA_Hit_Moneymonster) \
    X(UA_Hit_Blue) X(UA_Hit_BlueStrong) X(UA_Hit_BlueKing) X(UA_Hit_Yellow) X(UA_Hit_wingsuit) X(UA_Hit_Spider) \
    X(UA_Hit_Ship) X(UA_Hit_JetPack) X(UA_Hit_Plane) \
    X(UA_Upgrade_Speed) X(UA_Upgrade_Bounce) X(UA_Upgrade_Speedometer) X(UA_Upgrade_Money) X(UA_Upgrade_Shield) \
    X(UA_Upgrade_Luck) X(UA_Upgrade_Bomb) X(UA_Upgrade_Rainbow) X(UA_Upgrade_MoneyMonster) X(UA_Upgrade_wingsuit) \
    X(UA_Upgrade_Spider) X(UA_Upgrade_Jetpack) X(UA_Upgrade_Ship) X(UA_Upgrade_Plane) \
    X(UA_Hit_EntryPortal_1) X(UA_Hit_EntryPortal_2) X(UA_Hit_EntryPortal_3) X(UA_Hit_EntryPortal_4) \
    X(UA_Hit_EntryPortal_5) \
    X(UA_PassEntryPortal_1) X(UA_PassEntryPortal_2) X(UA_PassEntryPortal_3) X(UA_PassEntryPortal_4) \
    X(UA_PassEntryPortal_5) \
    X(UA_PassExitPortal_1) X(UA_PassExitPortal_2) X(UA_PassExitPortal_3) X(UA_PassExitPortal_4) \
    X(UA_PassExitPortal_5) \
    X(UA_UpgradeCharacter_1) X(UA_UpgradeCharacter_5) X(UA_UpgradeCharacter_10) X(UA_UpgradeCharacter_20) \
    X(UA_UpgradeCharacter_50) X(UA_UpgradeCharacter_100) \
    X(UA_UpgradeSpecial_1) X(UA_UpgradeSpecial_5) X(UA_UpgradeSpecial_10) X(UA_UpgradeSpecial_20) \
    X(UA_UpgradeSpecial_50) X(UA_UpgradeSpecial_100) \
    X(UA_Skin_1) X(UA_Skin_2) X(UA_Skin_3) X(UA_Skin_4) \
    X(UA_Tutorial_Forced) X(UA_Tutorial_Conditional)
// clang-format on

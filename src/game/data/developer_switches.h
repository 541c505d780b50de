#pragma once

#include <string_view>

/// The stored test switches, which only the developer panel writes.
namespace hk::developer {

struct Switch {
    std::string_view key;
    bool onByDefault = false;

    bool IsOn() const;
    void Set(bool isOn) const;
};

/// Challenge mode, from the next run on, once five have been finished.
constexpr Switch kMultiplayer{"isEnableMultiplayer"};
constexpr Switch kSpaceshipMinigame{"isEnableSpaceshipMinigame"};
constexpr Switch kSecondSpaceshipMechanic{"isEnableSecondSpaceshipMechanic"};
constexpr Switch kRecordSession{"isRecordSessionEnable", true};

/// The rivals in challenge mode, as stored: 0 or less means none.
int NumberBots();
void SetNumberBots(int count);

} // namespace hk::developer

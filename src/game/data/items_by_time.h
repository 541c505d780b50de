#pragma once

#include <cstdint>
#include <string_view>

namespace hk {

/// Named countdowns that go on while the game is closed. Each is a stored start and a stored duration in seconds,
/// measured against the device's clock.
class ItemsByTime {
public:
    static constexpr std::string_view kGiftVideo = "videoDunekind";
    static constexpr std::string_view kStorePack = "storePack";
    static constexpr std::string_view kIdleGenerator = "idleGenerator";
    static constexpr std::string_view kTobbinRescue = "TobbinRescue";

    /// Starts the countdown, or starts it again.
    static void registerTimeForItem(std::string_view itemName, int secondsForItemDuration);
    static bool IsRegistered(std::string_view itemName);

    /// These two change the duration.
    static void increaseTimeForItem(std::string_view itemName, int secondsToAddForItemDuration);
    static void decreaseTimeForItem(std::string_view itemName, int secondsToAddForItemDuration);
    /// These two move the start.
    static void accelerateTimeForItem(std::string_view itemName, int secondsToAccelerateTime);
    static void decelerateTimeForItem(std::string_view itemName, int secondsToDecelerateTime);

    /// Whole seconds since the start: 0 before it, and the largest int for a countdown that was never started.
    static int getTimeForItem(std::string_view itemName);
    /// Negative once the countdown is over.
    static int getRamainingTimeForItem(std::string_view itemName);
    static int getDurationForItem(std::string_view itemName);
    /// Whether the countdown is running: from its first whole second up to and including its last.
    static bool isItemAvailable(std::string_view itemName);

    /// In ticks.
    static std::int64_t getRegistrationTimeForItem(std::string_view itemName);
    static std::int64_t getCompletitionTimeForItem(std::string_view itemName);
};

} // namespace hk

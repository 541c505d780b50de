#pragma once

#include "platform/user_locale.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace hk {

class Desktop;
struct Folders;
struct Settings;

/// The pages that the game links to. Each ships under assets/pages/, unless the settings give it an address.
enum class WebPage { Privacy, Terms, News, Gallery, Raffle, Store };

/// The machine that the game runs on.
class DeviceInfo {
public:
    DeviceInfo(Locale locale, const Folders& folders, const Settings& settings, Desktop& desktop);

    SystemLanguage Language() const { return locale.language; }
    /// Two upper-case letters.
    const std::string& Region() const { return locale.region; }
    /// What stands between the thousands of a number.
    const std::string& GroupSeparator() const { return locale.groupSeparator; }
    /// What stands between the whole of a number and its fraction.
    const std::string& DecimalSeparator() const { return locale.decimalSeparator; }
    /// A whole number as the player reads it, with the group separators ("12,000"), and at least `leastDigits` digits.
    std::string Grouped(std::int64_t value, int leastDigits = 1) const;
    /// Random, made on first use and kept in the data folder.
    const std::string& UniqueId();
    /// A folder for pictures on their way to be shared. Nothing else lives there, since sharing empties it.
    const std::filesystem::path& CacheFolder() const;

    std::string AddressOf(WebPage page) const;
    /// False when the page did not open, for want of a program for it on the desktop, so that the caller can tell
    /// the player.
    [[nodiscard]] bool OpenWebPage(WebPage page);
    [[nodiscard]] bool OpenAddress(const std::string& address);

private:
    Locale locale;
    const Folders& folders;
    const Settings& settings;
    Desktop& desktop;
    std::string uniqueId;
};

} // namespace hk

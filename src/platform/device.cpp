/*
 * Answers questions about the machine from the locale, folders and settings it was given, and
 * sends addresses to the `Desktop`. `OpenWebPage` resolves a page to an address and hands it to
 * `OpenAddress`.
 */
#include "platform/device.h"

#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"

#include <fmt/format.h>

#include <array>

namespace hk {

std::string DeviceInfo::Grouped(std::int64_t value, int leastDigits) const
{
    const int signLength = value < 0 ? 1 : 0;
    // The width counts the sign too, so a negative number gets one more place to keep its digits.
    std::string text = fmt::format("{:0{}}", value, leastDigits + signLength);
    // Works from the right, so an insertion does not shift the places still to come. "-1234" is
    // split at 2 into "-1,234"; "-123" would be split at 1, right after the sign, and is left
    // alone.
    for (auto position = std::ssize(text) - 3; position > signLength; position -= 3) {
        text.insert(position, locale.groupSeparator);
    }
    return text;
}

// Only the locale is copied; the folders, settings and desktop are held by reference and must
// outlive this object.
DeviceInfo::DeviceInfo(Locale locale, const Folders& folders, const Settings& settings, Desktop& desktop)
    : locale(std::move(locale)), folders(folders), settings(settings), desktop(desktop)
{
}

const std::string& DeviceInfo::UniqueId()
{
    // Kept in memory, since `StableId` would return a different id on each call if it could not
    // store one.
    if (uniqueId.empty()) {
        uniqueId = StableId(folders.data / "device-id");
    }
    return uniqueId;
}

const std::filesystem::path& DeviceInfo::CacheFolder() const
{
    return folders.shareCache;
}

std::string DeviceInfo::AddressOf(WebPage page) const
{
    // Indexed by the value of `WebPage`, so the order must match the enum.
    constexpr std::array kNames{"privacy", "terms", "news", "gallery", "raffle", "store"};
    const std::string name = kNames.at(static_cast<std::size_t>(page));
    const std::string& address = settings.pages.at(name);
    return address.empty() ? Desktop::AddressOf(folders.assets / "pages" / (name + ".html")) : address;
}

bool DeviceInfo::OpenWebPage(WebPage page)
{
    return OpenAddress(AddressOf(page));
}

bool DeviceInfo::OpenAddress(const std::string& address)
{
    return desktop.Open(address);
}

} // namespace hk

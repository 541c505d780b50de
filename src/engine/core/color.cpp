/*
 * Turns hex colour text into a Color, two digits per channel.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

namespace hk {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    // Seven characters give 3 passes and leave alpha at 255; nine give 4.
    for (std::size_t index = 0; index < text.size() / 2; ++index) {
        const char* digits = text.data() + 1 + 2 * index;
        // Both digits must be read: `1g` stops after one.
        if (std::from_chars(digits, digits + 2, bytes[index], 16).ptr != digits + 2) {
            return std::nullopt;
        }
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

} // namespace hk

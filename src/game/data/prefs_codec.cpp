/*
 * Packs values that the preference store has no type for into ints and texts, and unpacks them
 * again. A long is split into two ints. A bool array becomes a block of bytes, a header and then
 * packed bits, which goes through ToBase64 to be stored and through FromBase64 when read. Reading
 * checks the block's size, kind and count before it unpacks any bits, and answers damage with a
 * log entry and an empty array. Each setter must stay the exact mirror of its getter, or profiles
 * already stored become unreadable.
 */
#include "game/data/prefs_codec.h"

#include "engine/core/log.h"
#include "platform/platform.h"

#include <fmt/format.h>

namespace hk {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kBoolArrayKind = 2;
constexpr std::size_t kHeaderSize = 5;
/// A longer array is damage, and is not worth its memory.
constexpr std::uint32_t kLongestArray = 1 << 20;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Takes three bytes at a time as a 24-bit group and cuts it into four 6-bit digits. A last group
// of n bytes gives n + 1 digits and is filled up with '=': the single byte 2 becomes "Ag==".
std::string ToBase64(const Bytes& bytes)
{
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < count; ++index) {
            group |= bytes[start + index] << (16 - 8 * index);
        }
        for (std::size_t index = 0; index < 4; ++index) {
            text += index <= count ? kBase64Digits[(group >> (18 - 6 * index)) % 64] : '=';
        }
    }
    return text;
}

/// Nothing for a text that is not Base64.
Bytes FromBase64(std::string_view text)
{
    if (text.size() % 4 != 0) {
        return {};
    }
    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    // The padding is cut off first, so a '=' further inside is not found among the digits and
    // rejects the text.
    for (const char digit : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos) {
            return {};
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast keeps the newest eight bits, and the bits left over wait for the next
            // digit. For "Ag", 12 bits give the byte 2 and leave 4 zero bits, which are dropped.
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

std::vector<bool> Corrupt(std::string_view key)
{
    log::Error("Corrupt preference file for {}", key);
    return {};
}

std::string LowKey(std::string_view key)
{
    return fmt::format("{}_lowBits", key);
}

std::string HighKey(std::string_view key)
{
    return fmt::format("{}_highBits", key);
}

} // namespace

void PrefsCodec::SetLong(std::string_view key, std::int64_t value)
{
    Prefs().SetInt(LowKey(key), static_cast<int>(value));
    Prefs().SetInt(HighKey(key), static_cast<int>(value >> 32));
}

std::int64_t PrefsCodec::GetLong(std::string_view key, std::int64_t defaultValue)
{
    // The low half must be widened as unsigned. 2147483648 is stored as a low half of -2147483648
    // and a high half of 0; widened with its sign, the low half would overwrite the high one with
    // ones.
    const auto low = static_cast<std::uint32_t>(Prefs().GetInt(LowKey(key), static_cast<int>(defaultValue)));
    const std::int64_t high = Prefs().GetInt(HighKey(key), static_cast<int>(defaultValue >> 32));
    return (high << 32) | low;
}

bool PrefsCodec::SetBool(std::string_view name, bool value)
{
    Prefs().SetInt(name, value ? 1 : 0);
    return true;
}

bool PrefsCodec::GetBool(std::string_view name)
{
    return Prefs().GetInt(name) == 1;
}

bool PrefsCodec::SetBoolArray(std::string_view key, const std::vector<bool>& values)
{
    // The bits are rounded up to whole bytes: 9 values take 2 bytes after the header, the ninth in
    // bit 0 of the second.
    Bytes block(kHeaderSize + (values.size() + 7) / 8);
    block[0] = kBoolArrayKind;
    for (std::size_t index = 0; index < 4; ++index) {
        block[1 + index] = static_cast<std::uint8_t>(values.size() >> (8 * index));
    }
    for (std::size_t index = 0; index < values.size(); ++index) {
        block[kHeaderSize + index / 8] |= static_cast<int>(values[index]) << (index % 8);
    }
    Prefs().SetString(key, ToBase64(block));
    return true;
}

std::vector<bool> PrefsCodec::GetBoolArray(std::string_view key)
{
    if (!Prefs().HasKey(key)) {
        return {};
    }
    const Bytes block = FromBase64(Prefs().GetString(key));
    if (block.size() < kHeaderSize) {
        return Corrupt(key);
    }
    if (block[0] != kBoolArrayKind) {
        log::Error("{} is not a boolean array", key);
        return {};
    }
    std::uint32_t count = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        count |= std::uint32_t{block[1 + index]} << (8 * index);
    }
    // The count comes from the stored text, so it is checked before any memory is taken for it.
    if (count > kLongestArray) {
        return Corrupt(key);
    }

    std::vector<bool> values(count);
    // Where the block ends before the count is reached, the remaining values stay false.
    for (std::size_t index = 0; index < count && kHeaderSize + index / 8 < block.size(); ++index) {
        values[index] = ((block[kHeaderSize + index / 8] >> (index % 8)) & 1) != 0;
    }
    return values;
}

// A stored but damaged array comes back empty, not as the default, so callers must not count on
// defaultSize elements.
std::vector<bool> PrefsCodec::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize)
{
    return Prefs().HasKey(key) ? GetBoolArray(key) : std::vector<bool>(defaultSize, defaultValue);
}

} // namespace hk

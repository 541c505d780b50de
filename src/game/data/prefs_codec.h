#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace hk {

/// Keeps longs, bools and bool arrays in a store that knows only ints, floats and texts. The forms are the profile's
/// file format. The store takes every write and retries a failed commit itself, so the setters always answer true.
class PrefsCodec {
public:
    /// As two ints, under the key with "_lowBits" and "_highBits".
    static void SetLong(std::string_view key, std::int64_t value);
    /// A missing half reads as that half of `defaultValue`.
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);

    static bool SetBool(std::string_view name, bool value);
    /// True only for a stored 1.
    static bool GetBool(std::string_view name);

    /// As Base64 of: the byte 2, the count in four bytes, then the bits, all least significant first.
    static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
    /// Empty when the key is missing or damaged.
    static std::vector<bool> GetBoolArray(std::string_view key);
    /// The default array only when the key is missing: a stored one keeps its length.
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);
};

} // namespace hk

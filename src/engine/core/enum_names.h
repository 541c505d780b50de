#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The names of a scoped enum's members, read from the compiler. Members must have values from 0 to 63.
namespace hk {
namespace detail {

constexpr int kEnumRange = 64;

template <auto Value>
consteval std::string_view MemberName()
{
    std::string_view text = __PRETTY_FUNCTION__; // "... [Value = Outer::Member]" or "... [Value = (Outer)7]"
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array<std::string_view, kEnumRange>{MemberName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, kEnumRange>());

} // namespace detail

/// Empty for a value that is not a member.
template <class E>
constexpr std::string_view EnumName(E value)
{
    const int index = static_cast<int>(value);
    return index >= 0 && index < detail::kEnumRange ? detail::kEnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name)
{
    for (int index = 0; index < detail::kEnumRange && !name.empty(); ++index) {
        if (detail::kEnumNames<E>[index] == name) {
            return static_cast<E>(index);
        }
    }
    return std::nullopt;
}

/// Every member, in order of value.
template <class E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (int index = 0; index < detail::kEnumRange; ++index) {
        if (!detail::kEnumNames<E>[index].empty()) {
            values.push_back(static_cast<E>(index));
        }
    }
    return values;
}

} // namespace hk

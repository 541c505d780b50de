#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading numbers and lists from text, without the locale. A number must fill the whole text, but for blanks around it.
namespace hk {

std::optional<int> ParseInt(std::string_view text);
/// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
/// Only the letters a to z change.
std::string ToUpperAscii(std::string_view text);
/// Keeps empty pieces: "a,,b," has four.
std::vector<std::string_view> Split(std::string_view text, char separator);

} // namespace hk

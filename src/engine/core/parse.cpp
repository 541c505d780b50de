/*
 * Turns text into numbers and pieces. Both number parsers share one template, which trims the text
 * and then demands that `std::from_chars` uses up all that is left; any failure comes back as an
 * empty optional. `Trim` and `Split` return views into the caller's text, which must outlive them.
 */
#include "engine/core/parse.h"

#include <charconv>
#include <cmath>

namespace hk {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // `from_chars` accepts a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // is refused, where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12px" stops early and a number too large for `T` sets an error; both give nothing, as does
    // empty text.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    const std::optional<float> value = ParseNumber<float>(text);
    // `from_chars` also reads "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToUpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& letter : upper) {
        // Bytes outside a to z, such as those of a UTF-8 sequence, stay as they are.
        letter = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return upper;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty; so empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

} // namespace hk

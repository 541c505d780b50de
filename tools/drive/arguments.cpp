/*
 * Each reader takes its part off the front of one shared view, so calls must follow the order of
 * the line.
 */
#include "drive/arguments.h"

#include "engine/core/parse.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace hk {

// Only a view is kept, so the characters must outlive this object.
Arguments::Arguments(std::string_view line) : rest(Trim(line)) {}

std::string Arguments::Word(std::string_view what)
{
    const std::string text = std::string(rest);
    const bool quoted = rest.starts_with('"');
    // The end of the line also ends a plain word, but an unclosed quote finds no end and throws.
    // For "a b" 3, end is 4, the word is a b, and 3 stays in rest.
    const std::size_t end = quoted ? rest.find('"', 1) : std::min(rest.find_first_of(" \t"), rest.size());
    if (rest.empty() || end == std::string_view::npos) {
        throw std::runtime_error(fmt::format("expected {}", what));
    }
    rest = Trim(rest.substr(quoted ? end + 1 : end));
    return quoted ? text.substr(1, end - 1) : text.substr(0, end);
}

std::string Arguments::Rest(std::string_view what)
{
    if (rest.empty()) {
        throw std::runtime_error(fmt::format("expected {}", what));
    }
    return std::string(std::exchange(rest, {}));
}

float Arguments::Number(std::string_view what, std::optional<float> fallback)
{
    // The fallback covers a missing word only; a malformed one still throws.
    if (rest.empty() && fallback) {
        return *fallback;
    }
    const std::string word = Word(what);
    const std::optional<float> number = ParseFloat(word);
    if (!number || *number < 0) {
        throw std::runtime_error(fmt::format("expected {}, a number from 0, not \"{}\"", what, word));
    }
    return *number;
}

Vec2 Arguments::Point()
{
    // Braces fix the order of evaluation, so X is read before Y.
    const Vec2 point = rest.empty() ? Vec2(0.5F) : Vec2{Number("X"), Number("Y")};
    if (point.x > 1 || point.y > 1) {
        throw std::runtime_error("X and Y are fractions of the screen, from 0 to 1");
    }
    return point;
}

void Arguments::ExpectEnd() const
{
    if (!rest.empty()) {
        throw std::runtime_error(fmt::format("did not expect \"{}\"", rest));
    }
}

} // namespace hk

#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>

namespace hk {

/// The rest of a script line, taken word by word. Whatever is missing or malformed throws, saying what was expected.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    /// Up to the next blank, or between double quotes.
    std::string Word(std::string_view what);
    /// All that is left, blanks included.
    std::string Rest(std::string_view what);
    /// Zero or more.
    float Number(std::string_view what, std::optional<float> fallback = {});
    /// Two fractions of the screen; its centre when the line ends here.
    Vec2 Point();
    void ExpectEnd() const;

private:
    std::string_view rest;
};

} // namespace hk

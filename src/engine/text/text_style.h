#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <string>

namespace hk {

class Fields;

/// No text is shrunk below this size, in px of the 1080p canvas: one that needs less to fit overflows its box.
constexpr float kSmallestFontSize = 24;

/// How a text is set. Sizes are px of the 1080p canvas. The text may hold <size=..> and <color=..> tags.
struct TextStyle {
    enum class Align : std::uint8_t { Center, Left, Right };
    enum class VerticalAlign : std::uint8_t { Middle, Top, Bottom };

    float fontSize = 48;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// Sets the text smaller until it fits a box that has a size, outline and all, but not below `kSmallestFontSize`.
    bool shrinkToFit = true;
    /// From one baseline to the next, as a fraction of the font size.
    float lineSpacing = 1.2F;
    /// The outline's width as a fraction of the font size; 0 for none.
    float outline = 0.12F;
    Color outlineColor = kInk;
    /// A language tag, for a text that is not in the game's language.
    std::string language;
    /// A name as its owner wrote it: what looks like a tag is a part of it, a break in it is read as a space, what
    /// would turn the direction of its letters or stack a tower of marks on one is left out, and one too long for its
    /// box even at the smallest size is cut short with an ellipsis.
    bool name = false;

    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

/// How a text comes out in a box.
struct TextMetrics {
    Vec2 size{};
    /// What the lettering covers in the box, outline included, from its centre and y up.
    Rect ink;
    /// After shrinking.
    float fontSize = 0;
    int missingGlyphs = 0;
    int lines = 0;
    /// It does not fit its box even so.
    bool overflows = false;
};

/// Needs no display. A zero `box` sets no limit.
TextMetrics MeasureText(const std::string& text, const TextStyle& style, Vec2 box);

/// Chooses the faces by language tag: "de", "ja", "zh-TW".
void SetTextLanguage(const std::string& tag);

} // namespace hk

#pragma once

#include "engine/core/math.h"
#include "engine/text/text_style.h"

#include <memory>
#include <optional>
#include <vector>

namespace hk {

class PictureSource;

/// A text set in its box: shaped, wrapped, shrunk to fit and aligned. It needs no display. Lengths are in px, with
/// the origin at the centre of the box and y up.
///
/// A text wholly in Latin letters is set in Cherry Bomb. One that holds another script is set wholly, its Latin letters
/// and digits too, in the bold Noto face of its language's script, thickened to match, with other faces only for the
/// characters that it lacks.
class TextLayout {
public:
    struct Glyph {
        const PictureSource* face = nullptr;
        const PictureSource* outline = nullptr;
        Vec2 position{};
        float scale = 1;
        /// From a colour tag.
        std::optional<Color> color;
    };

    /// The layout of a text, from a cache of those used lately. A side of `box` that is 0 sets no limit, and the text
    /// is aligned on the origin.
    static std::shared_ptr<const TextLayout> Of(std::string_view text, const TextStyle& style, Vec2 box = {});

    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    /// The style's size, or what the text was shrunk to.
    float FontSize() const { return fontSize; }
    /// The box around the lines, without the outline.
    const Rect& Bounds() const { return bounds; }
    /// What the lettering covers, outline included; empty for a blank text.
    const Rect& InkBounds() const { return ink; }
    int LineCount() const { return lineCount; }
    bool Overflows() const { return overflows; }
    /// The number of characters that no installed face can show.
    int MissingGlyphs() const { return missingGlyphs; }
    const std::vector<Glyph>& Glyphs() const { return glyphs; }

private:
    class Typesetter;

    std::vector<Glyph> glyphs;
    Rect bounds;
    Rect ink;
    float fontSize = 0;
    int lineCount = 0;
    bool overflows = false;
    int missingGlyphs = 0;
};

} // namespace hk

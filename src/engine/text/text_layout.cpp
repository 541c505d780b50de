#include "engine/text/text_layout.h"

#include "engine/text/fonts.h"
#include "engine/text/glyph_picture.h"

#include <unordered_map>

namespace hk {
namespace {

/// Where the baseline lies below the middle of a line, as a fraction of the size: this centres capitals and digits.
constexpr float kBaseline = 0.35F;
/// Thai and Devanagari stack marks above and below their letters.
constexpr float kTallScriptSpacing = 1.12F;
constexpr int kShrinkSteps = 7;
/// Enough to find the narrowest measure that keeps a paragraph's lines to within a px.
constexpr int kBalanceSteps = 10;
/// How far the outline drops into a lip, as a fraction of its width.
constexpr float kLip = 0.6F;
/// Centred, at the start and at the end.
constexpr float kAlignments[] = {0.5F, 0, 1};
constexpr float kTolerance = 0.5F;
constexpr std::size_t kCachedTexts = 256;

float FromPango(int length)
{
    return static_cast<float>(length) / PANGO_SCALE;
}

template <class Item>
std::vector<Item*> ItemsOf(const GSList* list)
{
    std::vector<Item*> items;
    for (; list; list = list->next) {
        items.push_back(static_cast<Item*>(list->data));
    }
    return items;
}

} // namespace

/// Pango shapes and breaks the lines at `kGlyphSize`; they are stacked here, so that a fallback face with other
/// metrics does not move them.
class TextLayout::Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style, Vec2 box)
        : style(style), box(box), markup(text, style.fontSize, style.name),
          layout(NewLayout(markup, style.language.empty() ? TextLanguage() : style.language))
    {
    }

    void Set(TextLayout& result)
    {
        result.fontSize = LargestSizeThatFits();
        result.overflows = !Fits(result.fontSize);
        if (result.overflows && style.wrap) {
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
            Break(result.fontSize);
        }
        if (result.overflows && style.name && box.x > 0) {
            result.overflows = !CutShort(result.fontSize);
        }
        Balance(result.fontSize);
        result.lineCount = static_cast<int>(lines.size());

        const Vec2 toward(kAlignments[static_cast<int>(style.align)],
                          1 - kAlignments[static_cast<int>(style.verticalAlign)]);
        const float rim = Rim(result.fontSize);
        const Vec2 corner = (box - extent - Vec2(2 * rim, 0)) * toward - box / 2.0F + Vec2(rim, 0);
        result.bounds = {corner, corner + extent};
        const float scale = result.fontSize / kGlyphSize;
        std::optional<Rect> ink;
        for (const Line& line : lines) {
            const Vec2 pen(corner.x + (extent.x - line.width) * toward.x, result.bounds.max.y - line.baseline);
            Place(*line.source, pen, result);
            if (line.ink.Size().x > 0) {
                // Pango's y runs down from the baseline.
                const Rect inked{pen + Vec2(line.ink.min.x, -line.ink.max.y) * scale,
                                 pen + Vec2(line.ink.max.x, -line.ink.min.y) * scale};
                ink = ink ? Rect{glm::min(ink->min, inked.min), glm::max(ink->max, inked.max)} : inked;
            }
        }
        if (ink) {
            result.ink = {ink->min - Vec2(rim, rim * (1 + kLip)), ink->max + rim};
        }
    }

private:
    struct Line {
        PangoLayoutLine* source;
        float width;
        /// Below the top of the first line.
        float baseline;
        /// The lettering's own extent at `kGlyphSize`, from the start of the baseline and y down.
        Rect ink;
    };

    /// How far the outline juts out on each side of the lettering.
    float Rim(float size) const { return style.outline * size; }

    float LargestSizeThatFits()
    {
        if (!style.shrinkToFit || Fits(style.fontSize)) {
            return style.fontSize;
        }
        // Never below what a player can read: a text that needs less overflows, and a test says so.
        float small = std::min(style.fontSize, kSmallestFontSize);
        float large = style.fontSize;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (small + large) / 2;
            (Fits(middle) ? small : large) = middle;
        }
        return small;
    }

    float Measure(float size) const { return box.x - 2 * Rim(size); }

    bool Fits(float size)
    {
        Break(size);
        return (box.x <= 0 || extent.x <= Measure(size) + kTolerance) && (box.y <= 0 || extent.y <= box.y + kTolerance);
    }

    void Break(float size) { Break(size, Measure(size)); }

    /// Ends the text with an ellipsis where it leaves its box, on as many lines as the box holds; false if even one
    /// line of it is too tall.
    bool CutShort(float size)
    {
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        // As many as would fit if every line were of the text's own size: a line of a tall script needs more.
        const float spacing = size * style.lineSpacing;
        const int most = box.y > 0 && spacing > 0 ? 1 + static_cast<int>((box.y + kTolerance - size) / spacing) : 1;
        for (int count = style.wrap ? std::min(static_cast<int>(lines.size()), most) : 1; count >= 1; --count) {
            pango_layout_set_height(layout.get(), -count);
            if (Fits(size)) {
                return true;
            }
        }
        return false;
    }

    /// Narrows a wrapped paragraph as far as it keeps its number of lines, so that its last line is not left with a
    /// lone word.
    void Balance(float size)
    {
        const bool isCut = pango_layout_get_ellipsize(layout.get()) != PANGO_ELLIPSIZE_NONE;
        if (!style.wrap || box.x <= 0 || lines.size() < 2 || isCut) {
            return;
        }
        const std::size_t count = lines.size();
        float narrow = 0;
        float wide = extent.x;
        for (int step = 0; step < kBalanceSteps; ++step) {
            const float middle = (narrow + wide) / 2;
            Break(size, middle);
            (lines.size() > count ? narrow : wide) = middle;
        }
        Break(size, wide);
    }

    void Break(float size, float measure)
    {
        const float scale = size / kGlyphSize;
        if ((style.wrap || pango_layout_get_ellipsize(layout.get()) != PANGO_ELLIPSIZE_NONE) && box.x > 0) {
            pango_layout_set_width(layout.get(), pango_units_from_double(std::clamp(measure / scale, 1.0F, 1e6F)));
        }
        lines.clear();
        extent = {};
        for (PangoLayoutLine* line : ItemsOf<PangoLayoutLine>(pango_layout_get_lines_readonly(layout.get()))) {
            float tallest = line->runs ? 0 : 1;
            float spacing = style.lineSpacing;
            for (const PangoGlyphItem* run : ItemsOf<PangoGlyphItem>(line->runs)) {
                tallest = std::max(tallest, markup.SpanAt(run->item->offset).scale);
                const auto script = run->item->analysis.script;
                if (script == PANGO_SCRIPT_THAI || script == PANGO_SCRIPT_DEVANAGARI) {
                    spacing = style.lineSpacing * kTallScriptSpacing;
                }
            }
            PangoRectangle ink;
            PangoRectangle logical;
            pango_layout_line_get_extents(line, &ink, &logical);
            const float height = tallest * size;
            extent.y += lines.empty() ? height : height * spacing;
            const Rect inked{Vec2(FromPango(ink.x), FromPango(ink.y)),
                             Vec2(FromPango(ink.x + ink.width), FromPango(ink.y + ink.height))};
            lines.push_back({line, FromPango(logical.width) * scale, extent.y - height * (0.5F - kBaseline), inked});
            extent.x = std::max(extent.x, lines.back().width);
        }
    }

    void Place(const PangoLayoutLine& line, Vec2 pen, TextLayout& result) const
    {
        const float scale = result.fontSize / kGlyphSize;
        for (const PangoGlyphItem* run : ItemsOf<PangoGlyphItem>(line.runs)) {
            PangoFont* font = run->item->analysis.font;
            const float weight = font ? ExtraWeight(font) : 0;
            for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& info = run->glyphs->glyphs[i];
                const std::size_t offset = run->item->offset + run->glyphs->log_clusters[i];
                const Markup::Span& span = markup.SpanAt(offset);
                Glyph glyph{.position =
                                pen +
                                Vec2(FromPango(info.geometry.x_offset), -FromPango(info.geometry.y_offset)) * scale,
                            .scale = scale,
                            .color = span.color};
                pen.x += FromPango(info.geometry.width) * scale;

                if (info.glyph == PANGO_GLYPH_EMPTY) {
                    continue;
                }
                if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                    ++result.missingGlyphs;
                    continue;
                }
                glyph.face = GlyphPicture::Get(font, info.glyph, weight * span.scale, 0);
                if (glyph.face && style.outline > 0) {
                    glyph.outline = GlyphPicture::Get(font, info.glyph, style.outline * span.scale,
                                                      style.outline * kLip * span.scale);
                }
                if (glyph.face) {
                    result.glyphs.push_back(glyph);
                }
            }
        }
    }

    const TextStyle& style;
    Vec2 box;
    Markup markup;
    LayoutHandle layout;
    std::vector<Line> lines;
    Vec2 extent{};
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
{
    if (style.fontSize > 0) {
        Typesetter(text, style, glm::max(box, 0.0F)).Set(*this);
    }
}

std::shared_ptr<const TextLayout> TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box)
{
    struct Cached {
        TextStyle style;
        Vec2 box;
        std::string language;
        std::shared_ptr<const TextLayout> layout;
    };
    // When the recent ones are full they become the older ones, and what has not been asked for since is forgotten.
    static std::unordered_multimap<std::string, Cached> recent;
    static std::unordered_multimap<std::string, Cached> older;

    const std::string key(text);
    const auto find = [&](const auto& cache) -> std::shared_ptr<const TextLayout> {
        for (auto [entry, end] = cache.equal_range(key); entry != end; ++entry) {
            const Cached& cached = entry->second;
            if (cached.style == style && cached.box == box && cached.language == TextLanguage()) {
                return cached.layout;
            }
        }
        return nullptr;
    };
    if (auto layout = find(recent)) {
        return layout;
    }
    auto layout = find(older);
    if (!layout) {
        layout = std::make_shared<TextLayout>(text, style, box);
    }
    if (recent.size() >= kCachedTexts) {
        older = std::exchange(recent, {});
    }
    recent.emplace(key, Cached{style, box, TextLanguage(), layout});
    return layout;
}

} // namespace hk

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
constexpr float kMostShrunk = 0.25F;
constexpr int kShrinkSteps = 7;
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
        : style(style), box(box), markup(text, style.fontSize),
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
        result.lineCount = static_cast<int>(lines.size());

        const Vec2 toward(kAlignments[static_cast<int>(style.align)],
                          1 - kAlignments[static_cast<int>(style.verticalAlign)]);
        const Vec2 corner = (box - extent) * toward - box / 2.0F;
        result.bounds = {corner, corner + extent};
        for (const Line& line : lines) {
            const Vec2 pen(corner.x + (extent.x - line.width) * toward.x, result.bounds.max.y - line.baseline);
            Place(*line.source, pen, result);
        }
    }

private:
    struct Line {
        PangoLayoutLine* source;
        float width;
        /// Below the top of the first line.
        float baseline;
    };

    float LargestSizeThatFits()
    {
        if (!style.shrinkToFit || Fits(style.fontSize)) {
            return style.fontSize;
        }
        float small = style.fontSize * kMostShrunk;
        float large = style.fontSize;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (small + large) / 2;
            (Fits(middle) ? small : large) = middle;
        }
        return small;
    }

    bool Fits(float size)
    {
        Break(size);
        return (box.x <= 0 || extent.x <= box.x + kTolerance) && (box.y <= 0 || extent.y <= box.y + kTolerance);
    }

    void Break(float size)
    {
        const float scale = size / kGlyphSize;
        if (style.wrap && box.x > 0) {
            pango_layout_set_width(layout.get(), pango_units_from_double(std::min(box.x / scale, 1e6F)));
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
            PangoRectangle logical;
            pango_layout_line_get_extents(line, nullptr, &logical);
            const float height = tallest * size;
            extent.y += lines.empty() ? height : height * spacing;
            lines.push_back({line, FromPango(logical.width) * scale, extent.y - height * (0.5F - kBaseline)});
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

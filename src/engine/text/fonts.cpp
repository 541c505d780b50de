#include "engine/text/fonts.h"

#include "engine/text/glyph_picture.h"
#include "engine/text/text_style.h"

#include <pango/pangocairo.h>

namespace hk {
namespace {

constexpr const char* kDisplayFace = "Cherry Bomb";
constexpr const char* kScriptFaces = "Noto Sans,Noto Sans Thai,Noto Sans Devanagari,Noto Sans CJK ";

/// Dense characters clog if they are thickened as much as an alphabet.
constexpr float kAlphabetWeight = 0.016F;
constexpr float kIdeographWeight = 0.008F;

std::string gameLanguage = "en";

const char* RegionOf(std::string_view language)
{
    constexpr std::pair<std::string_view, const char*> kRegions[] = {
        {"ja", "JP"}, {"ko", "KR"}, {"zh-TW", "TC"}, {"zh-Hant", "TC"}};
    for (const auto& [prefix, region] : kRegions) {
        if (language.starts_with(prefix)) {
            return region;
        }
    }
    return "SC";
}

/// The faces for a text in another script than the Latin one: first the face of its language's script, which has
/// Latin letters and digits of its own or pairs with the first of the rest for them, then the rest for what it lacks.
std::string ScriptFaces(std::string_view language)
{
    const std::string region = RegionOf(language);
    const std::string all = kScriptFaces + region;
    for (const std::string_view prefix : {"ja", "ko", "zh"}) {
        if (language.starts_with(prefix)) {
            return "Noto Sans CJK " + region + "," + all;
        }
    }
    constexpr std::pair<std::string_view, const char*> kOwnFaces[] = {{"th", "Noto Sans Thai,"},
                                                                      {"hi", "Noto Sans Devanagari,"}};
    for (const auto& [prefix, face] : kOwnFaces) {
        if (language.starts_with(prefix)) {
            return face + all;
        }
    }
    return all;
}

/// Whether a text holds letters of a script other than the Latin one. Digits, punctuation and signs belong to none.
bool HoldsAnotherScript(std::string_view text)
{
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
        if (script != G_UNICODE_SCRIPT_LATIN && script != G_UNICODE_SCRIPT_COMMON &&
            script != G_UNICODE_SCRIPT_INHERITED) {
            return true;
        }
    }
    return false;
}

/// Katakana spell out one word, mostly a borrowed one, and Hangul syllables build one word between spaces: a line
/// breaks only around them, as readers of those scripts expect.
bool KeepsItsWordWhole(gunichar character)
{
    constexpr gunichar kKatakana = 0x30a0;
    constexpr gunichar kKatakanaEnd = 0x3100;
    constexpr gunichar kHangul = 0xac00;
    constexpr gunichar kHangulEnd = 0xd7b0;
    return (character >= kKatakana && character < kKatakanaEnd) || (character >= kHangul && character < kHangulEnd);
}

/// The display face has kana too, but no kanji to go with them.
bool IsLatin(gunichar character)
{
    constexpr gunichar kGreek = 0x370;
    constexpr gunichar kLatinAdditional = 0x1e00;
    constexpr gunichar kArrows = 0x2190;
    return character < kGreek || (character >= kLatinAdditional && character < kArrows);
}

PangoContext* NewContext()
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kDisplayFace);
    pango_font_description_set_absolute_size(font, kGlyphSize * PANGO_SCALE);
    pango_context_set_font_description(context, font);
    pango_font_description_free(font);
    return context;
}

void Apply(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end)
{
    attribute->start_index = start;
    attribute->end_index = end;
    pango_attr_list_change(list, attribute);
}

} // namespace

void SetTextLanguage(const std::string& tag)
{
    gameLanguage = tag;
}

const std::string& TextLanguage()
{
    return gameLanguage;
}

LayoutHandle NewLayout(const Markup& markup, const std::string& language)
{
    static PangoContext* const context = NewContext();
    const std::string& text = markup.text;
    const std::string scriptFaces = ScriptFaces(language);
    // A text is set in one hand: a name or a number in a Japanese line is drawn in the Japanese face, not in the
    // display face beside it. Only a text wholly in Latin letters takes the display face.
    const bool isInAnotherScript = HoldsAnotherScript(text);

    PangoAttrList* attributes = pango_attr_list_new();
    Apply(attributes, pango_attr_insert_hyphens_new(FALSE), 0, text.size());
    Apply(attributes, pango_attr_language_new(pango_language_from_string("en")), 0, text.size());
    for (std::size_t at = 0, next = 0; at < text.size(); at = next) {
        next = g_utf8_next_char(&text[at]) - text.data();
        if (isInAnotherScript || !IsLatin(g_utf8_get_char(&text[at]))) {
            Apply(attributes, pango_attr_family_new(scriptFaces.c_str()), at, next);
            Apply(attributes, pango_attr_weight_new(PANGO_WEIGHT_BOLD), at, next);
            Apply(attributes, pango_attr_language_new(pango_language_from_string(language.c_str())), at, next);
        }
        if (const float scale = markup.SpanAt(at).scale; scale != 1) {
            Apply(attributes, pango_attr_scale_new(scale), at, next);
        }
    }
    for (std::size_t at = 0, next = 0; at < text.size(); at = next) {
        next = g_utf8_next_char(&text[at]) - text.data();
        if (!KeepsItsWordWhole(g_utf8_get_char(&text[at]))) {
            continue;
        }
        while (next < text.size() && KeepsItsWordWhole(g_utf8_get_char(&text[next]))) {
            next = g_utf8_next_char(&text[next]) - text.data();
        }
        Apply(attributes, pango_attr_allow_breaks_new(FALSE), at, next);
    }

    LayoutHandle layout(pango_layout_new(context), &g_object_unref);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    return layout;
}

float ExtraWeight(PangoFont* font)
{
    const std::string_view family = pango_font_family_get_name(pango_font_face_get_family(pango_font_get_face(font)));
    if (family == kDisplayFace) {
        return 0;
    }
    return family.find("CJK") == family.npos ? kAlphabetWeight : kIdeographWeight;
}

} // namespace hk

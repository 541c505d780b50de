#include "engine/text/markup.h"

#include <pango/pango.h>

#include <charconv>

namespace hk {
namespace {

constexpr float kLeastScale = 0.05F;
constexpr float kGreatestScale = 20;

std::string_view Unquoted(std::string_view value)
{
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '\'' || value[0] == '"');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseScale(std::string_view value, float size)
{
    float number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc() || !(number > 0)) {
        return std::nullopt;
    }
    return std::clamp(number / (value.ends_with('%') ? 100 : size), kLeastScale, kGreatestScale);
}

std::optional<Color> ParseColor(std::string_view value)
{
    PangoColor color;
    guint16 alpha = 0;
    if (!pango_color_parse_with_alpha(&color, &alpha, std::string(value).c_str())) {
        return std::nullopt;
    }
    constexpr float kFull = 0xffff;
    return Color{color.red / kFull, color.green / kFull, color.blue / kFull, alpha / kFull};
}

/// The tags that are open at some point of a text.
struct OpenTags {
    std::vector<float> scales{1};
    std::vector<std::optional<Color>> colors{std::nullopt};

    /// False when `tag` is not one of ours.
    bool Apply(std::string_view tag, float size)
    {
        const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
        if (tag == "/size") {
            scales.resize(std::max<std::size_t>(1, scales.size() - 1));
        } else if (tag == "/color") {
            colors.resize(std::max<std::size_t>(1, colors.size() - 1));
        } else if (const auto scale = tag.starts_with("size=") ? ParseScale(value, size) : std::nullopt) {
            scales.push_back(*scale);
        } else if (const auto color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt) {
            colors.push_back(color);
        } else {
            return false;
        }
        return true;
    }
};

/// The embeddings, overrides and isolates, with the marks that end them.
bool TurnsTheDirection(gunichar character)
{
    return (character >= 0x202a && character <= 0x202e) || (character >= 0x2066 && character <= 0x2069);
}

/// The writing of a name stacks no more marks on one letter: Thai and Vietnamese two, Hindi (a dot below, a vowel sign
/// and a nasal mark, as in "पकड़ें") and pointed Hebrew three. More would raise a tower of them out of its line.
constexpr int kMostMarksOnALetter = 3;

bool StacksOnALetter(gunichar character)
{
    const GUnicodeType type = g_unichar_type(character);
    return type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_ENCLOSING_MARK;
}

/// What a character of a name is shown as.
std::string_view AsInAName(std::string_view character)
{
    const gunichar code = g_utf8_get_char(character.data());
    if (TurnsTheDirection(code)) {
        return {};
    }
    switch (g_unichar_type(code)) {
    case G_UNICODE_CONTROL:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR:
        return " ";
    default:
        return character;
    }
}

} // namespace

Markup::Markup(std::string_view source, float size, bool name) : spans(1)
{
    const std::unique_ptr<char, decltype(&g_free)> valid(
        g_utf8_make_valid(source.empty() ? "" : source.data(), static_cast<gssize>(source.size())), &g_free);
    source = valid.get();

    if (name) {
        // A run of breaks, as a carriage return and a line feed, is one space.
        bool isBroken = false;
        int marks = 0;
        for (std::size_t at = 0, next = 0; at < source.size(); at = next) {
            next = g_utf8_next_char(&source[at]) - source.data();
            const std::string_view character = source.substr(at, next - at);
            const std::string_view shown = AsInAName(character);
            marks = StacksOnALetter(g_utf8_get_char(character.data())) ? marks + 1 : 0;
            if ((!isBroken || shown != " " || character == " ") && marks <= kMostMarksOnALetter) {
                text += shown;
            }
            isBroken = shown == " " && character != " ";
        }
        return;
    }
    OpenTags open;
    for (std::size_t at = 0; at < source.size(); ++at) {
        const std::size_t end = source[at] == '<' ? source.find('>', at) : source.npos;
        if (end != source.npos && open.Apply(source.substr(at + 1, end - at - 1), size)) {
            spans.push_back({text.size(), open.scales.back(), open.colors.back()});
            at = end;
        } else {
            text += source[at];
        }
    }
}

const Markup::Span& Markup::SpanAt(std::size_t offset) const
{
    return *std::prev(std::ranges::upper_bound(spans, offset, {}, &Span::start));
}

} // namespace hk

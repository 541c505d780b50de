#pragma once

#include "engine/core/color.h"

#include <optional>
#include <string>
#include <vector>

namespace hk {

/// A text with its `<size=40>`, `<size=60%>`, `<color=#ffd02e>` and `<color=yellow>` tags read and taken out.
/// Whatever is not such a tag, or the end of one, is shown as it stands.
struct Markup {
    /// Runs from `start` to the next span's start.
    struct Span {
        std::size_t start = 0;
        /// Of the text's own size.
        float scale = 1;
        std::optional<Color> color;
    };

    /// A `name` is shown as its owner wrote it, what looks like a tag and all, but on one line and with its letters in
    /// their own order: a break of any kind stands as a space, what would turn the direction of the letters after it is
    /// left out, and so are the marks stacked on a letter beyond what any script needs.
    Markup(std::string_view source, float size, bool name = false);

    const Span& SpanAt(std::size_t offset) const;

    /// Always valid UTF-8.
    std::string text;
    std::vector<Span> spans;
};

} // namespace hk

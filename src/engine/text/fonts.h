#pragma once

#include "engine/text/markup.h"

#include <pango/pango.h>

#include <memory>

namespace hk {

using LayoutHandle = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

/// What `SetTextLanguage` was last given.
const std::string& TextLanguage();

/// A Pango layout of a text at `kGlyphSize`, with each character in the face that the language calls for.
LayoutHandle NewLayout(const Markup& markup, const std::string& language);

/// How much a face's letters are thickened to stand beside the display face, as a fraction of the size.
float ExtraWeight(PangoFont* font);

} // namespace hk

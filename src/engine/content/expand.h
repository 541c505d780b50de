#pragma once

#include "engine/content/data.h"

namespace hk {

/// The file of the template named `name`.
std::string TemplateFile(std::string_view name);

/// A node's description with every `from` laid under it and every parameter filled in, so that it stands alone.
Data ExpandNode(const Data& node);

/// A template's expanded description, kept for the engine's life; null when there is no such template.
const Data* FindExpandedTemplate(std::string_view name);

} // namespace hk

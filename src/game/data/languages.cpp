#include "game/data/languages.h"

#include "engine/content/assets.h"

#include <fmt/format.h>

#include <algorithm>

namespace hk {

const Data& Language::Texts() const
{
    return GetAssets().ReadYaml(fmt::format("text/{}.yaml", file));
}

const Language& LanguageFor(SystemLanguage code)
{
    const auto found = std::ranges::find(kLanguages, code, &Language::code);
    return found != kLanguages.end() ? *found : kLanguages.front();
}

} // namespace hk

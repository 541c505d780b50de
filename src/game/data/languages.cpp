#include "game/data/languages.h"

#include "engine/content/assets.h"
#include "engine/core/content_error.h"

#include <fmt/format.h>

#include <algorithm>

namespace hk {
namespace {

/// Every language has a text for each key of English. A file emptied or cut short at the end of a line still reads,
/// and would leave blanks wherever the player looks for words, so it is a broken file like one that does not read.
void CheckWhole(const Data& texts, const Data& english, std::string_view file)
{
    if (!texts.IsMap() || texts.AsMap().empty()) {
        throw ContentError(fmt::format("{}: holds no texts", file));
    }
    const std::vector<Data>& own = texts.AsMap();
    for (std::size_t index = 0; index < english.AsMap().size(); ++index) {
        const Data& wanted = english.AsMap()[index];
        // The files list their keys in the same order, so the search seldom goes beyond the first look.
        const Data* found =
            index < own.size() && own[index].key.str() == wanted.key.str() ? &own[index] : texts.Find(wanted.key.str());
        if (found == nullptr || !found->IsScalar()) {
            throw ContentError(fmt::format("{}: there is no text \"{}\"", file, wanted.key.str()));
        }
    }
}

} // namespace

const Data& Language::Texts() const
{
    const std::string name = fmt::format("text/{}.yaml", file);
    const Data& texts = GetAssets().ReadYaml(name);
    CheckWhole(texts, code == SystemLanguage::English ? texts : LanguageFor(SystemLanguage::English).Texts(), name);
    return texts;
}

const Language& LanguageFor(SystemLanguage code)
{
    const auto found = std::ranges::find(kLanguages, code, &Language::code);
    return found != kLanguages.end() ? *found : kLanguages.front();
}

} // namespace hk

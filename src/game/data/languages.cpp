#include "game/data/languages.h"

#include "engine/content/assets.h"
#include "engine/core/content_error.h"

#include <fmt/format.h>

#include <algorithm>

namespace hk {
namespace {

/// `texts` has a text for each key of `other`: every language holds each key of English. A file emptied or cut short at
/// the end of a line still reads, and would leave blanks wherever the player looks for words, so it is a broken file
/// like one that does not read.
void CheckWhole(const Data& texts, const Data& other, std::string_view file)
{
    if (!texts.IsMap() || texts.AsMap().empty()) {
        throw ContentError(fmt::format("{}: holds no texts", file));
    }
    const std::vector<Data>& own = texts.AsMap();
    for (std::size_t index = 0; index < other.AsMap().size(); ++index) {
        const Data& wanted = other.AsMap()[index];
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
    if (code != SystemLanguage::English) {
        CheckWhole(texts, LanguageFor(SystemLanguage::English).Texts(), name);
        return texts;
    }
    CheckWhole(texts, texts, name);
    // English is what the others are held to, so it is held to one of them in turn: a text that it lost when its file
    // was cut short, Spanish still has.
    CheckWhole(texts, GetAssets().ReadYaml(fmt::format("text/{}.yaml", LanguageFor(SystemLanguage::Spanish).file)),
               name);
    return texts;
}

const Language& LanguageFor(SystemLanguage code)
{
    const auto found = std::ranges::find(kLanguages, code, &Language::code);
    return found != kLanguages.end() ? *found : kLanguages.front();
}

} // namespace hk

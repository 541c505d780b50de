#pragma once

#include "platform/user_locale.h"

#include <array>
#include <string_view>

namespace hk {

struct Data;

/// One of the languages that the game is written in.
struct Language {
    SystemLanguage code;
    /// Its file under assets/text.
    std::string_view file;
    /// Chooses the typefaces.
    std::string_view tag;

    /// The map from key to text.
    const Data& Texts() const;
};

/// In the order of the language menu, whose index is stored.
inline constexpr auto kLanguages = std::to_array<Language>({
    {SystemLanguage::English, "english", "en"},
    {SystemLanguage::Spanish, "spanish", "es"},
    {SystemLanguage::French, "french", "fr"},
    {SystemLanguage::Portuguese, "portuguese", "pt"},
    {SystemLanguage::Russian, "russian", "ru"},
    {SystemLanguage::ChineseSimplified, "chinese_simplified", "zh-CN"},
    {SystemLanguage::Japanese, "japanese", "ja"},
    {SystemLanguage::German, "german", "de"},
    {SystemLanguage::Italian, "italian", "it"},
    {SystemLanguage::Korean, "korean", "ko"},
    {SystemLanguage::Turkish, "turkish", "tr"},
    {SystemLanguage::Dutch, "dutch", "nl"},
    {SystemLanguage::Swedish, "swedish", "sv"},
    {SystemLanguage::Indonesian, "hindi", "hi"},
    {SystemLanguage::Thai, "thai", "th"},
    {SystemLanguage::Catalan, "malay", "ms"},
    {SystemLanguage::ChineseTraditional, "chinese_traditional", "zh-TW"},
});

/// English for a code that has no texts.
const Language& LanguageFor(SystemLanguage code);

} // namespace hk

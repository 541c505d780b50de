/*
 * Works out the player's language, region and number separators from the locale variables of the
 * environment. `FromEnvironment` asks `LocaleFor` twice, once for messages and once for numbers,
 * and merges the answers. Each lookup hands the first variable that is set to `Named`, which
 * splits the name and matches its parts against two constant tables, the regional one having the
 * last word on separators.
 */
#include "platform/user_locale.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace hk {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";

struct KnownLanguage {
    std::string_view code;
    SystemLanguage language;
    std::string_view groupSeparator;
    std::string_view decimalSeparator;
};

// Hindi and Malay take the codes that carry their texts, so Indonesian and Catalan themselves must be `Other`.
constexpr auto kLanguages = std::to_array<KnownLanguage>({
    {"C", SystemLanguage::English, ",", "."},
    {"POSIX", SystemLanguage::English, ",", "."},
    {"ca", SystemLanguage::Other, ".", ","},
    {"cs", SystemLanguage::Other, kNoBreakSpace, ","},
    {"da", SystemLanguage::Other, ".", ","},
    {"de", SystemLanguage::German, ".", ","},
    {"el", SystemLanguage::Other, ".", ","},
    {"en", SystemLanguage::English, ",", "."},
    {"es", SystemLanguage::Spanish, ".", ","},
    {"fi", SystemLanguage::Other, kNoBreakSpace, ","},
    {"fr", SystemLanguage::French, kNoBreakSpace, ","},
    {"he", SystemLanguage::Hebrew, ",", "."},
    {"hi", SystemLanguage::Indonesian, ",", "."},
    {"hu", SystemLanguage::Other, kNoBreakSpace, ","},
    {"id", SystemLanguage::Other, ".", ","},
    {"it", SystemLanguage::Italian, ".", ","},
    {"ja", SystemLanguage::Japanese, ",", "."},
    {"ko", SystemLanguage::Korean, ",", "."},
    {"ms", SystemLanguage::Catalan, ",", "."},
    {"nb", SystemLanguage::Other, kNoBreakSpace, ","},
    {"nl", SystemLanguage::Dutch, ".", ","},
    {"pl", SystemLanguage::Other, kNoBreakSpace, ","},
    {"pt", SystemLanguage::Portuguese, ".", ","},
    {"ro", SystemLanguage::Other, ".", ","},
    {"ru", SystemLanguage::Russian, kNoBreakSpace, ","},
    {"sv", SystemLanguage::Swedish, kNoBreakSpace, ","},
    {"th", SystemLanguage::Thai, ",", "."},
    {"tr", SystemLanguage::Turkish, ".", ","},
    {"uk", SystemLanguage::Other, kNoBreakSpace, ","},
    {"vi", SystemLanguage::Other, ".", ","},
    {"zh", SystemLanguage::Chinese, ",", "."},
});

struct RegionalMarks {
    std::string_view name;
    std::string_view groupSeparator;
    std::string_view decimalSeparator;
};

/// Regions that write numbers differently from the rest of their language.
constexpr auto kRegionalSeparators = std::to_array<RegionalMarks>({
    {"de_CH", "\u2019", "."},
    {"it_CH", "\u2019", "."},
    {"es_MX", ",", "."},
    {"es_US", ",", "."},
    {"pt_PT", kNoBreakSpace, ","},
});

// Picks the script by region, as the language code alone does not tell it: "zh_TW" is traditional,
// "zh_SG" simplified, and a bare "zh" stays plain `Chinese`.
SystemLanguage ChineseScriptOf(std::string_view region)
{
    if (region == "CN" || region == "SG") {
        return SystemLanguage::ChineseSimplified;
    }
    if (region == "TW" || region == "HK" || region == "MO") {
        return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}

// Follows the POSIX precedence: `LC_ALL` overrides the category, which overrides `LANG`. A
// variable that is set but empty counts as unset, so the search goes on to the next.
Locale LocaleFor(const char* category)
{
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return Locale::Named(value);
        }
    }
    return {};
}

} // namespace

Locale Locale::Named(std::string_view name)
{
    // Drops the encoding and modifier, so "de_CH.UTF-8" becomes "de_CH", the form that the
    // regional table is matched against.
    name = name.substr(0, name.find_first_of(".@"));
    const std::string_view code = name.substr(0, name.find('_'));
    // Starts after the underscore. Without the `min`, a bare "de" would ask for position 3 of 2
    // characters, and `substr` would throw.
    const std::string_view region = name.substr(std::min(code.size() + 1, name.size()));

    // A code that is not in the table keeps `Other` and the separators that a `Locale` starts
    // with.
    Locale locale{.language = SystemLanguage::Other};
    const auto isLetter = [](char letter) {
        return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    };
    if (region.size() == 2 && std::ranges::all_of(region, isLetter)) {
        locale.region = region;
    }
    for (const KnownLanguage& known : kLanguages) {
        if (known.code == code) {
            locale.language = known.language == SystemLanguage::Chinese ? ChineseScriptOf(region) : known.language;
            locale.groupSeparator = known.groupSeparator;
            locale.decimalSeparator = known.decimalSeparator;
        }
    }
    // Must follow the language loop, whose separators it overrides: "de_CH" first gets those of
    // "de", then its own.
    for (const RegionalMarks& regional : kRegionalSeparators) {
        if (regional.name == name) {
            locale.groupSeparator = regional.groupSeparator;
            locale.decimalSeparator = regional.decimalSeparator;
        }
    }
    return locale;
}

// Language and region come from the messages category and only the separators from the numeric
// one, so English texts can go with German numbers. When `LC_ALL` is set, it decides both.
Locale Locale::FromEnvironment()
{
    Locale locale = LocaleFor("LC_MESSAGES");
    const Locale numbers = LocaleFor("LC_NUMERIC");
    locale.groupSeparator = numbers.groupSeparator;
    locale.decimalSeparator = numbers.decimalSeparator;
    return locale;
}

} // namespace hk

#pragma once

#include <string>
#include <string_view>

namespace hk {

/// The language codes that the game tells apart. There is none for Hindi or Malay: `Indonesian` carries the Hindi
/// texts and `Catalan` the Malay ones.
enum class SystemLanguage {
    Other,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Hebrew,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
};

/// What the game reads from the user's locale.
struct Locale {
    SystemLanguage language = SystemLanguage::English;
    std::string region = "US";
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";

    /// From a name such as "pt_BR.UTF-8". The locale need not be installed.
    static Locale Named(std::string_view name);
    static Locale FromEnvironment();
};

} // namespace hk

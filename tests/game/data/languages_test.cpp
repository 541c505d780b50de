/*
 * Holds the language tables against each other and follows the choice of language from the device
 * or the player to the text on screen. English, the first entry of kLanguages, is the reference
 * for keys, their order and their placeholders. The choice is read when a DataBase updates its
 * language, so ShownLanguage makes a new one after each change. The damage cases replace a shipped
 * asset, select that language and expect an error that names the file.
 */
#include "engine/content/assets.h"
#include "engine/core/content_error.h"
#include "engine/text/text_style.h"
#include "game/data/data_fixture.h"
#include "game/data/languages.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>

namespace hk {
namespace {

struct LanguagesTest : DataFixture {
    // Each table stores its language's own name under this key, so the returned text tells which
    // table was loaded.
    static std::string ShownLanguage()
    {
        auto& dataBase = Make<DataBase>();
        dataBase.updateLang();
        return dataBase.getInGameText("Te_LanguajeName");
    }
};

std::string Placeholders(const std::string& text)
{
    // The first alternative captures a brace group, also one that is never closed, or a stray
    // closing brace; the second matches plain text and captures nothing. Replacing each match by
    // "$1" keeps the braces alone: "My record was {0} yards." becomes "{0}".
    static const std::regex kPlainText(R"((\{[^}]*\}?|\})|[^{}]+)");
    return std::regex_replace(text, kPlainText, "$1");
}

TEST_F(LanguagesTest, EveryTableHasEveryKeyWithItsPlaceholders)
{
    const std::vector<Data>& english = kLanguages.front().Texts().AsMap();
    // A fixed count notices a key lost from every table at once, which comparing the tables with
    // each other could not.
    ASSERT_EQ(english.size(), 266U);
    for (const Language& language : kLanguages) {
        const std::vector<Data>& texts = language.Texts().AsMap();
        // This has to stop the test, because the loop below uses the same index in both tables.
        ASSERT_EQ(texts.size(), english.size()) << language.file;
        for (std::size_t index = 0; index < texts.size(); ++index) {
            SCOPED_TRACE(fmt::format("{}:{}", texts[index].file, texts[index].line));
            EXPECT_EQ(texts[index].key, english[index].key);
            EXPECT_NE(texts[index].AsString(), "");
            EXPECT_EQ(Placeholders(texts[index].AsString()), Placeholders(english[index].AsString()));
        }
    }
}

TEST_F(LanguagesTest, NoTextLacksAGlyph)
{
    for (const Language& language : kLanguages) {
        // The language is set before its texts are measured, so that each table is measured under
        // its own tag.
        SetTextLanguage(std::string(language.tag));
        for (const Data& text : language.Texts().AsMap()) {
            EXPECT_EQ(MeasureText(text.AsString(), {}, {1920, 1080}).missingGlyphs, 0) << text.file << ':' << text.line;
        }
    }
}

TEST_F(LanguagesTest, FollowsTheDeviceUntilThePlayerPicks)
{
    // A device language without a table falls back to English. Chinese needs its region: "zh"
    // alone gives English, while "zh_TW" gives the traditional table.
    const std::pair<std::string, std::string_view> devices[] = {
        {"pl_PL", "English"}, {"id_ID", "English"}, {"ca_ES", "English"},  {"zh", "English"},
        {"hi_IN", "हिन्दी"},   {"ms_MY", "Melayu"},  {"zh_TW", "繁體中文"}, {"de_DE", "Deutsch"}};
    for (const auto& [locale, name] : devices) {
        Restart(locale);
        EXPECT_EQ(ShownLanguage(), name) << locale;
    }

    // The device is still German here, so the first rows show a pick overruling it. The rows run
    // in order: -1 picks nothing and leaves Deutsch, which the row before has chosen.
    const std::pair<int, std::string_view> picks[] = {{0, "English"}, {1, "Español"}, {11, "Nederlands"},
                                                      {13, "हिन्दी"},  {15, "Melayu"}, {17, "Deutsch"},
                                                      {-1, "Deutsch"}};
    for (const auto& [entry, name] : picks) {
        DataBase::SelectLanguage(entry);
        EXPECT_EQ(ShownLanguage(), name) << entry;
    }
}

TEST_F(LanguagesTest, TheEnglishTextsThatTheGameIsKnownByStandAsWritten)
{
    auto& dataBase = Make<DataBase>();
    // Written out here and not read from the table, so that a changed wording fails.
    const std::pair<const char*, const char*> texts[] = {
        {"IG_TE_MetersYards", "yd"},
        {"IG_TE_Launch1", "HEEELP!"},
        {"IG_TE_Launch3", "AMAAAZING!"},
        {"IG_TE_NotAvailable", "Prize not obtained."},
        {"TE_Units", "mph"},
        {"TE_ShareEndGame2", "My record was {0} yards."},
        {"TE_TapContinue", "Tap to Continue"},
        {"TE_Noconnection", "Something went wrong with your connection."},
        {"TE_TimeEventSingle", "Day"},
        {"BO_NA_Camera", "Live stream"},
        {"BO_NA_Raquet", "Lucky Strike"},
        {"BO_NA_Smash", "Infinite Smash"},
        {"BO_DE_Camera", "Start a Live Stream with Dovrik and double your coins."},
    };
    for (const auto& [key, text] : texts) {
        EXPECT_EQ(dataBase.getInGameText(key), text) << key;
    }
}

TEST_F(LanguagesTest, ALanguageFileThatReadsButLacksTextsIsABrokenFile)
{
    const auto shipped = [this](const std::string& language) {
        std::ifstream file(platform->GetFolders().assets / "text" / (language + ".yaml"));
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // Cuts just after the last line break in the first half, so no line is torn and what remains
    // still reads as a table. For "a\nb\nc\n" the search starts at index 3 and the result is
    // "a\nb\n".
    const auto firstHalf = [](const std::string& text) {
        return text.substr(0, text.rfind('\n', text.size() / 2) + 1);
    };
    const std::string german = shipped("german");
    const std::size_t name = german.find("Te_LanguajeName:");
    struct Damage {
        const char* what;
        int entry;
        std::string text;
    };
    const Damage damaged[] = {
        {"German emptied", 7, ""},
        {"German cut short at the end of a line", 7, firstHalf(german)},
        {"German with one text left blank", 7,
         german.substr(0, name) + "Te_LanguajeName:\n" + german.substr(german.find('\n', name) + 1)},
        // The others are held to English, and English is held to them.
        {"English cut short at the end of a line", 0, firstHalf(shipped("english"))},
    };
    for (const auto& [what, entry, text] : damaged) {
        SCOPED_TRACE(what);
        const std::string file = fmt::format("text/{}.yaml", kLanguages[entry].file);
        ReplaceAsset(file, text);
        // A broken German file must not disturb a player who uses English. The check is skipped
        // when English itself is the broken one.
        if (entry != 0) {
            DataBase::SelectLanguage(0);
            EXPECT_EQ(ShownLanguage(), "English");
        }
        DataBase::SelectLanguage(entry);
        const std::string error = ErrorOf([] { ShownLanguage(); });
        EXPECT_TRUE(error.starts_with(file + ":")) << error;
        // Asking for the same table again must fail again; the first failure leaves no partial
        // table behind for later readers.
        EXPECT_THROW(kLanguages[entry].Texts(), ContentError);
    }
}

TEST_F(LanguagesTest, AnUnknownKeyGivesNoText)
{
    auto& dataBase = Make<DataBase>();
    EXPECT_EQ(dataBase.getInGameText("IG_TE_Total"), "Total");
    // Keys are case-sensitive, and an unknown one gives empty text, not an error.
    EXPECT_EQ(dataBase.getInGameText("ig_te_total"), "");
}

} // namespace
} // namespace hk

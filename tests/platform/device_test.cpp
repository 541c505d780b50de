/*
 * Checks dates counted in ticks, locales derived from their names, the settings file, and the
 * device's pages and id. The date and locale tests compare plain values. The others work on
 * temporary folders: they write settings.yaml first, since it is read while the platform is being
 * built, and then look at the error, the pages opened or the files left behind.
 */
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne)
{
    // A tick is 100 nanoseconds: 719162 days of 86400 seconds, times ten million.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    // 2020 is a leap year: the second leads to 29 February, and the day to 1 March.
    EXPECT_EQ(DateTime(2020, 2, 28, 23, 59, 59).AddSeconds(1).AddDays(1).ToString(), "2020-03-01T00:00:00");
    // From noon on the 10th to midnight at the start of the 19th is 8.5 days, and 8.5 * 86400 =
    // 734400.
    EXPECT_EQ(DateTime(2021, 3, 19).SecondsSince(DateTime(2021, 3, 10, 12)), 734400);
    // Results outside the calendar are held at its first or last second. 1e300 seconds would fit
    // no integer, so the bound has to be applied before any conversion.
    EXPECT_EQ(DateTime::FromTicks(-1).ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime(2021, 1, 1).AddSeconds(1e300).ToString(), "9999-12-31T23:59:59");
}

TEST(DateTime, ParsesOnlyRealDates)
{
    EXPECT_EQ(DateTime::Parse("2021/3/9"), DateTime(2021, 3, 9));
    EXPECT_EQ(DateTime::Parse("2021-03-10T12:30:05"), DateTime(2021, 3, 10, 12, 30, 5));
    // 2021 has no 29 February, an hour needs its minutes, the last hour is 23, and nothing may
    // follow the date.
    for (const char* text : {"", "soon", "2021-03", "2021-02-29", "2021-03-10T12", "2021-03-10T24:00", "2021-3-10x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Locale, NobodyIsShownALanguageTheyDoNotSpeak)
{
    using enum SystemLanguage;
    // Hindi names give Indonesian and Malay ones give Catalan, so real Indonesian and Catalan
    // names have to give Other instead. "fil_PH" begins with the "fi" of Finnish, so the language
    // code must be compared whole.
    const std::map<std::string, SystemLanguage> cases{
        {"hi_IN", Indonesian},     {"ms_MY.UTF-8", Catalan},     {"id_ID", Other},
        {"ca_ES@valencia", Other}, {"zh_CN", ChineseSimplified}, {"zh_HK.UTF-8", ChineseTraditional},
        {"zh", Chinese},           {"pt_BR", Portuguese},        {"C.UTF-8", English},
        {"fil_PH", Other}};
    for (const auto& [name, language] : cases) {
        EXPECT_EQ(Locale::Named(name).language, language) << name;
    }
    EXPECT_EQ(Locale::Named("es_MX.UTF-8").region, "MX");
    // A region is two letters, or it is not known.
    for (const char* name : {"es_<b", "es_\n\n", "es_M", "es_\xc3\xa9"}) {
        // An unusable region gives way to that of a default Locale. The last name ends in one
        // accented letter of two bytes, so counting bytes alone would let it through.
        EXPECT_EQ(Locale::Named(name).region, Locale().region) << name;
    }
}

TEST(Locale, GroupsAndFractionsAreMarkedAsThere)
{
    struct Marks {
        const char* name;
        std::string_view group, fraction;
    };
    // The region matters as well as the language: 1234.5 is written 1,234.5 in Mexico and 1.234,5
    // in Spain. Some marks take several bytes in UTF-8, so they are strings and not characters.
    for (const Marks& marks : {Marks{"es_MX.UTF-8", ",", "."}, Marks{"es_ES", ".", ","}, Marks{"de_CH", "\u2019", "."},
                               Marks{"fr_FR", "\u00a0", ","}, Marks{"C", ",", "."}, Marks{"fil_PH", ",", "."}}) {
        const Locale locale = Locale::Named(marks.name);
        EXPECT_EQ(locale.groupSeparator, marks.group) << marks.name;
        EXPECT_EQ(locale.decimalSeparator, marks.fraction) << marks.name;
    }
}

TEST(Settings, AMistakeNamesItsFileAndLineAndTouchesNothing)
{
    // Each kind of setting, given what it cannot use: it is told at the start, not met later as a page that never
    // opens, a network that is never up, or a file written outside the services folder.
    const auto mistakes = {"prob_url: x",
                           "probe_url: [a]",
                           "pages: {privcy: x}",
                           "pages: x",
                           "a: b: c",
                           "probe_url: ftp://example.org/",
                           "probe_url: 'https://'",
                           "probe_url: 'http://example.org/up now'",
                           "pages: {privacy: 12}",
                           "pages: {terms: terms.html}",
                           "pages: {terms: 'https:'}",
                           "store_app_prefix: 'details?id='",
                           "database_endpoint: ../profile.db",
                           "database_endpoint: /tmp/database.json",
                           "database_endpoint: ''",
                           R"(player_name: "Ada\nLovelace")",
                           R"(player_name: "Ada\x85")",
                           R"(player_name: "Ada\u2028Lovelace")",
                           R"(player_name: "Ada\u2029")",
                           R"(ad_units: {rewardedlifes: "a\tb"})"};
    for (const char* mistake : mistakes) {
        const TemporaryFolder folder;
        ReplaceFile(folder.Path() / "settings.yaml", std::string("player_name: Ada\n") + mistake);
        try {
            const Platform platform({.dataDir = folder.Path()});
            ADD_FAILURE() << mistake;
        } catch (const SettingsError& error) {
            EXPECT_NE(std::string(error.what()).find("settings.yaml:2: "), std::string::npos) << error.what();
        }
        // The settings must be refused before the platform creates its profile, or a failed start
        // would leave files behind.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "profile.db"));
    }
    // One that is there but cannot be read is the player's file too, not a fault of the game's.
    const TemporaryFolder folder;
    // Opening a folder for reading succeeds on Linux, and the failure comes with the read itself.
    std::filesystem::create_directory(folder.Path() / "settings.yaml");
    try {
        const Platform platform({.dataDir = folder.Path()});
        ADD_FAILURE() << "a folder was read as the settings";
    } catch (const SettingsError& error) {
        EXPECT_NE(std::string(error.what()).find("settings.yaml: Is a directory"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "profile.db"));

    // Where the player's folder for them is a file, there is no such file to mend or remove: the game's own hold.
    ReplaceFile(folder.Path() / "notes", "kept");
    // The path leads through a regular file, so the system answers that it is not a directory
    // rather than that nothing is there. Both have to count as having no settings.
    const Folders through = {.assets = HOLLOWKITE_ASSETS, .config = folder.Path() / "notes" / "hollowkite"};
    EXPECT_NO_THROW(Settings::Load(through));
    EXPECT_EQ(ReadWholeFile(folder.Path() / "notes"), "kept");
}

TEST(Settings, EachKindTakesWhatItCanUse)
{
    const auto good = {"probe_url: http://127.0.0.1:8080/up", "probe_url: HTTPS://example.org",
                       // Taken as the web pages they would be fetched as.
                       "probe_url: example.org/up", "probe_url: 'localhost:8080/up'",
                       "pages: {privacy: 'file:///home/ada/privacy.html', news: 'mailto:news@example.org'}",
                       "pages: {terms: 'https://example.org/my terms'}", "store_app_prefix: 'market://details?id='",
                       "store_app_prefix: 'appstream:'", "store_web_prefix: 'https://store.example:8443/app/'",
                       R"(share_link: "Fly with me!\n\thttps://hollowkite.example/")", "database_endpoint: mine.json",
                       "share_link: 42", "store_id: -1", "player_name: \"\u200f\u05d3\u05e0\u05d9 \u200eAda\""};
    // Loading without an error is the whole check. Among the cases are a scheme in capitals, a
    // host with a port that could pass for a scheme, numbers taken as text, and the marks of
    // writing direction that a Hebrew name may carry, which are not control characters.
    for (const char* setting : good) {
        const TemporaryFolder folder;
        ReplaceFile(folder.Path() / "settings.yaml", setting);
        EXPECT_NO_THROW(Settings::Load({.assets = HOLLOWKITE_ASSETS, .config = folder.Path()})) << setting;
    }
}

TEST(Device, EveryPageShipsUnlessTheSettingsReplaceIt)
{
    const TemporaryFolder folder;
    // Has to be in place before the platform is built on this folder.
    ReplaceFile(folder.Path() / "settings.yaml", "pages: {privacy: 'https://example.org/p'}");
    Platform platform({.dataDir = folder.Path()});

    // Device() takes no platform, so it relies on the one that is alive in this scope.
    EXPECT_TRUE(Device().OpenWebPage(WebPage::Privacy));
    EXPECT_EQ(platform.GetDesktop().Opened(), std::vector<std::string>{"https://example.org/p"});
    // Privacy is left out because the settings above replace its address. The others are looked up
    // by file name among the pages of the assets.
    for (const WebPage page : {WebPage::Terms, WebPage::News, WebPage::Gallery, WebPage::Raffle, WebPage::Store}) {
        const std::filesystem::path address = Device().AddressOf(page);
        EXPECT_TRUE(std::filesystem::exists(platform.GetFolders().assets / "pages" / address.filename())) << address;
    }
}

TEST(Device, TheIdBelongsToTheDataFolder)
{
    // The platform ends with each call, so an id that comes back the same was kept in the folder
    // and not in memory.
    const auto idIn = [](const TemporaryFolder& folder) {
        const Platform platform({.dataDir = folder.Path()});
        return Device().UniqueId();
    };
    const TemporaryFolder one;
    const std::string first = idIn(one);
    EXPECT_EQ(idIn(one), first);
    // The temporary folder lives until the end of the full expression, which is long enough for
    // the call.
    EXPECT_NE(idIn(TemporaryFolder()), first);
}

} // namespace
} // namespace hk

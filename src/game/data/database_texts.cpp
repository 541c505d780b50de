/*
 * Chooses the game's language and looks up its texts. updateLang turns the player's choice, or
 * failing that the device's language, into a text table that getInGameText then reads.
 * SelectLanguage only stores the choice, so updateLang has to run after it for the texts to
 * change.
 */
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/text/text_style.h"
#include "game/data/database.h"
#include "game/data/languages.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

namespace hk {

HK_COMPONENT(DataBase);

namespace {
constexpr std::string_view kHasPicked = "DefaultLanguage";
constexpr std::string_view kPickedEntry = "SelectedLanguage";
} // namespace

// With no table set or an unknown key the result is an empty string, so a caller cannot tell a
// missing text from an empty one.
std::string DataBase::getInGameText(std::string_view dataKey) const
{
    const Data* text = inGameTextBase != nullptr ? inGameTextBase->Find(dataKey) : nullptr;
    return text != nullptr ? text->AsString() : std::string();
}

SystemLanguage DataBase::ReturnLanguage()
{
    if (Prefs().GetInt(kHasPicked) != 0) {
        const int entry = Prefs().GetInt(kPickedEntry);
        log::Note("No tiene default valor: {}", entry);
        // The entry is a position in kLanguages, so reordering that list changes what a stored
        // choice means. A position outside it falls through to the device's language.
        if (entry >= 0 && entry < std::ssize(kLanguages)) {
            return kLanguages[entry].code;
        }
    }
    log::Note("idioma del sistema");
    return Device().Language();
}

void DataBase::SelectLanguage(int menuEntry)
{
    Prefs().SetInt(kHasPicked, 1);
    Prefs().SetInt(kPickedEntry, menuEntry);
}

void DataBase::updateLang()
{
    osLang = ReturnLanguage();
    const Language& language = LanguageFor(osLang);
    // Keeps only the address of the table, so the Language has to outlive its use here.
    inGameTextBase = &language.Texts();
    SetTextLanguage(std::string(language.tag));
    // The games service names its achievements and boards in the language of the game, as the player's platform
    // would be told it.
    Services().games.SetLanguage(std::string(language.tag));
}

} // namespace hk

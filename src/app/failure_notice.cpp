/*
 * Turns a failure into the one text that the player reads as the game ends. A thrown error is
 * sorted by its type into a Failure, NoticeOf gives that kind its English sentences and the keys
 * of their translations, and Words looks the keys up in a table that is either whole or empty. A
 * translation goes above the English, and the reason comes last. Words::OfThePlayer has to run
 * while the game still stands, since it asks DataBase for the language; afterwards the Words hold
 * their own copies of the texts.
 */
#include "app/failure_notice.h"

#include "engine/content/data.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/render/window_error.h"
#include "game/data/database.h"
#include "game/data/languages.h"
#include "platform/folders.h"
#include "platform/prefs_store.h"
#include "platform/settings.h"

#include <fmt/format.h>

#include <array>

namespace hk {
namespace {

/// In English, and the keys of the player's texts for it. A failure met before the game can have read his texts has
/// none: the options, the settings and the profile are read first.
struct Notice {
    const char* what;
    const char* remedy;
    // Say takes a null key as having no translation and returns the English, so a notice without
    // keys needs no case of its own.
    const char* whatKey = nullptr;
    const char* remedyKey = nullptr;
};

constexpr const char* kCannotGoOn = "Hollowkite cannot go on";
constexpr const char* kProblemAsItClosed = "Hollowkite met a problem as it closed";
// Filled in by a plain search for the placeholder, not by fmt, so braces in a translation or in an
// error's message do no harm.
constexpr const char* kReason = "Reason: {0}";
constexpr std::string_view kPlaceholder = "{0}";

// A key named here must also stand in kKeys: OfThePlayer copies only those, and a sentence whose
// key is not among them stays English.
Notice NoticeOf(Failure failure)
{
    // Without a default, a compiler that warns of unhandled enumerators can point out a new
    // Failure that has no case. Unforeseen leaves the switch for the notice below it.
    switch (failure) {
    case Failure::Content:
        return {"A file of the game is damaged or missing, so it cannot go on.",
                "Installing the game again should mend it.", "EN_TE_Content", "EN_DE_Content"};
    case Failure::Settings:
        return {"Your settings file cannot be read, so the game cannot start.",
                "Mend what the reason below names, or remove the file\nto play with the game's own settings."};
    case Failure::Options:
        return {"The game was started with options that it cannot use.",
                "Mend the one that the reason below names, or start the game without it.\nhollowkite --help lists "
                "them all."};
    case Failure::Profile:
        return {"Your profile could not be opened, so the game cannot start.",
                "Close any other copy of the game, make sure that the disk has room\nand that the profile's folder "
                "can be written, then start the game again.\nNothing saved before has been lost."};
    case Failure::NoHomeFolder:
        return {"The game cannot tell where to keep your profile, so it cannot start.",
                "Set HOME to your home folder, or start the game with --data-dir\nand a folder of your choice."};
    case Failure::Window:
        return {"The game could not open its window or draw in it.",
                "Make sure that a display is at hand and that its graphics driver\nsupports OpenGL; updating the "
                "driver may help.",
                "EN_TE_Window", "EN_DE_Window"};
    case Failure::DisplayLost:
        return {"The game lost its display, so it cannot go on.", "Start it again once your desktop is back.",
                "EN_TE_DisplayLost", "EN_DE_DisplayLost"};
    case Failure::Saving:
        return {"Your latest progress could not be saved.",
                "What was saved before is kept. Make room on the disk,\nor let the profile's folder be written, "
                "before you play again.",
                "EN_TE_Saving", "EN_DE_Saving"};
    case Failure::SavingProfileGone:
        return {"Your profile was removed while the game ran, and it could not be written again.",
                "Only what its backup holds, if it is left, is kept. Make room on the disk,\nor let the profile's "
                "folder be made and written, before you play again.",
                "EN_TE_SavingProfileGone", "EN_DE_SavingProfileGone"};
    case Failure::SavingFault:
        return {"Saving your progress went wrong.",
                "What was saved before is kept. If it happens again,\nplease report it with the reason below.",
                "EN_TE_SavingFault", "EN_DE_SavingFault"};
    case Failure::Unforeseen:
        break;
    }
    return {"Something went wrong that the game did not expect.",
            "Starting it again may help. If it happens again,\nplease report it with the reason below.",
            "EN_TE_Unforeseen", "EN_DE_Unforeseen"};
}

/// The texts of the ending that every language holds.
constexpr auto kKeys = std::to_array<const char*>({
    "EN_TI_CannotGoOn",
    "EN_TI_ProblemAsItClosed",
    "EN_TE_Reason",
    "EN_TE_Content",
    "EN_DE_Content",
    "EN_TE_Window",
    "EN_DE_Window",
    "EN_TE_DisplayLost",
    "EN_DE_DisplayLost",
    "EN_TE_Saving",
    "EN_DE_Saving",
    "EN_TE_SavingProfileGone",
    "EN_DE_SavingProfileGone",
    "EN_TE_SavingFault",
    "EN_DE_SavingFault",
    "EN_TE_Unforeseen",
    "EN_DE_Unforeseen",
});

} // namespace

// The table is filled with all of kKeys or with none, so that no message comes out half
// translated. For a player whose language is English it stays empty, and Say then answers in
// English.
Words Words::OfThePlayer()
{
    Words words;
    try {
        const Language& language = LanguageFor(DataBase::ReturnLanguage());
        if (language.code == SystemLanguage::English) {
            return words;
        }
        const Data& texts = language.Texts();
        for (const char* key : kKeys) {
            const Data* text = texts.Find(key);
            if (text == nullptr) {
                // Does not leave this function: the handler below logs it and falls back to
                // English.
                throw ContentError(fmt::format("text/{}.yaml: there is no text \"{}\"", language.file, key));
            }
            words.texts.emplace(key, text->AsString());
        }
    } catch (const std::exception& error) {
        log::Warning("The ending is told in English alone: {}", error.what());
        // Drops the texts found before the error too. If the third key is missing, both titles are
        // already in the table and must go.
        words.texts.clear();
    }
    return words;
}

std::string Words::Title(bool left) const
{
    return left ? Say("EN_TI_ProblemAsItClosed", kProblemAsItClosed) : Say("EN_TI_CannotGoOn", kCannotGoOn);
}

// The null test has to come before the search, as find would otherwise compare its keys with a
// null C string.
std::string Words::Say(const char* key, std::string_view english) const
{
    const auto found = key != nullptr ? texts.find(key) : texts.end();
    return found != texts.end() ? found->second : std::string(english);
}

std::string TellThePlayer(Failure failure, std::string_view reason, const Words& words)
{
    const Notice notice = NoticeOf(failure);
    std::string told = fmt::format("{}\n{}", notice.what, notice.remedy);
    // A sentence that comes back unchanged has no translation, and the English is then not written
    // twice. Comparing the first sentence is enough, since the table holds the keys of both or of
    // neither.
    if (const std::string what = words.Say(notice.whatKey, notice.what); what != notice.what) {
        told = fmt::format("{}\n{}\n\n{}", what, words.Say(notice.remedyKey, notice.remedy), told);
    }
    if (!reason.empty()) {
        std::string because = words.Say("EN_TE_Reason", kReason);
        const std::size_t at = because.find(kPlaceholder);
        // With "Reason: {0}" and the reason "disk full", the placeholder is found at 8 and its
        // three characters give way, which makes "Reason: disk full". In a translation without the
        // placeholder the position is the end of the text, where there is nothing to remove, and
        // the reason is appended.
        because.replace(at != std::string::npos ? at : because.size(), kPlaceholder.size(), reason);
        told += "\n\n" + because;
    }
    return told;
}

// The first clause that matches wins, so a type derived from another listed here must stand above
// it, and std::exception below all the named ones. The error must not be null, as rethrowing needs
// one.
std::string TellThePlayer(const std::exception_ptr& error, const Words& words)
{
    try {
        std::rethrow_exception(error);
    } catch (const ContentError& content) {
        return TellThePlayer(Failure::Content, content.what(), words);
    } catch (const SettingsError& settings) {
        return TellThePlayer(Failure::Settings, settings.what(), words);
    } catch (const SaveFault& fault) {
        return TellThePlayer(Failure::SavingFault, fault.what(), words);
    } catch (const NoHomeFolder& noHome) {
        return TellThePlayer(Failure::NoHomeFolder, noHome.what(), words);
    } catch (const ProfileError& profile) {
        return TellThePlayer(Failure::Profile, profile.what(), words);
    } catch (const DisplayLost& lost) {
        return TellThePlayer(Failure::DisplayLost, lost.what(), words);
    } catch (const WindowError& window) {
        return TellThePlayer(Failure::Window, window.what(), words);
    } catch (const std::exception& other) {
        return TellThePlayer(Failure::Unforeseen, other.what(), words);
    } catch (...) {
        // Something thrown that is no std::exception has no message; the empty reason leaves out
        // the whole reason paragraph.
        return TellThePlayer(Failure::Unforeseen, "", words);
    }
}

} // namespace hk

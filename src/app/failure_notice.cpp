#include "app/failure_notice.h"

#include "engine/core/content_error.h"
#include "engine/render/window_error.h"
#include "platform/folders.h"
#include "platform/prefs_store.h"
#include "platform/settings.h"

#include <fmt/format.h>

namespace hk {
namespace {

struct Notice {
    const char* what;
    const char* remedy;
};

Notice NoticeOf(Failure failure)
{
    switch (failure) {
    case Failure::Content:
        return {"A file of the game is damaged or missing, so it cannot go on.",
                "Installing the game again should mend it."};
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
                "driver may help."};
    case Failure::DisplayLost:
        return {"The game lost its display, so it cannot go on.", "Start it again once your desktop is back."};
    case Failure::Saving:
        return {"Your latest progress could not be saved.",
                "What was saved before is kept. Make room on the disk,\nor let the profile's folder be written, "
                "before you play again."};
    case Failure::SavingProfileGone:
        return {"Your profile was removed while the game ran, and it could not be written again.",
                "Only what its backup holds, if it is left, is kept. Make room on the disk,\nor let the profile's "
                "folder be made and written, before you play again."};
    case Failure::SavingFault:
        return {"Saving your progress went wrong.",
                "What was saved before is kept. If it happens again,\nplease report it with the reason below."};
    case Failure::Unforeseen:
        break;
    }
    return {"Something went wrong that the game did not expect.",
            "Starting it again may help. If it happens again,\nplease report it with the reason below."};
}

} // namespace

std::string TellThePlayer(Failure failure, std::string_view reason)
{
    const Notice notice = NoticeOf(failure);
    if (reason.empty()) {
        return fmt::format("{}\n{}", notice.what, notice.remedy);
    }
    return fmt::format("{}\n{}\n\nReason: {}", notice.what, notice.remedy, reason);
}

std::string TellThePlayer(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ContentError& content) {
        return TellThePlayer(Failure::Content, content.what());
    } catch (const SettingsError& settings) {
        return TellThePlayer(Failure::Settings, settings.what());
    } catch (const SaveFault& fault) {
        return TellThePlayer(Failure::SavingFault, fault.what());
    } catch (const NoHomeFolder& noHome) {
        return TellThePlayer(Failure::NoHomeFolder, noHome.what());
    } catch (const ProfileError& profile) {
        return TellThePlayer(Failure::Profile, profile.what());
    } catch (const DisplayLost& lost) {
        return TellThePlayer(Failure::DisplayLost, lost.what());
    } catch (const WindowError& window) {
        return TellThePlayer(Failure::Window, window.what());
    } catch (const std::exception& other) {
        return TellThePlayer(Failure::Unforeseen, other.what());
    } catch (...) {
        return TellThePlayer(Failure::Unforeseen, "");
    }
}

} // namespace hk

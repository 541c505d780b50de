#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace hk {

/// What failed, as the player hears of it.
enum class Failure {
    /// A file of the game itself: a scene, a picture, a text table, the shipped settings.
    Content,
    /// The player's own settings file.
    Settings,
    /// What the game was started with on its command line.
    Options,
    /// The profile could not be opened or made as the game started.
    Profile,
    /// There is no home folder to keep the profile in.
    NoHomeFolder,
    /// The window or its renderer.
    Window,
    /// The display went away while the game ran.
    DisplayLost,
    /// The profile was removed while the game ran, and could not be written again as the game stopped.
    SavingProfileGone,
    /// The last of the progress could not be written as the game stopped.
    Saving,
    /// Saving failed in a way that nothing foresaw.
    SavingFault,
    /// Anything else.
    Unforeseen,
};

/// The one message of a failure that the player is told of as the game ends: what failed, in plain words, then what he
/// can do about it, and last the error's own words as the reason, for whoever mends it. English in every language,
/// since the text tables may be what is broken. Its lines are broken by hand, as the desktop's box does not wrap them.
std::string TellThePlayer(Failure failure, std::string_view reason);

/// The same for an error that was thrown, by its kind.
std::string TellThePlayer(const std::exception_ptr& error);

} // namespace hk

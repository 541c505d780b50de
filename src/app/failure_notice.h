#pragma once

#include <exception>
#include <map>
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

/// The words in which the player is told of a failure as the game ends: English, and beside it the player's own
/// language where the game can read its texts whole. The box of the desktop writes with the display's own fonts, which
/// may lack his letters, so the English is always there too.
class Words {
public:
    /// English alone.
    Words() = default;
    /// Those of the language that the player chose, or that his desktop speaks. Reads the texts while the game is
    /// there; English alone where they are broken, or where the profile or the files cannot say which language.
    static Words OfThePlayer();

    /// The window's title: that the game cannot go on, or, once the player has `left`, that it met a problem as it
    /// closed.
    std::string Title(bool left) const;

private:
    friend std::string TellThePlayer(Failure failure, std::string_view reason, const Words& words);

    /// The player's text for the key, or the English one.
    std::string Say(const char* key, std::string_view english) const;

    /// The player's texts of the ending, by key; none in English.
    std::map<std::string, std::string, std::less<>> texts;
};

/// The one message of a failure that the player is told of as the game ends: what failed, in plain words, then what he
/// can do about it, and last the error's own words as the reason, for whoever mends it. Its lines are broken by hand,
/// as the desktop's box does not wrap them.
std::string TellThePlayer(Failure failure, std::string_view reason, const Words& words = {});

/// The same for an error that was thrown, by its kind.
std::string TellThePlayer(const std::exception_ptr& error, const Words& words = {});

} // namespace hk

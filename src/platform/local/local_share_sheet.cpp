#include "platform/local/local_share_sheet.h"

#include "platform/desktop.h"
#include "platform/files.h"

#include <fmt/format.h>

namespace hk {

void LocalShareSheet::Share(const std::filesystem::path& file, const std::string& subject, const std::string& text)
{
    const std::optional<std::string> picture = ReadWholeFile(file);
    if (!picture) {
        throw std::runtime_error(fmt::format("There is no picture at {}", file.string()));
    }
    const std::filesystem::path album = host.File("shared");
    std::filesystem::create_directories(album);
    const std::filesystem::path copy = UnusedPath(album, file.stem().string(), file.extension().string());
    ReplaceFile(copy, *picture);

    // A copy that the player is never shown is no share: it goes again, and the album keeps only what was shared.
    // An outage stands for a desktop that has nothing to show the picture with.
    if (host.IsFailing(Service::Share) || !host.desktop.Open(Desktop::AddressOf(copy))) {
        std::error_code ignored;
        std::filesystem::remove(copy, ignored);
        throw std::runtime_error(fmt::format("No program opened the picture for {}", copy.string()));
    }
    // The words go on the clipboard only once the picture is open, so that a share that fails leaves the player's
    // clipboard as it was. A clipboard that takes none then (the desktop logs why) does not undo a picture that is
    // already in front of him.
    host.desktop.SetClipboard(subject.empty() ? text : subject + "\n" + text);
}

} // namespace hk

#include "platform/local/local_share_sheet.h"

#include "platform/desktop.h"
#include "platform/files.h"

#include <fmt/format.h>

namespace hk {

void LocalShareSheet::Share(const std::filesystem::path& file, const std::string& subject, const std::string& text)
{
    if (host.IsFailing(Service::Share)) {
        throw std::runtime_error("The share sheet is unavailable");
    }
    const std::filesystem::path album = host.File("shared");
    std::filesystem::create_directories(album);
    const std::filesystem::path copy = UnusedPath(album, file.stem().string(), file.extension().string());
    const std::optional<std::string> picture = ReadWholeFile(file);
    if (!picture) {
        throw std::runtime_error(fmt::format("There is no picture at {}", file.string()));
    }
    ReplaceFile(copy, *picture);

    host.desktop.SetClipboard(subject.empty() ? text : subject + "\n" + text);
    host.desktop.Open(Desktop::AddressOf(copy));
}

} // namespace hk

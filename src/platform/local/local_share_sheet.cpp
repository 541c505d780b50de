#include "platform/local/local_share_sheet.h"

#include "platform/desktop.h"
#include "platform/files.h"

namespace hk {

void LocalShareSheet::Share(const std::filesystem::path& file, const std::string& subject, const std::string& text)
{
    if (host.IsFailing(Service::Share)) {
        throw std::runtime_error("The share sheet is unavailable");
    }
    const std::filesystem::path album = host.File("shared");
    std::filesystem::create_directories(album);
    const std::filesystem::path copy = UnusedPath(album, file.stem().string(), file.extension().string());
    std::filesystem::copy_file(file, copy);

    host.desktop.SetClipboard(subject.empty() ? text : subject + "\n" + text);
    host.desktop.Open(Desktop::AddressOf(copy));
}

} // namespace hk

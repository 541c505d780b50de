#pragma once

#include "platform/local/service_host.h"
#include "platform/services/share_sheet.h"

namespace hk {

/// Keeps a copy of the picture under shared/, opens the copy, and then puts the words on the clipboard. A share that
/// fails leaves no copy and the clipboard as it was.
class LocalShareSheet final : public ShareSheet {
public:
    explicit LocalShareSheet(ServiceHost& host) : host(host) {}

    void Share(const std::filesystem::path& file, const std::string& subject, const std::string& text) override;

private:
    ServiceHost& host;
};

} // namespace hk

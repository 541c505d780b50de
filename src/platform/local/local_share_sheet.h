#pragma once

#include "platform/local/service_host.h"
#include "platform/services/share_sheet.h"

namespace hk {

/// Keeps a copy of the picture under shared/, puts the words on the clipboard, and opens the copy. Whatever step fails,
/// no copy is left.
class LocalShareSheet final : public ShareSheet {
public:
    explicit LocalShareSheet(ServiceHost& host) : host(host) {}

    void Share(const std::filesystem::path& file, const std::string& subject, const std::string& text) override;

private:
    ServiceHost& host;
};

} // namespace hk

#pragma once

#include "platform/local/service_host.h"
#include "platform/services/realtime_database.h"

namespace hk {

/// Keeps the tree in the JSON file that the endpoint names. The file is read for every request, so it can be edited
/// while the game runs; a damaged one fails every request and is left as it is.
class LocalDatabase final : public RealtimeDatabase {
public:
    explicit LocalDatabase(ServiceHost& host) : host(host), file(host.File("database.json")) {}

    void SetEndpoint(const std::string& endpoint) override { file = host.File(endpoint); }
    void Read(DatabasePath path, std::function<void(std::optional<DatabaseNode>)> done) override;
    void Update(std::vector<DatabaseWrite> writes, std::function<void(bool success)> done) override;

private:
    std::optional<DatabaseNode> ReadNow(const DatabasePath& path) const;
    bool UpdateNow(const std::vector<DatabaseWrite>& writes) const;

    ServiceHost& host;
    std::filesystem::path file;
};

} // namespace hk

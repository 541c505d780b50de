/*
 * Serves a tree database from one JSON file. Each read or update parses the file afresh, so
 * nothing is cached between calls, and the answer goes out through the host.
 */
#include "platform/local/local_database.h"

#include "engine/core/log.h"
#include "platform/local/json_file.h"

namespace hk {
namespace {

DatabaseNode Snapshot(const std::string& key, const Json& value)
{
    if (!value.is_structured()) {
        return {.key = key, .text = TextOf(value)};
    }
    DatabaseNode node{.key = key};
    // Array elements become children too, with their index as key: "0", "1" and so on.
    for (const auto& child : value.items()) {
        node.children.push_back(Snapshot(child.key(), child.value()));
    }
    return node;
}

} // namespace

void LocalDatabase::Read(DatabasePath path, std::function<void(std::optional<DatabaseNode>)> done)
{
    host.Answer(std::move(done), host.CanReach(Service::DatabaseRead) ? ReadNow(path) : std::nullopt);
}

void LocalDatabase::Update(std::vector<DatabaseWrite> writes, std::function<void(bool success)> done)
{
    host.Answer(std::move(done), host.CanReach(Service::DatabaseWrite) && UpdateNow(writes));
}

std::optional<DatabaseNode> LocalDatabase::ReadNow(const DatabasePath& path) const
{
    const std::optional<Json> root = ReadJsonObject(file);
    if (!root) {
        return std::nullopt;
    }
    const Json* value = &*root;
    for (const std::string& key : path) {
        // contains() is also false on anything but an object, so a path that runs through a plain
        // value ends here. A bare node means that nothing is there; no node at all means that the
        // file could not be read.
        if (!value->contains(key)) {
            return DatabaseNode{.key = path.back()};
        }
        value = &value->at(key);
    }
    return Snapshot(path.empty() ? "" : path.back(), *value);
}

bool LocalDatabase::UpdateNow(const std::vector<DatabaseWrite>& writes) const
{
    std::optional<Json> root = ReadJsonObject(file);
    if (!root) {
        return false;
    }
    try {
        for (const DatabaseWrite& write : writes) {
            Json* value = &*root;
            for (const std::string& key : write.path) {
                // A missing step is created: writing 5 to a/b in {} gives {"a":{"b":5}}. A step
                // through a text or number throws, and then none of the writes reaches the file.
                value = &(*value)[key];
            }
            *value = Json::parse(write.json);
        }
    } catch (const Json::exception& error) {
        log::Warning("{}: {}", file.string(), error.what());
        return false;
    }
    return WriteJson(file, *root);
}

} // namespace hk

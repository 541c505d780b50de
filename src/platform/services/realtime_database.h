#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hk {

/// The keys that lead from the root to a node. Being a list, no key can reach beyond its own level.
using DatabasePath = std::vector<std::string>;

/// A snapshot of a node: a leaf has a text, a branch has children, a missing node has neither.
struct DatabaseNode {
    std::string key;
    std::string text;
    std::vector<DatabaseNode> children;

    const DatabaseNode* Child(std::string_view name) const
    {
        const auto found = std::find_if(children.begin(), children.end(),
                                        [name](const DatabaseNode& child) { return child.key == name; });
        return found == children.end() ? nullptr : &*found;
    }
};

struct DatabaseWrite {
    DatabasePath path;
    std::string json;
};

/// A tree of values shared by all players.
class RealtimeDatabase {
public:
    virtual ~RealtimeDatabase() = default;
    virtual void SetEndpoint(const std::string& endpoint) = 0;
    /// Answers nothing when the read failed.
    virtual void Read(DatabasePath path, std::function<void(std::optional<DatabaseNode>)> done) = 0;
    /// Makes all of the writes or none.
    virtual void Update(std::vector<DatabaseWrite> writes, std::function<void(bool success)> done) = 0;
};

} // namespace hk

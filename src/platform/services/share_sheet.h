#pragma once

#include <filesystem>
#include <string>

namespace hk {

/// Hands a picture and some words to the player, to pass on.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// Throws a `std::runtime_error` when the picture cannot be handed over.
    virtual void Share(const std::filesystem::path& file, const std::string& subject, const std::string& text) = 0;
};

} // namespace hk

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hk {

/// Nothing when the file does not exist. Throws a `std::runtime_error` when it exists and cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Makes `file` anew, in place of any that is there, with `content`, which is on the disk when it returns. Throws a
/// `std::runtime_error` on failure, and leaves no part of the content behind.
void WriteWholeFile(const std::filesystem::path& file, std::string_view content);

/// Afterwards the file holds either its old content or all of the new, whatever happens meanwhile. Creates the
/// folders above it. Throws a `std::runtime_error` on failure, and leaves no part of the new content behind.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

/// The first of "stem-1.ext", "stem-2.ext" and so on that does not exist in `folder`.
std::filesystem::path UnusedPath(const std::filesystem::path& folder, std::string_view stem,
                                 std::string_view extension);

/// The random id kept in `file`, made on first use. When it cannot be stored, it holds for this call only.
std::string StableId(const std::filesystem::path& file);

} // namespace hk

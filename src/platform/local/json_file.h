#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

namespace hk {

using Json = nlohmann::ordered_json;

/// The object in `file`, or an empty one when there is no file. A damaged or unreadable file is logged and gives
/// nothing.
std::optional<Json> ReadJsonObject(const std::filesystem::path& file);

/// Replaces the file atomically. A failure is logged and gives false.
bool WriteJson(const std::filesystem::path& file, const Json& content);

/// Adds one line. A file that has reached its cap first becomes "<name>.1", replacing the one before it. A failed
/// append is logged and leaves the file as it was, whole lines only.
void AppendJsonLine(const std::filesystem::path& file, const Json& record);

/// A string as it is, null as nothing, and anything else as it is written in JSON.
std::string TextOf(const Json& value);

} // namespace hk

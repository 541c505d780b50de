#include "platform/local/json_file.h"

#include "engine/core/log.h"
#include "platform/files.h"

#include <fstream>

namespace hk {
namespace {

constexpr std::uintmax_t kMaxLogBytes = 1 << 20;
constexpr int kOneLine = -1;
constexpr int kIndent = 2;

std::string Dump(const Json& content, int indent)
{
    return content.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

} // namespace

std::optional<Json> ReadJsonObject(const std::filesystem::path& file)
{
    try {
        Json content = Json::parse(ReadWholeFile(file).value_or("{}"));
        if (content.is_object()) {
            return content;
        }
        log::Warning("{}: expected a JSON object", file.string());
    } catch (const std::exception& error) {
        log::Warning("{}: {}", file.string(), error.what());
    }
    return std::nullopt;
}

bool WriteJson(const std::filesystem::path& file, const Json& content)
{
    try {
        ReplaceFile(file, Dump(content, kIndent) + "\n");
        return true;
    } catch (const std::runtime_error& error) {
        log::Warning("{}", error.what());
        return false;
    }
}

void AppendJsonLine(const std::filesystem::path& file, const Json& record)
{
    const std::string line = Dump(record, kOneLine) + "\n";
    const std::filesystem::path previous = file.string() + ".1";
    std::error_code error;
    std::optional<std::uintmax_t> size = std::filesystem::file_size(file, error);
    bool rotated = false;
    if (error == std::errc::no_such_file_or_directory) {
        size.reset();
        error.clear();
        std::filesystem::create_directories(file.parent_path(), error);
    } else if (!error && *size + line.size() > kMaxLogBytes) {
        std::filesystem::rename(file, previous, error);
        rotated = !error;
    }
    if (error) {
        log::Warning("Cannot add to {}: {}", file.string(), error.message());
        return;
    }
    if (std::ofstream(file, std::ios::app) << line << std::flush) {
        return;
    }
    // A failed append leaves the file as it was, so that the next line does not follow a broken one.
    std::error_code ignored;
    if (rotated) {
        std::filesystem::rename(previous, file, ignored);
    } else if (size) {
        std::filesystem::resize_file(file, *size, ignored);
    } else {
        std::filesystem::remove(file, ignored);
    }
    log::Warning("Cannot add to {}", file.string());
}

std::string TextOf(const Json& value)
{
    if (value.is_null()) {
        return {};
    }
    return value.is_string() ? value.get<std::string>() : Dump(value, kOneLine);
}

} // namespace hk

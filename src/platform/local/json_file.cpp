/*
 * Reads and replaces whole JSON files, and appends records to line-by-line logs of limited size.
 * Failures that are caught here end in a logged warning and an empty or false result, or for an
 * append in the warning alone.
 */
#include "platform/local/json_file.h"

#include "engine/core/log.h"
#include "platform/files.h"

#include <fstream>

namespace hk {
namespace {

constexpr std::uintmax_t kMaxLogBytes = 1 << 20;
// A negative indent makes the JSON library write everything on one line, which the logs need.
constexpr int kOneLine = -1;
constexpr int kIndent = 2;

std::string Dump(const Json& content, int indent)
{
    // Bytes that are not valid UTF-8 are replaced; with the library's default handler they would
    // throw.
    return content.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

} // namespace

std::optional<Json> ReadJsonObject(const std::filesystem::path& file)
{
    try {
        // A missing file counts as "{}", but a file that exists and is empty fails to parse and
        // gives nothing.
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
    std::error_code error;
    std::optional<std::uintmax_t> size = std::filesystem::file_size(file, error);
    // A missing log is no failure. `size` without a value marks it as new from here on, and
    // `error` now tells whether its folder could be made.
    if (error == std::errc::no_such_file_or_directory) {
        size.reset();
        error.clear();
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (error) {
        log::Warning("Cannot add to {}: {}", file.string(), error.message());
        return;
    }
    // A full log is set aside only once the line that follows it is on disk in a new one.
    const bool full = size && *size + line.size() > kMaxLogBytes;
    // The cap is 1048576 bytes: at 1048500, a line of 76 bytes still fits and one of 77 starts a
    // new log. A log that does not exist yet is never full, however long the line.
    const std::filesystem::path target = full ? std::filesystem::path(file.string() + ".new") : file;
    // The flush makes a write error show in the stream state that is tested here. The stream is a
    // temporary, so it is closed before the renames.
    if (std::ofstream(target, full ? std::ios::trunc : std::ios::app) << line << std::flush) {
        if (full) {
            std::filesystem::rename(file, file.string() + ".1", error);
            if (!error) {
                std::filesystem::rename(target, file, error);
            }
        }
        if (!error) {
            return;
        }
    }
    // A failed append leaves the file as it was, so that the next line does not follow a broken one.
    std::error_code ignored;
    if (size && !full) {
        std::filesystem::resize_file(file, *size, ignored);
    } else {
        std::filesystem::remove(target, ignored);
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

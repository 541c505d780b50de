#pragma once

#include "engine/core/content_error.h"
#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hk {

/// A parsed YAML value that remembers where it was written. Asking it for the wrong type throws a `ContentError`.
struct Data {
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };

    /// Parses a whole document; `file` is the name that errors show.
    static Data Parse(const std::string& yaml, std::string_view file);
    /// A scalar made by code, which blames `origin` for its errors.
    static Data Scalar(std::string text, const Data& origin);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsString() const;
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;
    /// `[x, y]`, or one number for both.
    Vec2 AsVec2() const;
    /// Null counts as an empty list, and as an empty map.
    const std::vector<Data>& AsList() const;
    /// The entries in the order written, each with its `key`.
    const std::vector<Data>& AsMap() const;

    /// The map's entry, or null.
    const Data* Find(std::string_view name) const;
    const Data& operator[](std::string_view name) const;
    /// Throws for any other key of the map.
    void AllowKeys(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void Fail(std::string_view message) const;

    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::optional<float> number;
    std::vector<Data> items;
    std::string_view file;
    int line = 0;
};

} // namespace hk

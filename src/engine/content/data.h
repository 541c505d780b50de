#pragma once

#include "engine/core/content_error.h"
#include "engine/core/math.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hk {

/// A word of content: one pointer, to text kept once for all the documents, or to a copy of its own for text that code
/// makes as it runs (what a player types), which would otherwise pile up in that store. Reads as a `std::string`.
class DataText {
public:
    DataText() = default;
    /// Kept in the store.
    explicit DataText(std::string_view text);
    DataText(const char* text) : DataText(std::string_view(text)) {} // NOLINT(google-explicit-constructor)
    DataText& operator=(std::string_view text) { return *this = DataText(text); }
    DataText& operator=(const std::string& text) { return *this = DataText(text); }
    DataText& operator=(const char* text) { return *this = DataText(text); }
    /// Holds a copy of its own, freed with it.
    static DataText Owned(std::string text);

    DataText(const DataText& other);
    DataText(DataText&& other) noexcept;
    DataText& operator=(const DataText& other);
    DataText& operator=(DataText&& other) noexcept;
    ~DataText();

    const std::string& str() const { return *Pointer(); }
    operator const std::string&() const { return str(); } // NOLINT(google-explicit-constructor)
    operator std::string_view() const { return str(); }   // NOLINT(google-explicit-constructor)

    std::string substr(std::size_t start, std::size_t count = std::string::npos) const
    {
        return str().substr(start, count);
    }
    bool empty() const { return str().empty(); }
    std::size_t size() const { return str().size(); }
    bool starts_with(char letter) const { return str().starts_with(letter); }
    bool starts_with(std::string_view start) const { return str().starts_with(start); }

    friend bool operator==(const DataText& text, std::string_view other) { return text.str() == other; }
    friend bool operator==(const DataText& text, const char* other) { return text.str() == other; }
    friend bool operator==(const DataText& text, const DataText& other) { return text.str() == other.str(); }
    friend std::ostream& operator<<(std::ostream& stream, const DataText& text) { return stream << text.str(); }
    friend std::string operator+(std::string_view left, const DataText& right)
    {
        return std::string(left).append(right.str());
    }
    friend std::string operator+(const DataText& left, std::string_view right)
    {
        return left.str() + std::string(right);
    }

private:
    static constexpr std::uintptr_t kOwned = 1;

    static std::uintptr_t OwnedBits(std::string text);
    const std::string* Pointer() const;
    void Release() noexcept;

    std::uintptr_t bits = 0;
};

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

    // A document holds one of these for every scalar, key and entry, for as long as the game runs: kept small.
    DataText key;
    DataText text;
    std::vector<Data> items;
    DataText file;
    int line = 0;
    float number = 0; ///< The scalar as a number, when `isNumber`.
    Kind kind = Kind::Null;
    bool isNumber = false;
};

} // namespace hk

template <>
struct fmt::formatter<hk::DataText> : fmt::formatter<std::string_view> {
    auto format(const hk::DataText& text, format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(std::string_view(text), context);
    }
};

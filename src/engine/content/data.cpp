/*
 * Parses YAML into a tree of Data and gives typed access to it, with errors that name file and
 * line. Convert walks the yaml-cpp nodes and puts their words in one locked store, so that a
 * DataText is a bare pointer to shared text; text made at run time belongs to its DataText
 * instead. The lowest bit of the pointer tells the two apart, and copying, moving and releasing
 * all depend on it.
 */
#include "engine/content/data.h"

#include "engine/content/strict_yaml.h"
#include "engine/core/parse.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <mutex>
#include <unordered_set>

namespace hk {
namespace {

/// Every word of the documents, once: a key such as "position" comes thousands of times. Words are never taken out,
/// as the documents are kept for the whole run; the store only grows with what content says.
class WordStore {
public:
    static WordStore& Get()
    {
        static WordStore store;
        return store;
    }

    const std::string& Keep(std::string_view text)
    {
        const std::scoped_lock lock(mutex);
        // Most words are there already: look first, so that those cost no node made and thrown away.
        if (const auto found = words.find(text); found != words.end()) {
            return *found;
        }
        // The address stays good as the set grows, since rehashing does not move its elements;
        // DataText relies on this.
        return *words.emplace(text).first;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    std::mutex mutex;
    std::unordered_set<std::string, Hash, std::equal_to<>> words;
};

const std::string& NoText()
{
    static const std::string empty;
    return empty;
}

void SetScalar(Data& data, DataText text)
{
    // Parsed once here, from the text alone: quotes around a number in the YAML make no
    // difference.
    const std::optional<float> number = ParseFloat(text.str());
    data.kind = Data::Kind::Scalar;
    data.text = std::move(text);
    data.number = number.value_or(0.0F);
    data.isNumber = number.has_value();
}

Data Convert(const YAML::Node& node, const DataText& file)
{
    // yaml-cpp counts lines from 0. A node that is neither scalar, list nor map leaves with this
    // place and the kind Null.
    Data data{.file = file, .line = node.Mark().line + 1};
    if (node.IsScalar()) {
        SetScalar(data, DataText(node.Scalar()));
        return data;
    }
    if (node.IsSequence()) {
        data.kind = Data::Kind::List;
        data.items.reserve(node.size());
        for (const YAML::Node& item : node) {
            data.items.push_back(Convert(item, file));
        }
    } else if (node.IsMap()) {
        data.kind = Data::Kind::Map;
        data.items.reserve(node.size());
        for (const auto& entry : node) {
            Data item = Convert(entry.second, file);
            item.key = entry.first.Scalar();
            // Errors point at the key, as the value may begin on a later line.
            item.line = entry.first.Mark().line + 1;
            if (data.Find(item.key.str()) != nullptr) {
                item.Fail(fmt::format("\"{}\" is given twice", item.key));
            }
            data.items.push_back(std::move(item));
        }
    }
    return data;
}

} // namespace

DataText::DataText(std::string_view text)
    : bits(text.empty() ? 0 : reinterpret_cast<std::uintptr_t>(&WordStore::Get().Keep(text)))
{
}

DataText DataText::Owned(std::string text)
{
    DataText owned;
    owned.bits = OwnedBits(std::move(text));
    return owned;
}

std::uintptr_t DataText::OwnedBits(std::string text)
{
    // A string's address is even, so its lowest bit is free to mark ownership.
    return text.empty() ? 0 : reinterpret_cast<std::uintptr_t>(new std::string(std::move(text))) | kOwned;
}

// Shared text is copied as a pointer; owned text needs a second string, or both would free the
// same one.
DataText::DataText(const DataText& other) : bits((other.bits & kOwned) != 0 ? OwnedBits(other.str()) : other.bits) {}

DataText::DataText(DataText&& other) noexcept : bits(std::exchange(other.bits, 0)) {}

DataText& DataText::operator=(const DataText& other)
{
    // The copy is made in a temporary and then moved in, so this text is unchanged if the copy
    // throws.
    if (this != &other) {
        *this = DataText(other);
    }
    return *this;
}

DataText& DataText::operator=(DataText&& other) noexcept
{
    // Without this check, a move onto itself would free the text and lose it.
    if (this != &other) {
        Release();
        bits = std::exchange(other.bits, 0);
    }
    return *this;
}

DataText::~DataText()
{
    Release();
}

const std::string* DataText::Pointer() const
{
    return bits == 0 ? &NoText() : reinterpret_cast<const std::string*>(bits & ~kOwned);
}

void DataText::Release() noexcept
{
    if ((bits & kOwned) != 0) {
        delete Pointer();
    }
    bits = 0;
}

Data Data::Parse(const std::string& yaml, std::string_view file)
{
    const DataText name(file);
    try {
        return Convert(LoadYaml(yaml), name);
    } catch (const YAML::Exception& error) {
        // Only errors of the YAML library are turned here; a doubled key has already failed with
        // its own place.
        Data{.file = name, .line = error.mark.line + 1}.Fail(error.msg);
    }
}

Data Data::Scalar(std::string text, const Data& origin)
{
    Data data{.file = origin.file, .line = origin.line};
    SetScalar(data, DataText::Owned(std::move(text)));
    return data;
}

const std::string& Data::AsString() const
{
    if (!IsScalar()) {
        Fail("expected a single value");
    }
    return text;
}

float Data::AsFloat() const
{
    // False for lists, maps and nulls too, so the kind needs no check.
    if (!isNumber) {
        Fail("expected a number");
    }
    return number;
}

int Data::AsInt() const
{
    // Reads the text again, as a float cannot hold every int: 16777217 would come back as
    // 16777216.
    const std::optional<int> value = ParseInt(text);
    if (!value) {
        Fail("expected a whole number");
    }
    return *value;
}

bool Data::AsBool() const
{
    // Just these two spellings pass: "True" and "yes" fail, and so does a list, whose text is
    // empty.
    if (text != "true" && text != "false") {
        Fail("expected true or false");
    }
    return text == "true";
}

Vec2 Data::AsVec2() const
{
    if (IsScalar()) {
        return Vec2(AsFloat());
    }
    // A null gets through AsList as an empty list and fails here on its size.
    if (AsList().size() != 2) {
        Fail("expected [x, y]");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

const std::vector<Data>& Data::AsList() const
{
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return items;
}

const std::vector<Data>& Data::AsMap() const
{
    if (!IsMap() && !IsNull()) {
        Fail("expected a map");
    }
    return items;
}

const Data* Data::Find(std::string_view name) const
{
    for (const Data& item : AsMap()) {
        if (item.key == name) {
            return &item;
        }
    }
    return nullptr;
}

const Data& Data::operator[](std::string_view name) const
{
    const Data* item = Find(name);
    if (item == nullptr) {
        Fail(fmt::format("\"{}\" is missing", name));
    }
    return *item;
}

void Data::AllowKeys(std::initializer_list<std::string_view> names) const
{
    for (const Data& item : AsMap()) {
        if (std::find(names.begin(), names.end(), std::string_view(item.key)) == names.end()) {
            // Fails on the entry, not the map, so that the message shows the line of the unknown
            // key.
            item.Fail(fmt::format("unknown key \"{}\"", item.key));
        }
    }
}

void Data::Fail(std::string_view message) const
{
    throw ContentError(fmt::format("{}:{}: {}", file, line, message));
}

} // namespace hk

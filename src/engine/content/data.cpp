#include "engine/content/data.h"

#include "engine/content/strict_yaml.h"
#include "engine/core/parse.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace hk {
namespace {

Data Convert(const YAML::Node& node, std::string_view file)
{
    Data data{.file = file, .line = node.Mark().line + 1};
    if (node.IsScalar()) {
        return Data::Scalar(node.Scalar(), data);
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
            item.line = entry.first.Mark().line + 1;
            if (data.Find(item.key) != nullptr) {
                item.Fail(fmt::format("\"{}\" is given twice", item.key));
            }
            data.items.push_back(std::move(item));
        }
    }
    return data;
}

} // namespace

Data Data::Parse(const std::string& yaml, std::string_view file)
{
    try {
        return Convert(LoadYaml(yaml), file);
    } catch (const YAML::Exception& error) {
        Data{.file = file, .line = error.mark.line + 1}.Fail(error.msg);
    }
}

Data Data::Scalar(std::string text, const Data& origin)
{
    const std::optional<float> number = ParseFloat(text);
    return {.kind = Kind::Scalar, .text = std::move(text), .number = number, .file = origin.file, .line = origin.line};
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
    if (!number) {
        Fail("expected a number");
    }
    return *number;
}

int Data::AsInt() const
{
    const std::optional<int> value = ParseInt(text);
    if (!value) {
        Fail("expected a whole number");
    }
    return *value;
}

bool Data::AsBool() const
{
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
        if (std::find(names.begin(), names.end(), item.key) == names.end()) {
            item.Fail(fmt::format("unknown key \"{}\"", item.key));
        }
    }
}

void Data::Fail(std::string_view message) const
{
    throw ContentError(fmt::format("{}:{}: {}", file, line, message));
}

} // namespace hk

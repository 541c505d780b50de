#pragma once

#include "engine/scene/component.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace hk {

class Text;
struct Data;

/// The key of a text, as content names it. One that the English table lacks is an error when it is loaded.
struct TextKey {
    std::string name;
};

void Read(const Data& data, TextKey& key, Node& owner);

/// Fills its node's `Text` with a text of the player's language whenever it is shown. Without a key it does nothing.
class LocalizedText : public Component {
public:
    const std::string& Key() const { return key.name; }

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    TextKey key;
};

/// The text of that key in the player's language.
std::string InGameText(std::string_view key);

struct LabelAndKey {
    const Ref<Text>& label;
    std::string_view key;
};

void Localize(std::initializer_list<LabelAndKey> labels);

} // namespace hk

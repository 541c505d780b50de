/*
 * Looks up texts by key in the player's language, for nodes that carry a `LocalizedText` and for
 * screens that fill their labels through `Localize`.
 */
#include "game/screens/localized_text.h"

#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/languages.h"
#include "game/run/game.h"

namespace hk {

HK_COMPONENT(LocalizedText);

void Read(const Data& data, TextKey& key, Node& /*owner*/)
{
    // A null key becomes empty and passes the check, and `OnEnable` then leaves the node's text
    // alone. A misspelt key fails here, at loading, rather than on screen.
    key.name = data.IsNull() ? std::string() : data.AsString();
    if (!data.IsNull() && LanguageFor(SystemLanguage::English).Texts().Find(key.name) == nullptr) {
        data.Fail("there is no text \"" + key.name + "\"");
    }
}

void LocalizedText::Describe(Fields& fields)
{
    HK_FIELDS(fields, key);
}

void LocalizedText::OnEnable()
{
    if (!key.name.empty()) {
        GetNode().Get<Text>().text = InGameText(key.name);
    }
}

std::string InGameText(std::string_view key)
{
    return Profile().getInGameText(key);
}

void Localize(std::initializer_list<LabelAndKey> labels)
{
    for (const auto& [label, key] : labels) {
        label->text = InGameText(key);
    }
}

} // namespace hk

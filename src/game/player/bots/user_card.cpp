/*
 * Fills a name tag and lays it out around the measured width of the name: the text goes in first,
 * then flag, plate and borders are placed from its size. Pictures are looked up by country name
 * under one folder.
 */
#include "game/player/bots/user_card.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"

#include <array>

namespace hk {
namespace {

constexpr std::array kLatinCountries{"Argentina", "Colombia", "CostaRica", "Uruguay"};
constexpr float kNameNudge = 0.03F;

void SetLocalX(Node& node, float x)
{
    const Vec3 position = node.LocalPosition();
    node.SetLocalPosition({x, position.y, position.z});
}

} // namespace

HK_COMPONENT(UserCard);

void UserCard::Describe(Fields& fields)
{
    HK_FIELDS(fields, user_Name, user_flag, background, back_borders, flagOffset);
}

void UserCard::SetData(std::string_view country, const std::string& name)
{
    if (country == "Latin") {
        country = kLatinCountries.at(Rng().Int(0, kLatinCountries.size()));
    }
    user_Name->text = name;
    user_flag->picture = FlagOf(country);

    // Measured only after the text is set, since the whole layout follows from it. With an offset
    // of 0.35 and a name 2 wide, the name sits at 0.32, the flag at -1.03, and the plate is 2.7
    // wide with its ends at -1.35 and 1.35.
    const float nameWidth = user_Name->TextSize().x;
    const float nameX = flagOffset - kNameNudge;
    SetLocalX(user_Name->GetNode(), nameX);
    SetLocalX(user_flag->GetNode(), nameX - nameWidth / 2 - flagOffset);

    const float width = nameWidth + 2 * flagOffset;
    background->SetLocalScale({width, background->LocalScale().y, 1});
    for (const Ref<Node>& border : back_borders) {
        SetLocalX(*border, border == back_borders.front() ? -width / 2 : width / 2);
    }
}

const std::string& UserCard::GetName() const
{
    return user_Name->text;
}

Picture UserCard::GetFlag() const
{
    return user_flag->picture;
}

Picture UserCard::FlagOf(std::string_view country)
{
    return Picture::Find(fmt::format("Flags_Test/{}", country));
}

} // namespace hk

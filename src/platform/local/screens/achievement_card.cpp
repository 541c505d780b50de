/*
 * Fills one card from an achievement row, switching between its locked and unlocked looks.
 */
#include "platform/local/screens/achievement_card.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hk {

HK_COMPONENT(AchievementCard);

void AchievementCard::Describe(Fields& fields)
{
    HK_FIELDS(fields, icon, title, description, unlockedFace, lock, lockedIconAlpha);
}

void AchievementCard::Show(const AchievementRow& achievement)
{
    icon->picture = Picture::Find(achievement.icon);
    // Only the alpha is changed, so the icon keeps its tint. Both states are set in full because a
    // card is reused for other achievements.
    icon->color.a = achievement.unlocked ? 1 : lockedIconAlpha;
    title->text = achievement.name;
    description->text = achievement.description;
    unlockedFace->SetActive(achievement.unlocked);
    lock->SetActive(!achievement.unlocked);
}

} // namespace hk

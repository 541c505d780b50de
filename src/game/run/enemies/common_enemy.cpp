/*
 * Gives the blast-prone enemies their shared life cycle: a springing entrance, a flattened copy
 * left at death, a warning for kinds not yet met, and the counting of kills. Subclasses add their
 * own effects and counting and then call Die here, which leaves the remains before it hands over
 * to BaseEnemy. HurtCharacter runs the base death and then undoes part of it, so the enemy lives
 * on.
 */
#include "game/run/enemies/common_enemy.h"

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/services/audio/sfx_manager.h"
#include "game/services/social/achieves_manager.h"

namespace hk {
namespace {

constexpr float kPartyModeSpeedFactor = 0.4F;
constexpr Vec3 kWarningOffset{0, 1, 0};
constexpr float kEntranceScale = 0.05F;
constexpr float kEntranceSeconds = 0.35F;

} // namespace

void CommonEnemy::Describe(Fields& fields)
{
    BaseEnemy::Describe(fields);
    HK_FIELDS(fields, remains);
}

void CommonEnemy::OnEnable()
{
    BaseEnemy::OnEnable();
    Node& body = myAnimator->GetNode();
    // Read before the shrink, since this is the size the tween returns to. A body still growing
    // would be taken for full size here, which is why Restart completes the entrance.
    const Vec3 fullScale = body.LocalScale();
    body.SetLocalScale(fullScale * kEntranceScale);
    entrance = tween::Scale(body, fullScale, kEntranceSeconds).SetEase(Ease::OutBack);
}

void CommonEnemy::Restart()
{
    FinishEntrance();
    BaseEnemy::Restart();
}

void CommonEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    if (deactivateEnemy && IsKill(typeDie)) {
        LeaveRemains();
    }
    BaseEnemy::Die(playerController, typeDie, deactivateEnemy);
}

void CommonEnemy::LeaveRemains(float squashedSeconds)
{
    if (!remains) {
        return;
    }
    // The copy takes the body's scale as it stands, so a half-grown body would leave undersized
    // remains.
    FinishEntrance();
    Node& body = CopyNode(myAnimator->GetNode(), myAnimator->GetNode().Position());
    body.SetParent(&remains.Instantiate(GetNode().Position()));
    Rig& rig = body.Get<Rig>();
    rig.Play(kSquashedClip);
    rig.Advance(squashedSeconds);
    // The copy goes with its carrier when the squash ends: a clip of 0.5 s entered at 0.1 s leaves
    // 0.4 s.
    body.Parent()->DestroyAfter(rig.Skeleton().FindClip(kSquashedClip)->length - squashedSeconds);
}

void CommonEnemy::WarnUntilMet(ProfileNames::encounters kind)
{
    if (DataBase::GetEncounter(kind) == 0) {
        InstantiateWarningParticle(kWarningOffset);
    }
}

void CommonEnemy::RecordMeeting(ProfileNames::encounters kind)
{
    if (DataBase::GetEncounter(kind) == 0) {
        DataBase::SetEncounter(kind, 1);
    }
}

void CommonEnemy::HurtCharacter(PlayerController& victim, const std::string& soundWord)
{
    Sfx().PlaySoundKillEnemy(GetNode(), soundWord, /*includeDovrikVoice=*/false);
    if (IsHeroInFreeFlight(victim)) {
        Sfx().player_get_hit.Post(GetNode());
    }
    // Named explicitly, so the subclass's Die is skipped, and with it the splatter, the kill count
    // and the remains. The two lines after it make the enemy hittable again.
    BaseEnemy::Die(&victim, TypeNPCDie::ByPlayer, /*deactivateEnemy=*/false);
    isDie = false;
    myCollider2D->SetEnabled(true);
}

void CommonEnemy::CountKill(int& counter, FirstHitEvent firstHit, std::string_view achievementWord,
                            std::string_view blast)
{
    counter = SaturatingAdd(counter, 1);
    if (Game()._achievesManager && !achievementWord.empty()) {
        Game()._achievesManager->killEnemies(counter, achievementWord, blast);
    }
    // True only for the step from 0 to 1, so the event depends on the counter being the lifetime
    // one.
    if (counter == 1) {
        (Game().*firstHit)();
    }
}

float CommonEnemy::PartyModeSpeedFactor()
{
    return Spawns().isPartyModeActive ? kPartyModeSpeedFactor : 1;
}

} // namespace hk

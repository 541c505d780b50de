/*
 * Runs the three grades of biter from one table, chosen by typeSharpTeeth. The detector calls
 * Attack, which opens the time in which a touch hurts; the clip then calls ShowBite for the effect
 * and LoseAttackAbility at its end, which wakes the detector for another try. After a successful
 * bite the detector is left off. Restart clears both bite flags.
 */
#include "game/run/enemies/sharp_teeth_enemy.h"

#include "engine/animation/rig.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/run/enemies/sharp_teeth_player_detector.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

// What differs between grades, held as pointers to members, so the table can be constant while the
// values are looked up in the live managers at each use.
struct Grade {
    float DataManager::*height;
    float (DataManager::*velocity)() const;
    DataBase::encounters encounter;
    Template VFXManager::*bite;
    int LevelManager::*counter;
    std::string_view achievementWord;
    void (AnalyticsWrappers::*firstHit)();
};

/// In the order of `DataBase::Enemies`.
constexpr std::array<Grade, 3> kGrades{{
    {&DataManager::teethEnemyHeight, &DataManager::TeethEnemyPenaltySpeed, DataBase::encounters::sharpTeeth,
     &VFXManager::Monster_SharpTeeth_Normal_BitePlayer, &LevelManager::biter_NormalEnemiesHitCounter, "mordelon",
     &GameControl::GA_UA_Hit_Blue},
    {&DataManager::silverTeethEnemyHeight, &DataManager::SilverTeethEnemyPenaltySpeed,
     DataBase::encounters::silverTeeth, &VFXManager::Monster_SharpTeeth_Silver_BitePlayer,
     &LevelManager::biter_SilverEnemiesHitCounter, "mordelonesplateados", &GameControl::GA_UA_Hit_BlueStrong},
    {&DataManager::kingTeethEnemyHeight, &DataManager::KingTeethEnemyPenaltySpeed, DataBase::encounters::kingTeeth,
     &VFXManager::Monster_SharpTeeth_King_BitePlayer, &LevelManager::biter_KingEnemiesHitCounter, "mordelonesrey",
     &GameControl::GA_UA_Hit_BlueKing},
}};

constexpr Vec3 kBiteOffset{0, 1.5F, 0};

int GradeIndex(DataBase::Enemies type)
{
    // Turns the type into a table index, with Biter_normal as 0. The three biter types must stay
    // consecutive and in the table's order, or a grade gets another's values.
    return static_cast<int>(type) - static_cast<int>(DataBase::Enemies::Biter_normal);
}

const Grade* GradeAt(int index)
{
    // Types listed before Biter_normal give a negative index, hence the lower bound.
    return index >= 0 && index < std::ssize(kGrades) ? &kGrades[index] : nullptr;
}

/// Null for a type that is no biter's, which makes a harmless one.
const Grade* GradeOf(DataBase::Enemies type)
{
    return GradeAt(GradeIndex(type));
}

} // namespace

HK_COMPONENT(SharpTeethEnemy);

void SharpTeethEnemy::Describe(Fields& fields)
{
    CommonEnemy::Describe(fields);
    HK_FIELDS(fields, typeSharpTeeth, playerDetector, _SplatterColor, warningParticle);
    HK_ACTIONS(fields, ShowBite, LoseAttackAbility);
}

float SharpTeethEnemy::Height() const
{
    const Grade* grade = GradeOf(typeSharpTeeth);
    // The arrow binds tighter than `.*`, so this takes the member pointer from the grade and
    // applies it to the tuning. A type without a grade has height 0.
    return grade != nullptr ? Tuning().*grade->height : 0;
}

float SharpTeethEnemy::Velocity() const
{
    const Grade* grade = GradeOf(typeSharpTeeth);
    // The outer parentheses are needed, because a call binds tighter than `.*`.
    return grade != nullptr ? (Tuning().*grade->velocity)() : 0;
}

void SharpTeethEnemy::OnEnable()
{
    CommonEnemy::OnEnable();
    ValidateEncounter();
}

void SharpTeethEnemy::ValidateEncounter()
{
    if (const Grade* grade = GradeOf(typeSharpTeeth)) {
        WarnUntilMet(grade->encounter);
    }
}

void SharpTeethEnemy::SetFirstEncounter()
{
    if (const Grade* grade = GradeOf(typeSharpTeeth)) {
        RecordMeeting(grade->encounter);
    }
}

void SharpTeethEnemy::Attack()
{
    myAnimator->SetTrigger("Attack");
    canAttack = true;
    // Recorded at the first snap, even if it misses, so biters of this grade enabled later carry
    // no warning.
    SetFirstEncounter();
}

void SharpTeethEnemy::LoseAttackAbility()
{
    canAttack = false;
    // The detector switched itself off when it triggered. A miss turns it on again; after a bite
    // it stays off, so this biter does not snap twice at a hero it has hurt.
    if (!enemyDamagesThePlayer) {
        playerDetector->EnableDetector();
    }
}

void SharpTeethEnemy::ShowBite()
{
    InstantiateBiterParticle(GradeIndex(typeSharpTeeth));
}

void SharpTeethEnemy::InstantiateBiterParticle(int particle)
{
    // The effect is made a child of the biter, so it moves along with it.
    if (const Grade* grade = GradeAt(particle)) {
        (Vfx().*grade->bite).Instantiate(GetNode().Position() + kBiteOffset, &GetNode());
    }
}

void SharpTeethEnemy::DieAfterPlayerDamage(PlayerController& playerController)
{
    HurtCharacter(playerController, "Blue");
    // Closes the attack at once instead of at the clip's end, so one bite hurts once. The flag
    // below then keeps LoseAttackAbility from waking the detector.
    canAttack = false;
    enemyDamagesThePlayer = true;
}

void SharpTeethEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    ShowSplatter(Vfx().Monster_Basic_Splatter, _SplatterColor);
    if (IsKill(typeDie)) {
        // Must precede GeneralDie, which reads it for the achievement and clears it.
        isEnemyBombExplosion = typeDie == TypeNPCDie::ByEnemy_Bomb_Explosion;
        GeneralDie();
    }
    PlayKillSound("Blue", playerController, typeDie);
    CommonEnemy::Die(playerController, typeDie, deactivateEnemy);
}

void SharpTeethEnemy::GeneralDie()
{
    if (const Grade* grade = GradeOf(typeSharpTeeth)) {
        CountKill(Level().*grade->counter, grade->firstHit, grade->achievementWord,
                  isEnemyBombExplosion ? kBombBlast : kNoBlast);
    }
    isEnemyBombExplosion = false;
}

void SharpTeethEnemy::Restart()
{
    CommonEnemy::Restart();
    canAttack = false;
    enemyDamagesThePlayer = false;
}

} // namespace hk

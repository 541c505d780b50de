/*
 * Creates the rivals of a challenge race, relays the run's events to them and numbers the
 * finishers. CreateBots fills `bots` in id order, and ReportGoalReached relies on that to find a
 * bot by its id. The looks are handed out one by one from lists of those already used, which
 * Bots_ReportFirstLaunchStats empties. The hero's speed reaches the bots as a band, passed on only
 * when it changes or when the caller insists.
 */
#include "game/player/bots/bot_race.h"

#include "engine/core/content_error.h"
#include "engine/core/parse.h"
#include "engine/prelude.h"
#include "game/data/csv_reader.h"
#include "game/data/database.h"
#include "game/data/developer_switches.h"
#include "game/player/bots/user_card.h"
#include "game/run/level_manager.h"
#include "game/screens/game_over_view.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"

#include <fmt/format.h>

#include <algorithm>

namespace hk {
namespace {

using Performance = PlayerController::CharacterPerformance;
using TypeBot = PlayerController::TypeBot;

/// The bots wait above the screen, spread over this width and one behind another.
constexpr float kWaitingHeight = 24;
constexpr float kFieldWidth = 3;
constexpr float kDepthPerBot = 0.5F;
constexpr int kTagLength = 4;
constexpr int kPodiumPlaces = 3;

/// The bands' limits, as fractions of the maximum speed.
constexpr float kVeryLowBelow = 0.25F;
constexpr float kLowBelow = 0.45F;
constexpr float kHighAbove = 0.91F;

struct RivalName {
    std::string country;
    std::string name;
};

constexpr std::string_view kNames = "CSV/DVH_Names";
constexpr std::string_view kCharacters = "CSV/DVH_Names_Characters";

/// The countries and nicknames of the rivals, after the heading. A line that lacks either, as the empty one after a
/// final line break, names nobody.
std::vector<RivalName> ReadRivalNames()
{
    const CsvGrid grid = CSVReader::readCSV(CSVReader::LoadText(kNames));
    std::vector<RivalName> names;
    // Row 0 is the heading. A line with too few cells reads as empty text and is skipped below.
    for (int row = 1; row < grid.Rows(); ++row) {
        std::string country = grid.Cell(0, row).value_or("");
        std::string name = grid.Cell(1, row).value_or("");
        if (!Trim(country).empty() && !Trim(name).empty()) {
            names.push_back({std::move(country), std::move(name)});
        }
    }
    // CreateBots draws from this list by index, so an empty one stops here with an error that
    // names the file.
    if (names.empty()) {
        throw ContentError(fmt::format("{}.csv: there is no line of a country and a name", kNames));
    }
    return names;
}

/// The characters that a tag is made of, one a line after the heading; blank lines hold none.
std::vector<std::string> ReadTagCharacters()
{
    // Each character is kept as a string, so one that takes several bytes stays whole.
    std::vector<std::string> characters;
    const std::vector<std::string> lines = CSVReader::readCSVRetunAllRows(CSVReader::LoadText(kCharacters));
    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (const std::string_view character = Trim(lines[line]); !character.empty()) {
            characters.emplace_back(character);
        }
    }
    if (characters.empty()) {
        throw ContentError(fmt::format("{}.csv: there is no character after the heading", kCharacters));
    }
    return characters;
}

/// Four digits or four characters, to put after a nickname.
std::string DrawNameTag(const std::vector<std::string>& characters)
{
    // Int leaves out its upper bound, as the index draws in this code rely on, so this is an even
    // choice between digits and characters.
    if (Rng().Int(0, 2) == 0) {
        return std::to_string(Rng().Int(1000, 9999));
    }
    std::string tag;
    for (int count = 0; count < kTagLength; ++count) {
        tag += characters.at(Rng().Int(0, static_cast<int>(characters.size())));
    }
    return tag;
}

/// `used` begins with the player's own.
template <class Look>
std::string DrawLook(std::vector<std::string>& used, const std::string& playersOwn)
{
    constexpr int kCount = static_cast<int>(Look::NumberofType);
    // The player's look goes in first, which keeps the bots from drawing it.
    if (used.empty()) {
        used.push_back(playersOwn);
    }
    // The list holds no duplicates, so its size tells when no look is left. With five looks, the
    // player and four bots use them up, and a fifth bot repeats any but the player's, without
    // being added.
    const bool allTaken = used.size() >= kCount;
    while (true) {
        const std::string name(EnumName(static_cast<Look>(Rng().Int(0, kCount))));
        if (allTaken && name != playersOwn) {
            return name;
        }
        // A look that is taken is simply drawn again; the loop ends because at least one is still
        // free here.
        if (std::find(used.begin(), used.end(), name) == used.end()) {
            return used.emplace_back(name);
        }
    }
}

} // namespace

void BotRace::CreateBots()
{
    bots_parent = Node::Create("Bots");
    const std::vector<RivalName> names = ReadRivalNames();
    const std::vector<std::string> characters = ReadTagCharacters();
    numBots = std::max(developer::NumberBots(), 0);

    // Four bots stand 1 apart, at offsets 1.5, 0.5, -0.5 and -1.5. The lower limit of 1 avoids
    // dividing by zero for a single bot.
    const float spacing = kFieldWidth / static_cast<float>(std::max(numBots - 1, 1));
    for (int id = 0; id < numBots; ++id) {
        const auto place = static_cast<float>(id);
        const Vec3 position{Level().startingCharPosition.x, kWaitingHeight, kDepthPerBot * (place + 1)};
        auto& bot = Level().mainCharacterPrefab.Instantiate(position, bots_parent.Get()).Get<PlayerController>();

        // The first id is tested first, so a lone bot is Strong; two bots are one Strong and one
        // Weak.
        const TypeBot type = id == 0 ? TypeBot::Strong : id == numBots - 1 ? TypeBot::Weak : TypeBot::Regular;
        const RivalName& rival = names.at(Rng().Int(0, static_cast<int>(names.size())));
        // Bot_SetUp later builds the bot's nodes and user card from these values, so they have to
        // be in place before it runs.
        bot.Bot_Init(id, rival.country, rival.name + " " + DrawNameTag(characters), type,
                     kFieldWidth / 2 - spacing * place);
        bots.emplace_back(bot);
    }
    Ui().gameView->CreateBotSliders(numBots);
}

std::string BotRace::Bots_GetSkin()
{
    return DrawLook<DataBase::skins>(bots_SkinsUsed, DataBase::GetSelectedCharacterSkin());
}

std::string BotRace::Bots_GetParachute()
{
    return DrawLook<DataBase::parachutes>(bots_ParachutesUsed, DataBase::GetSelectedParachuteSkin());
}

void BotRace::ForEachBot(const std::function<void(PlayerController&)>& visit) const
{
    for (const Ref<PlayerController>& bot : bots) {
        // A bot that no longer exists is passed over but keeps its place in the vector, so the ids
        // of the others still match.
        if (bot) {
            visit(*bot);
        }
    }
}

void BotRace::Bots_SetCurrentInitalSpeed(float speed)
{
    ForEachBot([=](PlayerController& bot) { bot.bot_currentSpeed = speed; });
}

void BotRace::Bots_EnableDistanceReference(bool enable)
{
    ForEachBot([=](PlayerController& bot) { bot.bot_enableDistanceReference = enable; });
}

void BotRace::Bots_LeaveTheAircraft()
{
    ForEachBot(&PlayerController::Bot_LeaveTheAircraft);
}

void BotRace::Bots_ReachMainCharacterAnimation()
{
    ForEachBot(&PlayerController::Bot_ReachMainCharacterAnimation);
}

void BotRace::Bots_SetAnimationState(PlayerController::AnimationState animationState, bool queuesAnimation,
                                     bool resetRotation)
{
    ForEachBot([=](PlayerController& bot) { bot.SetAnimationState(animationState, queuesAnimation, resetRotation); });
}

void BotRace::Bots_OpenParachuetAnimation()
{
    ForEachBot(&PlayerController::Bot_OpenParachuetAnimation);
}

void BotRace::Bots_UpdateFramesReduction()
{
    ForEachBot([](PlayerController& bot) { bot.updateFramesReduction = true; });
}

void BotRace::Bots_ReportFirstLaunchStats()
{
    ForEachBot(&PlayerController::Bot_ReportFirstLaunchStats);
    // The next draw after this starts a new list, with the look that the player wears by then.
    bots_SkinsUsed.clear();
    bots_ParachutesUsed.clear();
}

void BotRace::UpdatePlayerPerformanceStatus()
{
    const float speed = Level().currentSpeed;
    const float maximum = Level().maximumSpeed;
    Performance band = Performance::Regular;
    // With a maximum of 100, a speed of 20 is VeryLow, 30 is Low, 60 is Regular and 95 is High.
    // The lower limits are tested in rising order, so Low needs no check from below.
    if (speed < maximum * kVeryLowBelow) {
        band = Performance::VeryLow;
    } else if (speed < maximum * kLowBelow) {
        band = Performance::Low;
    } else if (speed > maximum * kHighAbove) {
        band = Performance::High;
    }
    Bots_UpdateSpeedByPlayerPerformance(band, false);
}

void BotRace::Bots_UpdateSpeedByPlayerPerformance(Performance characterPerformance, bool ignoreCurrentState)
{
    // The exchange comes first in the condition, so the new band is stored even when the bots are
    // not told. Bot_ExitLevelBound reads it from there.
    if (std::exchange(currentMainCharPerformance, characterPerformance) != characterPerformance || ignoreCurrentState) {
        ForEachBot([=](PlayerController& bot) { bot.Bot_UpdateSpeedByPlayerPerformance(characterPerformance); });
    }
}

void BotRace::Bots_WorldPortalOpen()
{
    if (!Level().isChallengeModeEnable) {
        return;
    }
    ForEachBot([](PlayerController& bot) {
        // Bot_GoalReached has already stopped and hidden the bots that finished.
        if (!bot.bot_isGoalReached) {
            bot.Bot_WorldPortalOpen();
        }
    });
    ReportGoalReached(kHeroId);
}

void BotRace::ReportGoalReached(int idCharacter)
{
    // Finishers who get no row are counted too. If five bots arrive before the hero, the board
    // shows places 1, 2 and 3 and then the hero's 6.
    const int position = ++challengeBoardPositionCounter;
    GameOverView& results = *Ui().gameOverView;
    if (idCharacter == kHeroId) {
        results.AddCharacterToChallengeBoard(position, UserCard::FlagOf("Mexico"), "Tú");
    } else if (position <= kPodiumPlaces) {
        const UserCard& card = *bots.at(idCharacter)->bot_userCard;
        results.AddCharacterToChallengeBoard(position, card.GetFlag(), card.GetName());
    }
}

} // namespace hk

/*
 * Handles the rescue quest, whose mark of success is a duration above zero on its ItemsByTime
 * timer. TobbinRescued_SaveStats updates the timer and the finish date, isTobbinRescued reads the
 * timer together with the contest's deadline, and TobbinRescued_ShowStats writes the results to
 * the log.
 */
#include "engine/core/log.h"
#include "game/data/database.h"
#include "game/data/items_by_time.h"
#include "game/data/text_format.h"
#include "platform/platform.h"

namespace hk {
namespace {

constexpr std::string_view kQuestFinish = "QuestFinish";

/// The quest's timer has no duration until the boss first falls.
int QuestSeconds()
{
    return ItemsByTime::getDurationForItem(ItemsByTime::kTobbinRescue);
}

} // namespace

// The comparison is strict, so the closing moment itself is already too late.
bool DataBase::isValidDateForContest()
{
    return WallClock().Now() < DateTime(2020, 11, 1);
}

void DataBase::TobbinRescued_SaveStats()
{
    // Only the first rescue is recorded. Once the timer has a duration, another call leaves the
    // finish date and the time as they are.
    if (QuestSeconds() <= 0) {
        Prefs().SetString(kQuestFinish, QuestDateText(WallClock().Today()));
        ItemsByTime::increaseTimeForItem(ItemsByTime::kTobbinRescue,
                                         ItemsByTime::getTimeForItem(ItemsByTime::kTobbinRescue));
    }
}

// Asks for the rescue and an open contest together, so a rescue made in time also reads as false
// after the deadline.
bool DataBase::isTobbinRescued()
{
    const bool isRescued = QuestSeconds() > 0 && isValidDateForContest();
    log::Note("{}", isRescued ? "Congrats you rescue tobbin" : "You havent rescue tobbin yet");
    return isRescued;
}

std::string DataBase::QuestStartedText()
{
    return Prefs().GetString("QuestStarted");
}

std::string DataBase::QuestFinishText()
{
    return Prefs().GetString(kQuestFinish);
}

void DataBase::TobbinRescued_ShowStats()
{
    log::Note("User ID: {}", Device().UniqueId());
    log::Note("User Region: {}", Device().Region());
    log::Note("Start playing: {}", QuestStartedText());
    log::Note("End playing: {}", QuestFinishText());
    log::Note("Your quest last: {}", Countdown(QuestSeconds()).FullText());
    log::Note("You Play {} times", GetGamesPlayed());
    log::Note("You complete {} % of the game", overalProgress());
}

} // namespace hk

#pragma once

#include <array>
#include <string>

namespace hk {

class Node;

/// What a milestone or a final rank of the tournament pays.
struct TournamentPrize {
    int alienCoins = 0;
    int racquets = 0;
    int cameras = 0;
    int smashes = 0;

    std::array<int, 4> Amounts() const { return {alienCoins, racquets, cameras, smashes}; }
    /// Pays it, pops the amounts up at `button`, and refreshes the top bar.
    void Grant(const Node& button) const;
};

struct TournamentMilestone {
    /// Counted from what the claim before it left over.
    int cadiesForReward;
    TournamentPrize prize;
};

inline constexpr auto kTournamentMilestones = std::to_array<TournamentMilestone>({
    {200, {.alienCoins = 20}},
    {600, {.cameras = 1}},
    {1000, {.alienCoins = 40}},
    {1800, {.racquets = 1}},
    {3400, {.alienCoins = 80}},
    {4600, {.smashes = 1}},
    {9000, {.alienCoins = 150}},
});

/// The one that the player is working towards; null when all are claimed.
const TournamentMilestone* NextTournamentMilestone();
bool IsTournamentMilestoneReached();

/// The time left, as in "05 Days  03:12:45".
std::string TournamentCountdownText();

} // namespace hk

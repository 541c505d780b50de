/*
 * Reads and changes stored numbers without overflow, and handles name lists in which a comma
 * follows each name.
 */
#include "game/data/stored_values.h"

#include "engine/core/math.h"
#include "engine/core/parse.h"
#include "platform/platform.h"

#include <algorithm>

namespace hk::stored {

constexpr int kLargestCount = 1'000'000'000;

int Count(std::string_view key, int fallback)
{
    return Clamp(Prefs().GetInt(key, fallback), 0, kLargestCount);
}

int Increase(std::string_view key)
{
    // Count holds the old value between 0 and kLargestCount, so adding one cannot overflow; a
    // stored -5 becomes 1.
    const int count = Count(key) + 1;
    Prefs().SetInt(key, count);
    return count;
}

void Add(std::string_view key, int amount)
{
    Prefs().SetInt(key, SaturatingAdd(Prefs().GetInt(key), amount));
}

void Subtract(std::string_view key, int amount)
{
    // Saturating, because the lowest int has no positive counterpart.
    Add(key, SaturatingMultiply(amount, -1));
}

bool ListHas(std::string_view list, StoredName name)
{
    // Splitting "bomb," can leave an empty piece, which an empty name must not match.
    return !name.empty() && std::ranges::count(Split(list, ','), std::string_view(name)) > 0;
}

std::string Appended(std::string list, StoredName name)
{
    // A damaged list must not swallow the new name.
    if (!list.empty() && !list.ends_with(',')) {
        list += ',';
    }
    return list.append(name) + ',';
}

} // namespace hk::stored

/*
 * Each read and write goes straight to the preference store, so a changed switch or bot count
 * shows at the next call.
 */
#include "game/data/developer_switches.h"

#include "platform/platform.h"

namespace hk::developer {
namespace {

constexpr std::string_view kNumberBots = "Test_numberBots";
constexpr int kDefaultBots = 4;

} // namespace

// A stored value other than 1 is off; onByDefault counts only while the key is missing.
bool Switch::IsOn() const
{
    return Prefs().GetInt(key, onByDefault ? 1 : 0) == 1;
}

void Switch::Set(bool isOn) const
{
    Prefs().SetInt(key, isOn ? 1 : 0);
}

int NumberBots()
{
    return Prefs().GetInt(kNumberBots, kDefaultBots);
}

void SetNumberBots(int count)
{
    Prefs().SetInt(kNumberBots, count);
}

} // namespace hk::developer

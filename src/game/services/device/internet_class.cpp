/*
 * Tests the connection by fetching a short sample from the configured probe address and treating
 * any non-empty result as success.
 */
#include "game/services/device/internet_class.h"

#include "engine/core/log.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace hk {
namespace {

constexpr std::chrono::milliseconds kTimeout{5000};
constexpr std::size_t kSampleLength = 80;
constexpr int kFirstGoodStatus = 200;
constexpr int kLastGoodStatus = 298;

} // namespace

bool InternetClass::hasConnection()
{
    return !GetHtmlFromUri(GameSettings().probeUrl).empty();
}

std::string InternetClass::GetHtmlFromUri(const std::string& resource)
{
    HttpAnswer answer = Net().Get(resource, kTimeout, kSampleLength);
    if (answer.outcome == HttpAnswer::Outcome::TimedOut) {
        log::Note("ñomi ñomi");
    }
    if (answer.status < kFirstGoodStatus || answer.status > kLastGoodStatus) {
        return {};
    }
    // Padding keeps success apart from failure: a good answer with an empty body still returns 80
    // NULs, so hasConnection is true.
    answer.body.resize(kSampleLength, '\0');
    return std::move(answer.body);
}

} // namespace hk

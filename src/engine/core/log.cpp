/*
 * Sends messages at or above the threshold to standard error through one spdlog logger that is
 * built on first use. Faults take an extra path first: they raise a counter and go to the
 * listener.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <mutex>

namespace hk::log {
namespace {

std::atomic<int> faults = 0;
// Atomic, like the fault count, because `Write` reads it without taking the lock.
std::atomic<Level> threshold = Level::Note;
std::mutex listening;
std::function<void(std::string_view)> faultListener;

spdlog::logger& Logger()
{
    static spdlog::logger logger = [] {
        spdlog::logger made("hollowkite", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%T.%e %v");
        return made;
    }();
    return logger;
}

} // namespace

void Write(Level level, std::string_view message)
{
    constexpr std::array kPrefixes{"", "warning: ", "error: ", "fault: "};
    // This comes before the threshold test, so a fault that is not printed is still counted and
    // heard.
    if (level == Level::Fault) {
        ++faults;
        // The listener runs while this lock is held, so it must not log a fault or call
        // `SetFaultListener` itself: the mutex is not recursive.
        const std::scoped_lock lock(listening);
        if (faultListener) {
            faultListener(message);
        }
    }
    if (level >= threshold) {
        // All levels go out as spdlog's info, which its default level lets through; the prefix
        // alone tells them apart.
        Logger().info("{}{}", kPrefixes[static_cast<int>(level)], message);
    }
}

void SetThreshold(Level level)
{
    threshold = level;
}

int FaultCount()
{
    return faults;
}

void SetFaultListener(std::function<void(std::string_view)> listener)
{
    const std::scoped_lock lock(listening);
    faultListener = std::move(listener);
}

} // namespace hk::log

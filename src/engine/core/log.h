#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <string_view>

/// The log, on standard error. A fault is a mistake of ours: the player's game goes on, but a test fails.
namespace hk::log {

enum class Level : std::uint8_t { Note, Warning, Error, Fault };

void Write(Level level, std::string_view message);

/// Drops messages below this level; faults are still counted.
void SetThreshold(Level level);

/// The faults logged since the process began.
int FaultCount();

/// The one listener, which may be empty, hears of each fault on the thread that logs it.
void SetFaultListener(std::function<void(std::string_view message)> listener);

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Note, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace hk::log

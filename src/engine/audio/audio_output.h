#pragma once

#include <cstdint>

namespace hk {

/// Where the sound goes. The loopback renders it into memory, on demand.
enum class AudioOutput : std::uint8_t { None, Speakers, Loopback };

} // namespace hk

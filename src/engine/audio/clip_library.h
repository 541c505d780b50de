#pragma once

#include <AL/al.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace hk {

/// The short sounds of a loaded bank. A worker decodes them ahead, so that loading holds up no frame; one that is
/// wanted before its turn is decoded on the spot.
class ClipLibrary {
public:
    explicit ClipLibrary(std::set<std::filesystem::path> paths);
    ~ClipLibrary();

    /// The device's buffer for that file. Throws when it cannot be decoded.
    ALuint Buffer(const std::filesystem::path& path);

private:
    struct Clip {
        std::vector<std::int16_t> samples;
        int channels = 0;
        int rate = 0;
    };

    static Clip Decode(const std::filesystem::path& path);
    void DecodeAhead(const std::stop_token& stop);

    std::map<std::filesystem::path, ALuint> buffers;
    std::mutex mutex; ///< Guards `waiting` and `decoded`.
    std::set<std::filesystem::path> waiting;
    std::map<std::filesystem::path, Clip> decoded;
    std::jthread worker;
};

} // namespace hk

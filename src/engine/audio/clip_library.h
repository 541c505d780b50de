#pragma once

#include <AL/al.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace hk {

/// The short sounds of a loaded bank, named as assets. A worker decodes them ahead, so that loading holds up no frame;
/// one that is wanted before its turn is decoded on the spot.
class ClipLibrary {
public:
    explicit ClipLibrary(std::set<std::string> assets);
    ~ClipLibrary();

    /// The device's buffer for that asset. One that is missing, cannot be decoded or lasts far longer than a short
    /// sound is silence, and said so once in the log: the game goes on without a sound as it does without a device.
    ALuint Buffer(const std::string& asset);

private:
    struct Clip {
        std::vector<std::int16_t> samples;
        int channels = 0;
        int rate = 0;
    };

    static Clip Decode(const std::string& asset);
    static Clip DecodeOrSilence(const std::string& asset);
    void DecodeAhead(const std::stop_token& stop);

    std::map<std::string, ALuint, std::less<>> buffers;
    std::mutex mutex; ///< Guards `waiting` and `decoded`.
    std::set<std::string> waiting;
    std::map<std::string, Clip, std::less<>> decoded;
    std::jthread worker;
};

} // namespace hk

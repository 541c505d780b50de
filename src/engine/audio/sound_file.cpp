/*
 * Decodes a file through libsndfile as an endless run of float samples. The constructor turns away
 * whatever has no usable length or more than two channels, and each `Read` goes on where the last
 * one ended.
 */
#include "engine/audio/sound_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace hk {

SoundFile::SoundFile(const std::filesystem::path& path) : file(nullptr, sf_close)
{
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        // The decoder does not say why it could not open the file; one that cannot be read is not a bad sound.
        const int opened = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (opened < 0) {
            const std::error_code cause(errno, std::generic_category());
            throw std::runtime_error(fmt::format("{}: cannot be read: {}", path.string(), cause.message()));
        }
        close(opened);
    }
    // `Frames` is used to size buffers, so a length that is only a placeholder maximum will not
    // do.
    if (!file || info.frames <= 0 || info.frames == SF_COUNT_MAX || info.channels > 2) {
        throw std::runtime_error(fmt::format("{} is not a mono or stereo sound", path.string()));
    }
    channels = info.channels;
    rate = info.samplerate;
    frames = static_cast<std::size_t>(info.frames);
}

void SoundFile::Read(std::span<float> samples)
{
    bool justRewound = false;
    while (!samples.empty()) {
        // libsndfile reads whole frames, so the span's size has to be a multiple of the channels.
        const sf_count_t count = sf_read_float(file.get(), samples.data(), static_cast<sf_count_t>(samples.size()));
        if (count > 0) {
            samples = samples.subspan(static_cast<std::size_t>(count));
        } else if (justRewound) {
            // Nothing came even from the start of the file; without this way out the loop would
            // never end.
            std::ranges::fill(samples, 0.0F);
            return;
        } else {
            Rewind();
        }
        justRewound = count <= 0;
    }
}

void SoundFile::Rewind()
{
    sf_seek(file.get(), 0, SEEK_SET);
}

} // namespace hk

#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

struct sf_private_tag;

namespace hk {

/// An audio file, open for decoding from start to end.
class SoundFile {
public:
    /// Throws when the file cannot be decoded.
    explicit SoundFile(const std::filesystem::path& path);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    std::size_t Frames() const { return frames; }

    /// Fills `samples` with interleaved frames, going round to the start of the file as often as it takes.
    void Read(std::span<float> samples);
    void Rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int channels = 0;
    int rate = 0;
    std::size_t frames = 0;
};

} // namespace hk

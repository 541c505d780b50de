#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace hk {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    PixelRect Intersection(const PixelRect& other) const;
};

/// Pixels in main memory: premultiplied 0xAARRGGBB, top row first.
struct Bitmap {
    static constexpr std::uint32_t kAlphaMask = 0xff000000;
    /// Of red, green, blue and alpha.
    static constexpr std::array kChannelShifts{16, 8, 0, 24};

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height);

    bool IsEmpty() const { return pixels.empty(); }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const std::uint32_t& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// A copy of an area. Where it reaches outside, the edge pixels repeat.
    Bitmap Cut(const PixelRect& area) const;

    /// These throw when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    void SaveJpeg(const std::filesystem::path& file, int quality = 90) const;
    std::vector<std::uint8_t> EncodePng() const;
    std::vector<std::uint8_t> EncodeJpeg(int quality = 90) const;
};

} // namespace hk

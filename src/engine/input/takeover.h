#pragma once

namespace hk {

/// For a screen that is not the game's, such as an ad. While one of these exists, scaled time stands still whatever the
/// time scale, and `Input` reports nothing. Widgets go on working, so the screen must cover the game's.
class Takeover {
public:
    Takeover();
    ~Takeover();
    Takeover(const Takeover&) = delete;
    Takeover& operator=(const Takeover&) = delete;

    bool BackPressed() const;
};

} // namespace hk

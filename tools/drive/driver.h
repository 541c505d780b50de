#pragma once

#include "drive/rehearsal.h"

#include <nlohmann/json_fwd.hpp>

namespace hk {

/// Plays the game from a script: one command in, one line of JSON out. docs/driver.md lists the commands.
class Driver {
public:
    explicit Driver(const Rehearsal::Options& options) : game(options) {}

    /// The answer has "ok", and "error" when that is false.
    nlohmann::json Execute(std::string_view line);

    /// Every command was ok, and no fault was logged.
    bool Succeeded() const { return allOk && game.Faults() == 0; }
    /// Why the game cannot go on, after a command met a broken asset; empty until then.
    const std::string& BrokenAsset() const { return brokenAsset; }

    Rehearsal game;

private:
    bool allOk = true;
    std::string brokenAsset;
};

} // namespace hk

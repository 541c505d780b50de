#pragma once

#include <stdexcept>
#include <string>

namespace hk {

/// A mistake in an asset, which the game cannot go on from. The message starts with the file and, where there is one,
/// the line.
///
/// A hook, routine or callback that meets one ends as it would for any other exception, but the error is no fault to
/// log and forget: it is kept, and the engine throws it again on the main thread as soon as the step of the frame in
/// which it happened is over, which ends the game.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
/// Keeps the first content error until it is thrown again. Safe to call from any thread.
void KeepContentError(const ContentError& error);
/// Throws the kept error, if there is one, and forgets it.
void ThrowKeptContentError();
/// The kept error's message, forgotten; empty when there is none.
std::string TakeKeptContentError();
} // namespace detail

} // namespace hk

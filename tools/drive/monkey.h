#pragma once

namespace hk {

class Rehearsal;

/// Mashes the game at random for that long: taps, double taps, holds, drags, the back key and trips to the background.
/// It ends with the finger up and the game in the foreground.
void RunMonkey(Rehearsal& game, double seconds);

} // namespace hk

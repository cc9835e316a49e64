#pragma once

namespace desktop {

/// A mouse is only one finger, so in a battle 'd', 'f', 'j' and 'k' are four more, each on a lane's
/// button: the four lanes in hard mode, and left, left, right, right in normal mode.
void touchLaneOfKey(char letter, bool down);

} // namespace desktop

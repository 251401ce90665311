#pragma once

namespace corvanta {

// Disable and enable the animation-speed frame of the lesson window, so the
// speed cannot change in the middle of a movement.
void DisableAnimSpeed();
void EnableAnimSpeed();

}  // namespace corvanta

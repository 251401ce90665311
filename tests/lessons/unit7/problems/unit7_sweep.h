#pragma once
// The unit 7 sweeps take the shared checks: money texts and boxes, and the
// fit of a comment in a wiper box of a given size.
#include "../../../support/money_sweep.h"

namespace corvanta::unit7::sweep {

using namespace corvanta::lessons::sweep;

}  // namespace corvanta::unit7::sweep

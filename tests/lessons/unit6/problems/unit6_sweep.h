#pragma once
// The unit 6 sweeps take the shared checks: money boxes and worked lines.
#include "../../../support/money_sweep.h"
#include "../../../support/pure_test_support.h"
#include "lesson_window/number_format.h"

#include <cstdint>
#include <string>

namespace corvanta::unit6::sweep {

using namespace corvanta::lessons::sweep;

inline int Columns(const Text& t) { return static_cast<int>(t.size()); }

}  // namespace corvanta::unit6::sweep

#pragma once
// What every test program shares, pure or not: putting the process-wide
// state back to the tests' defaults.

namespace corvanta {

// Puts the engine state, the generator's entropy, the clocks and the fatal
// ending back to their test defaults (fatal ends throw), then runs the reset
// its test main added for what the program links beyond pure code.
void resetForTest();
// The test main of programs with windows adds the reset of their services.
void setExtraTestReset(void (*reset)());

}  // namespace corvanta

#pragma once

namespace corvanta {

// The unit-test driver the dispatcher calls for the "UNIT TEST" entry.
void RunUnitTest();

}  // namespace corvanta

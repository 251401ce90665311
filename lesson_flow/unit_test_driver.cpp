#include "lesson_flow/unit_test_driver.h"

namespace corvanta {

// Placeholder until the unit-test driver is built.
void RunUnitTest() {}

}  // namespace corvanta

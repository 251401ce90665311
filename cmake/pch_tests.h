// The test programs' shared headers: the engine's set and GoogleTest.
#include "pch_widgets.h"

#include <gtest/gtest.h>

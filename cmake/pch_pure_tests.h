// The pure test programs' shared headers: pure code's set and GoogleTest.
#include "pch_pure.h"

#include <gtest/gtest.h>

#pragma once
// What the unit 8 sweeps add to the shared ones: the amounts in
// ten-thousandths that the worked steps write.
#include "../../../support/money_sweep.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace corvanta::unit8::sweep {

using namespace corvanta::lessons::sweep;

// An amount in ten-thousandths as the worked steps write it: two decimals at
// least, the third and fourth only when they are not zero ("$8.6415", "$9.03").
inline Text ProductText(std::int64_t tenThousandths)
{
    Text t = MoneyText(tenThousandths / 100);
    const std::int64_t rest = tenThousandths % 100;
    if (rest != 0) {
        t += std::to_string(rest / 10);
        if (rest % 10 != 0)
            t += std::to_string(rest % 10);
    }
    return t;
}

}  // namespace corvanta::unit8::sweep

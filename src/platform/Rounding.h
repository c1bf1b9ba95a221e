#pragma once

#include <cmath>

namespace platform {

// Nearest integer, halves to the even one (2.5 gives 2, 3.5 gives 4), whatever the
// floating-point rounding mode, so a result never depends on the machine's settings.
inline int RoundHalfToEven(double a_Value) {
    const double floor = std::floor(a_Value);
    const double fraction = a_Value - floor;
    if (fraction < 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) == 0.0)) {
        return static_cast<int>(floor);
    }
    return static_cast<int>(floor + 1.0);
}

}  // namespace platform

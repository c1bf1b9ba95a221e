#pragma once

namespace Custom {

// The game's front to the shared generator: every game decision draws through here.
class Random {
public:
    // One draw, a_Min <= n < a_Max; a_Min when the range is empty.
    static int Range(int a_Min, int a_Max);
    // One draw, a_Min <= x <= a_Max; both bounds can come.
    static float Range(float a_Min, float a_Max);
};

}  // namespace Custom

/*
 * Forwards both draws to the global platform generator, so seeding that generator also steers
 * these.
 */
#include "content/CustomRandom.h"

#include "platform/Random.h"

namespace Custom {

int Random::Range(int a_Min, int a_Max) {
    return platform::Random::Global().Range(a_Min, a_Max);
}

float Random::Range(float a_Min, float a_Max) {
    return platform::Random::Global().Range(a_Min, a_Max);
}

}  // namespace Custom

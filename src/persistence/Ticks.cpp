/*
 * Turns system_clock moments into ticks by flooring the time since 1970 and adding
 * kTicksToUnixEpoch, so moments before 1970 round down too.
 */
#include "persistence/Ticks.h"

#include <ctime>

namespace ticks {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

}  // namespace

std::int64_t LocalTicksAt(std::chrono::system_clock::time_point a_Time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(a_Time);
    std::tm local{};
    localtime_r(&seconds, &local);
    const Ticks sinceEpoch = std::chrono::floor<Ticks>(a_Time.time_since_epoch());
    // tm_gmtoff is seconds east of UTC, daylight saving included: two hours ahead adds 7,200 *
    // 10,000,000 = 72,000,000,000 ticks.
    return kTicksToUnixEpoch + sinceEpoch.count() +
           static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

std::int64_t UtcDateTicksAt(std::chrono::system_clock::time_point a_Time) {
    const auto day = std::chrono::floor<std::chrono::days>(a_Time);
    return kTicksToUnixEpoch + std::chrono::duration_cast<Ticks>(day.time_since_epoch()).count();
}

}  // namespace ticks

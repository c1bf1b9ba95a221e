#pragma once

#include <chrono>
#include <cstdint>

// Times in the player's files are 100-nanosecond ticks since 1 January of the year 1.
namespace ticks {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 60 * 60 * 24;
// From 1 January 1 to 1 January 1970.
inline constexpr std::int64_t kTicksToUnixEpoch = 621'355'968'000'000'000;

// a_Time on the local clock of this machine.
std::int64_t LocalTicksAt(std::chrono::system_clock::time_point a_Time);
// Midnight of the UTC day a_Time falls on, so every moment of one UTC day gives the same value.
std::int64_t UtcDateTicksAt(std::chrono::system_clock::time_point a_Time);

}  // namespace ticks

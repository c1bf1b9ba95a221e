/*
 * Fixes the day the tests run on. The date is read and checked once, and a global GoogleTest
 * environment then sets the default clock to noon of that day.
 */
#include "TestDate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace test_date {

namespace {

constexpr const char* kDefaultDate = "2025-03-14";

std::string ReadDate() {
    const char* chosen = std::getenv("SHOREGUARD_TEST_DATE");
    // A variable that is set but empty counts as not set, and gives no message.
    if (!chosen || !*chosen) {
        return kDefaultDate;
    }
    if (!platform::WallClock::ParseDate(chosen)) {
        std::fprintf(stderr, "SHOREGUARD_TEST_DATE=%s is not a date (YYYY-MM-DD); using %s\n",
                     chosen, kDefaultDate);
        return kDefaultDate;
    }
    return chosen;
}

// Pins the clock before any test runs.
class PinnedDay : public ::testing::Environment {
public:
    void SetUp() override {
        // Captured by value, so the clock stands still during the tests.
        const platform::WallClock::TimePoint now = GetNow();
        platform::WallClock::SetDefault([now] { return now; });
    }
};

// GoogleTest takes ownership of the environment and deletes it.
const ::testing::Environment* const s_PinnedDay =
    ::testing::AddGlobalTestEnvironment(new PinnedDay);

}  // namespace

const std::string& GetDate() {
    static const std::string s_Date = ReadDate();
    return s_Date;
}

platform::WallClock::TimePoint GetNow() {
    // The dereference relies on ReadDate returning only dates that parse, so kDefaultDate must be
    // a valid one.
    return platform::WallClock::NoonOf(*platform::WallClock::ParseDate(GetDate()));
}

}  // namespace test_date

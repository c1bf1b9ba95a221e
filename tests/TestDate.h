#pragma once

#include <string>

#include "platform/WallClock.h"

// The day every test lives on: SHOREGUARD_TEST_DATE (YYYY-MM-DD) when set, else a fixed day. The
// game's clock stands at noon UTC of that day unless a test sets its own time, so the suite
// passes on any real date and CI can run the daily cases on chosen days.
namespace test_date {

// YYYY-MM-DD, as `sim --date` takes it.
const std::string& GetDate();
platform::WallClock::TimePoint GetNow();

}  // namespace test_date

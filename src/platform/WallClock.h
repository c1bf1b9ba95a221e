#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The calendar time of the player's world: what "today" is for the daily island, the daily
// results and the time stamps of the save files. The whole game asks this one clock, so a test or
// the headless tool can set the day, and nothing else reads the system's time of day.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    static TimePoint Now();
    // a_Source answers from now on; an empty one goes back to the default source.
    static void Set(Source a_Source);
    // The clock stands still at a_Time.
    static void SetFixed(TimePoint a_Time);
    // What an empty Set goes back to: the system clock, unless a test binary pins it to a day.
    static void SetDefault(Source a_Source);

    // Exactly YYYY-MM-DD, and a day the calendar has; none otherwise.
    static std::optional<std::chrono::year_month_day> ParseDate(std::string_view a_Text);
    // Noon UTC of a_Date: the same UTC day in every time zone from -12 to +11 hours.
    static TimePoint NoonOf(std::chrono::year_month_day a_Date);
    // The UTC date of a_Time as YYYY-MM-DD.
    static std::string FormatDate(TimePoint a_Time);
};

}  // namespace platform

/*
 * Gives the current time from a chain of two replaceable functions with the system clock behind
 * them, and converts between dates and time points in UTC. Now asks the current source first, then
 * the default one. Both sources are state shared by the whole process, so a change reaches every
 * later call of Now.
 */
#include "platform/WallClock.h"

#include <cctype>
#include <cstdio>
#include <utility>

namespace platform {

namespace {

// A static inside a function is built on its first call, so a source can be set even while other
// files' statics are being initialised.
WallClock::Source& DefaultSource() {
    static WallClock::Source s_Default;
    return s_Default;
}

WallClock::Source& CurrentSource() {
    static WallClock::Source s_Current;
    return s_Current;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
    if (const Source& current = CurrentSource()) {
        return current();
    }
    if (const Source& fallback = DefaultSource()) {
        return fallback();
    }
    return std::chrono::system_clock::now();
}

void WallClock::Set(Source a_Source) {
    CurrentSource() = std::move(a_Source);
}

void WallClock::SetFixed(TimePoint a_Time) {
    Set([a_Time] { return a_Time; });
}

void WallClock::SetDefault(Source a_Source) {
    DefaultSource() = std::move(a_Source);
}

std::optional<std::chrono::year_month_day> WallClock::ParseDate(std::string_view a_Text) {
    // The length test comes first, so indexes 4 and 7 exist.
    if (a_Text.size() != 10 || a_Text[4] != '-' || a_Text[7] != '-') {
        return std::nullopt;
    }
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        for (std::size_t i = starts[part]; i < starts[part] + lengths[part]; ++i) {
            // isdigit is undefined for negative char values, hence the cast. Signs and spaces fail
            // here too.
            if (!std::isdigit(static_cast<unsigned char>(a_Text[i]))) {
                return std::nullopt;
            }
            parts[part] = parts[part] * 10 + (a_Text[i] - '0');
        }
    }
    const std::chrono::year_month_day date{std::chrono::year{parts[0]},
                                           std::chrono::month{static_cast<unsigned>(parts[1])},
                                           std::chrono::day{static_cast<unsigned>(parts[2])}};
    // "2023-02-29" has the right shape and digits but is turned away here.
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

WallClock::TimePoint WallClock::NoonOf(std::chrono::year_month_day a_Date) {
    return std::chrono::sys_days{a_Date} + std::chrono::hours{12};
}

std::string WallClock::FormatDate(TimePoint a_Time) {
    // floor rounds to the earlier day, so an hour before the epoch gives 1969-12-31; truncation
    // would give 1970-01-01.
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(a_Time)};
    char text[16];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace platform

#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/Clock.h"

namespace platform {

// A volume going linearly from one value to another over a time, stepped by the caller's frames.
// Time adds up in whole microseconds, as the clock's does, so a fade of 1.5 s ends on the frame
// that reaches 1.5 s.
struct VolumeFade {
    float m_From = 0.0f;
    float m_To = 0.0f;
    std::int64_t m_Duration = 0;
    std::int64_t m_Elapsed = 0;
    bool m_Running = false;

    static VolumeFade Start(float a_From, float a_To, float a_Seconds) {
        return {a_From, a_To, SecondsToMicroseconds(a_Seconds), 0, true};
    }

    // Moves on by a_Seconds and gives the volume reached.
    float Advance(float a_Seconds) {
        m_Elapsed = std::min(m_Elapsed + SecondsToMicroseconds(a_Seconds), m_Duration);
        return GetVolume();
    }
    float GetVolume() const {
        if (m_Duration <= 0 || m_Elapsed >= m_Duration) {
            return m_To;
        }
        const float t = static_cast<float>(m_Elapsed) / static_cast<float>(m_Duration);
        return m_From + (m_To - m_From) * t;
    }
    bool IsDone() const { return m_Elapsed >= m_Duration; }
};

}  // namespace platform

#pragma once

#include <algorithm>

namespace platform {

// A volume going linearly from one value to another over a time, stepped by the caller's clock.
struct VolumeFade {
    float m_From = 0.0f;
    float m_To = 0.0f;
    float m_Duration = 0.0f;
    float m_Elapsed = 0.0f;
    bool m_Running = false;

    static VolumeFade Start(float a_From, float a_To, float a_Duration) {
        return {a_From, a_To, a_Duration, 0.0f, true};
    }

    // Moves on by a_Seconds and gives the volume reached.
    float Advance(float a_Seconds) {
        m_Elapsed = std::min(m_Elapsed + std::max(a_Seconds, 0.0f), m_Duration);
        return GetVolume();
    }
    float GetVolume() const {
        if (!(m_Duration > 0.0f)) {
            return m_To;
        }
        const float t = m_Elapsed / m_Duration;
        return m_From + (m_To - m_From) * t;
    }
    bool IsDone() const { return m_Elapsed >= m_Duration; }
};

}  // namespace platform

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/OverlapWorld.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace platform {

namespace {

// Clears the re-entry flag however the frame ends.
class AdvanceGuard {
public:
    explicit AdvanceGuard(bool& a_Flag) : m_Flag(a_Flag) { m_Flag = true; }
    ~AdvanceGuard() { m_Flag = false; }
    AdvanceGuard(const AdvanceGuard&) = delete;
    AdvanceGuard& operator=(const AdvanceGuard&) = delete;

private:
    bool& m_Flag;
};

}  // namespace

Clock& Clock::Get() {
    static Clock s_Clock;
    return s_Clock;
}

void Clock::Advance(float a_FrameTime) {
    if (m_IsAdvancing) {
        Log::Error("Clock::Advance called from inside a frame; the nested frame is skipped");
        return;
    }
    const AdvanceGuard guard(m_IsAdvancing);

    // No time for a negative or NaN frame; a hitch counts as the longest frame.
    const float frameTime = a_FrameTime > 0.0f ? std::min(a_FrameTime, kMaxFrameTime) : 0.0f;
    const std::int64_t frameMicros = SecondsToMicroseconds(frameTime);
    ++m_FrameCount;
    m_FrameTime = frameTime;
    m_FrameMicroseconds += frameMicros;
    // Whole microseconds of step budget; a rate of 1 adds the frame exactly.
    m_UnsteppedMicroseconds +=
        m_StepRate == 1.0f
            ? frameMicros
            : static_cast<std::int64_t>(static_cast<double>(frameMicros) * m_StepRate + 0.5);

    // A hook may reset the clock (leaving a run); that empties the budget and ends the loop.
    while (m_UnsteppedMicroseconds >= kFixedStepMicroseconds) {
        m_UnsteppedMicroseconds -= kFixedStepMicroseconds;
        RunFixedStep();
    }

    Scene& scene = Scene::Get();
    scene.RaiseFrame(frameTime);
    Sequences::Get().Advance(TimeBase::Frame);
    Tweens::Get().Advance(TimeBase::Frame);
    scene.FlushDestroyed();
}

void Clock::RunFixedStep() {
    // Read once per step, so a speed change mid-step takes effect from the next one.
    const float combatDelta = kFixedStep * m_GameSpeed;
    ++m_FixedStepCount;
    m_CombatMicroseconds += SecondsToMicroseconds(combatDelta);

    Scene& scene = Scene::Get();
    scene.RaiseFixedStep(combatDelta);
    Sequences::Get().Advance(TimeBase::Combat);
    Tweens::Get().Advance(TimeBase::Combat);
    // Overlap events see where everything moved during the whole step.
    OverlapWorld::Get().RunPhysicsPass();
    scene.FlushDestroyed();
}

void Clock::RunFrames(int a_Frames, float a_FrameTime) {
    for (int frame = 0; frame < a_Frames; ++frame) {
        Advance(a_FrameTime);
    }
}

std::int64_t Clock::GetMicroseconds(TimeBase a_TimeBase) const {
    return a_TimeBase == TimeBase::Combat ? m_CombatMicroseconds : m_FrameMicroseconds;
}

std::uint64_t Clock::GetPassCount(TimeBase a_TimeBase) const {
    return a_TimeBase == TimeBase::Combat ? m_FixedStepCount : m_FrameCount;
}

namespace {

// A finite multiplier of zero or more replaces a_Rate; anything else is logged and refused.
void SetRate(float& a_Rate, float a_Value, const char* a_Name) {
    if (!std::isfinite(a_Value) || a_Value < 0.0f) {
        Log::Warning(std::string("Clock: ") + a_Name +
                     " must be a finite number, zero or more; keeping " + std::to_string(a_Rate));
        return;
    }
    a_Rate = a_Value;
}

}  // namespace

void Clock::SetGameSpeed(float a_GameSpeed) {
    SetRate(m_GameSpeed, a_GameSpeed, "game speed");
}

void Clock::SetStepRate(float a_StepRate) {
    SetRate(m_StepRate, a_StepRate, "step rate");
}

void Clock::Reset() {
    m_FrameCount = 0;
    m_FixedStepCount = 0;
    m_FrameTime = 0.0f;
    m_GameSpeed = 1.0f;
    m_StepRate = 1.0f;
    m_FrameMicroseconds = 0;
    m_CombatMicroseconds = 0;
    m_UnsteppedMicroseconds = 0;
}

}  // namespace platform

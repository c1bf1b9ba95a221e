#pragma once

#include <cstdint>

namespace platform {

// Which clock a timed thing follows: the frame time, or the combat clock (fixed steps, run more
// often with fast forward and not at all while paused).
enum class TimeBase : std::uint8_t { Frame, Combat };

// Clocks count whole microseconds. Rounding each frame to 1 us loses nothing a display can measure,
// and integers add up without drift: a frame of exactly one fixed step is one fixed step forever.
inline constexpr std::int64_t kMaxMicroseconds = 1'000'000'000'000'000;  // about 31 years

// Negative, zero and NaN count as no time; huge values are capped.
constexpr std::int64_t SecondsToMicroseconds(float a_Seconds) {
    if (!(a_Seconds > 0.0f)) {
        return 0;
    }
    const double micros = static_cast<double>(a_Seconds) * 1e6 + 0.5;
    return micros >= static_cast<double>(kMaxMicroseconds) ? kMaxMicroseconds
                                                           : static_cast<std::int64_t>(micros);
}

// The one simulated clock. A frame runs as many fixed steps as its time allows, then the frame
// part:
//   each fixed step: OnFixedStep(combat delta) on every object, combat-time sequences and tweens,
//                    the physics pass (overlap events), freeing of destroyed objects;
//   then the frame:  OnFrame(frame time) on every object, frame-time sequences and tweens, freeing.
// Nothing sleeps: headless runs go as fast as the CPU allows, a window passes measured frame times.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr std::int64_t kFixedStepMicroseconds = SecondsToMicroseconds(kFixedStep);
    // A longer frame (a dragged window, a breakpoint) counts as this long, so a hitch runs at most
    // a dozen fixed steps instead of thousands.
    static constexpr float kMaxFrameTime = 0.25f;

    static Clock& Get();

    // One frame of the given length. Called from inside a frame it does nothing (logged).
    void Advance(float a_FrameTime);
    // Headless play: this many frames back to back.
    void RunFrames(int a_Frames, float a_FrameTime = kFixedStep);

    std::uint64_t GetFrameCount() const { return m_FrameCount; }
    // The current (or last) frame's time, after clamping.
    float GetFrameTime() const { return m_FrameTime; }
    double GetTotalFrameTime() const { return MicrosecondsToSeconds(m_FrameMicroseconds); }
    double GetTotalCombatTime() const { return MicrosecondsToSeconds(m_CombatMicroseconds); }
    std::uint64_t GetFixedStepCount() const { return m_FixedStepCount; }

    // Time so far on a clock, and how many passes it has had (frames, or fixed steps). Both count
    // the current frame or step from its start on.
    std::int64_t GetMicroseconds(TimeBase a_TimeBase) const;
    std::uint64_t GetPassCount(TimeBase a_TimeBase) const;

    // Multiplier of each step's combat time; 0 holds combat still. Negative, infinite or NaN is
    // refused (logged). The game itself leaves it at 1 and speeds up through the step rate: a
    // longer step lets a fast enemy walk past a tower's reach between two looks, so the outcome
    // of a wave would depend on the speed it was watched at.
    void SetGameSpeed(float a_GameSpeed);
    float GetGameSpeed() const { return m_GameSpeed; }

    // Fixed steps per step's worth of frame time: 1.5 runs three steps in the time of two, the
    // fraction carried to the next frame; 0 runs none (paused). Refused as the game speed is.
    void SetStepRate(float a_StepRate);
    float GetStepRate() const { return m_StepRate; }

    // Back to frame zero at game speed and step rate 1.
    void Reset();

private:
    static double MicrosecondsToSeconds(std::int64_t a_Micros) {
        return static_cast<double>(a_Micros) / 1e6;
    }

    void RunFixedStep();

    std::uint64_t m_FrameCount = 0;
    std::uint64_t m_FixedStepCount = 0;
    float m_FrameTime = 0.0f;
    float m_GameSpeed = 1.0f;
    float m_StepRate = 1.0f;
    std::int64_t m_FrameMicroseconds = 0;
    std::int64_t m_CombatMicroseconds = 0;
    // Frame time, times the step rate, not yet spent on fixed steps; always below one step
    // between frames.
    std::int64_t m_UnsteppedMicroseconds = 0;
    bool m_IsAdvancing = false;
};

}  // namespace platform

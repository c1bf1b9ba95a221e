#pragma once

#include "core/flow/LayerGuard.h"

#include <cstdint>

#include "grid/GridPosition.h"
#include "platform/Handle.h"
#include "platform/Random.h"

class TileGroup;

// A held group moved or turned onto a spot where it cannot go tips over and springs back, so a
// refusal reads without looking at the frame colours. Looks only: the tilt's axis and sign come
// from a generator of its own, never from a run's streams nor the shared cosmetic one.
class HeldGroupJiggle {
public:
    static constexpr float kTiltDegrees = 20.0f;
    static constexpr float kSettleSeconds = 0.15f;
    static constexpr std::int32_t kRandomSeed = 5417;

    enum class Axis : std::uint8_t { X, Z };
    struct Tilt {
        Axis m_Axis = Axis::X;
        float m_Radians = 0.0f;
    };

    // Every frame with the group held now (or null): a move or turn onto a refused spot starts a
    // jiggle; a group just taken up starts none.
    void Follow(const TileGroup* a_Group, double a_Now);
    void Start(double a_Now);
    // Full tilt at the start, easing back with a small overshoot, none after kSettleSeconds.
    Tilt GetTilt(double a_Now) const;

private:
    platform::Random m_Random{kRandomSeed};
    platform::Handle<TileGroup> m_Group;
    GridPosition m_Origin;
    int m_Rotation = 0;
    Axis m_Axis = Axis::X;
    float m_Sign = 1.0f;
    // Negative while none runs.
    double m_StartSeconds = -1.0;
};

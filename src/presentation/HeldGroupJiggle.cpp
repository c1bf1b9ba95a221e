/*
 * Notices when the held group has moved or turned onto a refused spot, and works out the tilt to
 * draw for it. Follow compares the group with what it stored on the call before and notes the
 * start time, and GetTilt turns the time passed into an angle. Both need times from the same
 * clock.
 */
#include "presentation/HeldGroupJiggle.h"

#include <numbers>

#include "grid/TileGroup.h"
#include "platform/Tween.h"

void HeldGroupJiggle::Follow(const TileGroup* a_Group, double a_Now) {
    const platform::Handle<TileGroup> group(a_Group);
    if (!a_Group) {
        m_Group.Reset();
        m_StartSeconds = -1.0;
        return;
    }
    // Both comparisons must come before the stored values are overwritten, or no move would ever
    // be seen.
    const bool isSameGroup = group == m_Group;
    const bool hasMoved = a_Group->m_Origin != m_Origin || a_Group->m_Rotation != m_Rotation;
    m_Group = group;
    m_Origin = a_Group->m_Origin;
    m_Rotation = a_Group->m_Rotation;
    if (!isSameGroup || !hasMoved) {
        return;
    }
    const std::vector<TilePlacementIndicator>& indicators = a_Group->m_TilePlacementIndicators;
    // The front indicator speaks for the whole group, and a group without indicators counts as not
    // refused.
    const bool isRefused =
        !indicators.empty() && indicators.front().m_Status == TilePlacementIndicator::Status::Red;
    if (isRefused) {
        Start(a_Now);
    }
}

void HeldGroupJiggle::Start(double a_Now) {
    m_Axis = m_Random.Range(0, 2) == 0 ? Axis::X : Axis::Z;
    m_Sign = m_Random.Range(0, 2) == 0 ? 1.0f : -1.0f;
    m_StartSeconds = a_Now;
}

HeldGroupJiggle::Tilt HeldGroupJiggle::GetTilt(double a_Now) const {
    const double age = a_Now - m_StartSeconds;
    if (m_StartSeconds < 0.0 || age < 0.0 || age >= kSettleSeconds) {
        return {m_Axis, 0.0f};
    }
    const float settled =
        platform::Evaluate(platform::Ease::OutBack, static_cast<float>(age / kSettleSeconds));
    const float full = kTiltDegrees * std::numbers::pi_v<float> / 180.0f;
    // At age 0 nothing has settled, so the tilt is the full 20 degrees, about 0.349 radians.
    // OutBack rises past 1 before it ends, so the factor turns negative for a moment and the group
    // swings to the other side.
    return {m_Axis, m_Sign * full * (1.0f - settled)};
}

/*
 * Builds a pickup's save record, leaving the hidden name empty, and eases its drop height down
 * over time.
 */
#include "grid/Pickup.h"

#include "platform/Tween.h"

Pickup::SaveData Pickup::GetSaveData() const {
    return {m_Position, GetName(), {}};
}

float Pickup::GetDropHeight(double a_Now) const {
    const auto progress = static_cast<float>((a_Now - m_CreatedAtTime) / kDropSeconds);
    return kDropHeight * (1.0f - platform::Evaluate(platform::Ease::OutBounce, progress));
}

#pragma once

#include <cstdint>

#include "core/Tribe.h"
#include "grid/GridPosition.h"
#include "platform/Object.h"

class DescriptionDebuff;

// A trap template: what a trap tile or a reward lays on a road cell. Damage and timing of spikes,
// fire and ice come from the run values, so rewards strengthen every trap of a kind.
class Trap : public platform::Object {
public:
    PLATFORM_OBJECT(Trap)
    using Object::Object;

    enum class Class : std::int32_t { TrapDebuff, TrapIce, TrapFire, TrapSpikes };

    Class m_Class = Class::TrapDebuff;
    Tribe m_Tribe = Tribe::None;
    // Debuff and ice traps.
    const DescriptionDebuff* m_DebuffDescription = nullptr;
    // Fire traps: seconds between burns, and of the raised and lowered phases.
    float m_TickSpeed = 0.2f;
    float m_Uptime = 4.2f;
    float m_DownTime = 1.4f;

    // The road cell of a trap laid in a run.
    GridPosition m_Position;

    virtual void OnCreated() {}
};

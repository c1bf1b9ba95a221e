#pragma once

#include <cstdint>

#include "platform/Object.h"
#include "platform/Transform.h"

// A timed effect that projectiles and traps put on enemies. The type only labels the kind; what
// the debuff does comes from the other fields.
class DescriptionDebuff : public platform::Object {
public:
    PLATFORM_OBJECT(DescriptionDebuff)
    using Object::Object;

    enum class Type : std::int32_t { Poison = 0, Ice = 1, Gold = 2 };

    Type m_Type = Type::Poison;
    // Seconds of combat clock.
    float m_Duration = 0.0f;
    // Added to the enemy's speed modifier while the debuff lasts.
    float m_MovementSpeedModifier = 0.0f;
    bool m_HasTick = false;
    float m_TickDuration = 0.0f;
    float m_DamagePerTick = 0.0f;
    // A second hit of a debuff that does not stack only restarts the first one's duration.
    bool m_IsStackable = false;
    bool m_HasColor = false;
    platform::Colour m_DebuffColor;
    float m_DamageOnApply = 0.0f;
    // Added to the enemy's coin drop modifier while the debuff lasts.
    float m_IncreaseCoinDropChance = 0.0f;
};

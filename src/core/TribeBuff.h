#pragma once

#include "core/Tribe.h"
#include "platform/Json.h"

// Extra damage for every tower and trap of one tribe.
struct TribeBuff {
    Tribe m_Tribe = Tribe::None;
    float m_Damage = 0.0f;
    // Carried with the buff; no rule reads it.
    float m_AttackSpeedIncrease = 0.0f;

    friend bool operator==(const TribeBuff&, const TribeBuff&) = default;
    PLATFORM_JSON_FIELDS(TribeBuff, m_Tribe, m_Damage, m_AttackSpeedIncrease)
};

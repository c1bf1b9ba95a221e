#pragma once

#include <cstdint>

#include "platform/Object.h"

// A campaign template: its waves, its budget and the content it brings.
class Campaign : public platform::Object {
public:
    PLATFORM_OBJECT(Campaign)
    using Object::Object;

    enum class Type : std::int32_t {
        BaseGame = 0,
        Archery = 1,
        BurningEmbers = 2,
        ArcaneSecrets = 3,
        Arboretum = 4,
        Progress = 5,
        TrainingGrounds = 6,
    };

    // Waves of a Campaign-mode run of this campaign.
    int m_NumWaves = 40;
    float m_WaveBudgetMultiplier = 1.0f;
    Type m_Type = Type::BaseGame;
};

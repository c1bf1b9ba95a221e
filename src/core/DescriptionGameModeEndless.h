#pragma once

#include "core/DescriptionGameMode.h"

// Endless waves grow without a table: the budget is the path's age raised to an exponent.
class DescriptionGameModeEndless : public DescriptionGameMode {
public:
    PLATFORM_OBJECT(DescriptionGameModeEndless)
    using DescriptionGameMode::DescriptionGameMode;

    float m_WaveBudgetExponent = 1.5f;

    int GetBudgetByPathAge(int a_Age) const override;
};

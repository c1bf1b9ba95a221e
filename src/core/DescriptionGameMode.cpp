/*
 * Looks up a path's wave budget by its age, with 1 as the fallback.
 */
#include "core/DescriptionGameMode.h"

#include <cstddef>

#include "core/DescriptionWaves.h"

int DescriptionGameMode::GetBudgetByPathAge(int a_Age) const {
    // A negative age is turned away before the cast below, which would make it a huge index.
    if (!m_WavesDescription || a_Age < 0) {
        return 1;
    }
    const std::vector<int>& budget = m_WavesDescription->m_WaveBudget;
    const auto age = static_cast<std::size_t>(a_Age);
    return age < budget.size() ? budget[age] : 1;
}

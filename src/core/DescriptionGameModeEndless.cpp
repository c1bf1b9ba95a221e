#include "core/DescriptionGameModeEndless.h"

#include <cmath>
#include <limits>

int DescriptionGameModeEndless::GetBudgetByPathAge(int a_Age) const {
    // Single precision on purpose: budgets must come out the same as they always have.
    const float budget = std::floor(std::pow(static_cast<float>(a_Age), m_WaveBudgetExponent));
    // Out-of-range results (infinity, NaN, huge) read as the smallest int, as a plain cast would
    // on the hardware the budgets were tuned on.
    if (!(budget >= static_cast<float>(std::numeric_limits<int>::min()) &&
          budget < static_cast<float>(std::numeric_limits<int>::max()))) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(budget);
}

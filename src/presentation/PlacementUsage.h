#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <vector>

#include "grid/TileGroup.h"

// What putting the held group down would spend, as the label beside it says it: "Uses 1 bridge",
// "Uses 2 bombs". One line per resource; none when the placement spends nothing or is refused.
namespace PlacementUsage {

std::vector<std::string> Describe(const TileGroup::BridgeUsageIndicator& a_Indicator);

}  // namespace PlacementUsage

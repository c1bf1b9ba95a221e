#pragma once

#include "grid/GridPosition.h"
#include "platform/Json.h"

// A cell in a saved run: {"x": .., "y": ..}.
PLATFORM_JSON_FIELDS_EXTERNAL(GridPosition, x, y)

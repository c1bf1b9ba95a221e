#pragma once

#include <vector>

#include "combat/Range.h"
#include "grid/Tile.h"

// A flag: it grows the island over the cells of its range.
class TileFlag : public Tile {
public:
    PLATFORM_OBJECT(TileFlag)
    explicit TileFlag(const Tile& a_Template) : Tile(a_Template) {}

    void OnSpawnedOnGrid() override;
    // The cells the flag would raise are its range's cells around it, not turned with it.
    void SetRange(const Range* a_Range);
    // The range of the flag's own template.
    const Range* GetTemplateRange() const;
    std::vector<GridPosition> GetRangePositions() const;
};

// A trap tile: lays its trap on the road it is placed on.
class TileTrap : public Tile {
public:
    PLATFORM_OBJECT(TileTrap)
    explicit TileTrap(const Tile& a_Template) : Tile(a_Template) {}
};

// A card that only clears its cell: it goes as soon as it is placed.
class TileEmpty : public Tile {
public:
    PLATFORM_OBJECT(TileEmpty)
    explicit TileEmpty(const Tile& a_Template) : Tile(a_Template) {}

    void OnPlaced(bool a_FromSaveGameState) override;
};

#pragma once

#include <cstdint>
#include <vector>

#include "content/ExpansionUnlockable.h"
#include "content/Rarity.h"
#include "grid/GridPosition.h"

class Tile;

// A card of the hand: a fixed shape of tiles.
class TileGroup : public ExpansionUnlockable {
public:
    PLATFORM_OBJECT(TileGroup)
    using ExpansionUnlockable::ExpansionUnlockable;

    enum class Category : std::int32_t { Tower = 0, Road = 1, Flag = 2, Trap = 3, Other = 4 };

    // One tile of the shape, at its cell offset from the group's origin.
    struct TilePlacement {
        const Tile* m_Tile = nullptr;
        GridPosition m_Offset;
    };
    // A group that opens a new enemy lane carries a marker on the tile the crystal stands on.
    struct PathMarker {
        GridPosition m_Offset;
        // The way the road leaves the crystal.
        GridPosition m_StartDirection{0, 1};
    };

    Rarity m_Rarity = Rarity::Common;
    // In template order; never empty in shipped content.
    std::vector<TilePlacement> m_Tiles;
    std::vector<PathMarker> m_Paths;
    Category m_Category = Category::Tower;
};

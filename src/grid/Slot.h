#pragma once

#include <cstdint>

#include "core/SelectableObject.h"
#include "grid/GridPosition.h"

class Tile;

// A marked cell lying on the ground. A template names its kind in m_Type and a clone is made as
// that kind's class (MakeSlotOfType).
class Slot : public SelectableObject {
public:
    PLATFORM_OBJECT(Slot)
    using SelectableObject::SelectableObject;

    enum class Type : std::int32_t { HighGround = 0, DigSite = 1, Quicksand = 2, BuriedWisdom = 3 };

    // A point of the run's slot layout: a slot of this type comes when ground covers the cell.
    struct SpawnPoint {
        GridPosition m_Position;
        Type m_Type = Type::HighGround;

        friend bool operator==(const SpawnPoint&, const SpawnPoint&) = default;
    };

    // Weight of this template when the slot layout is drawn.
    int m_RandomWeight = 1;
    Type m_Type = Type::HighGround;

    // A tile of a held group moved onto or off the slot's cell.
    virtual void OnTileOver(Tile& /*a_Tile*/) {}
    virtual void OnTileOut(Tile& /*a_Tile*/) {}
    // A tile placed on, or destroyed from, the slot's cell.
    virtual void OnTilePlaced(Tile& /*a_Tile*/) {}
    virtual void OnTileDestroyed(Tile& /*a_Tile*/) {}
};

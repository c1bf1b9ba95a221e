#pragma once

#include <cstdint>
#include <string>

#include "grid/GridPosition.h"
#include "platform/Object.h"

// A marked cell lying on the ground.
class Slot : public platform::Object {
public:
    PLATFORM_OBJECT(Slot)
    using Object::Object;

    enum class Type : std::int32_t { HighGround = 0, DigSite = 1, Quicksand = 2, BuriedWisdom = 3 };

    // A point of the run's slot layout: a slot of this type comes when ground covers the cell.
    struct SpawnPoint {
        GridPosition m_Position;
        Type m_Type = Type::HighGround;

        friend bool operator==(const SpawnPoint&, const SpawnPoint&) = default;
    };

    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
    // Weight of this template when the slot layout is drawn.
    int m_RandomWeight = 1;
    Type m_Type = Type::HighGround;
};

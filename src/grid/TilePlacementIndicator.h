#pragma once

#include <cstdint>

#include "platform/Handle.h"

class Tile;

// The outline of one tile of a held group, coloured by whether the group may go down.
struct TilePlacementIndicator {
    enum class Status : std::int32_t { Green = 0, Yellow = 1, Red = 2 };

    static constexpr float kDefaultAlpha = 0.35f;
    static constexpr float kPressedAlpha = 0.7f;

    platform::Handle<Tile> m_LinkedTile;
    Status m_Status = Status::Green;
    // Border edges; those facing another tile of the group are hidden so the group is outlined.
    bool m_Up = true;
    bool m_Down = true;
    bool m_Left = true;
    bool m_Right = true;
};

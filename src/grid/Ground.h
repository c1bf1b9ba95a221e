#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "grid/GridPosition.h"
#include "grid/TileBitmask.h"
#include "platform/Object.h"

// The stored values are in save files and never change.
enum class GroundType : std::int32_t {
    Cliff = 0,
    // Laid under a tile placed off the island.
    Bridge = 1,
    // Under a placed tile.
    Structure = 2,
    Water = 3,
    FrozenWater = 4,
    // Under a tile that draws its own ground.
    Hidden = 5,
};

// One cell of the island.
class Ground : public platform::Object {
public:
    PLATFORM_OBJECT(Ground)
    using Object::Object;
    using Type = GroundType;

    enum class Decal : std::int32_t { None, Grass, Rocks };

    GridPosition m_Position;
    Type m_Type = Type::Cliff;
    // The type at the last SetType, so that an unchanged type does not redraw.
    Type m_LastType = Type::Cliff;
    // What the ground was before a tile hid it; it comes back when the tile goes.
    Type m_TypeBeforeHidden = Type::Cliff;
    TileBitmask m_BitmaskCliff;
    TileBitmask m_BitmaskStructure;

    // What the ground shows, as the window draws it.
    bool m_ShowsGridLines = false;
    // Water banks towards Up, Down, Left, Right; a bank towards structure ground is drawn in
    // the structure material.
    std::array<bool, 4> m_WaterBanks{};
    std::array<bool, 4> m_WaterBanksStructure{};
    Decal m_Decal = Decal::None;
    int m_DecalVariant = 0;
    float m_DecalTurnDegrees = 0.0f;

    void SetType(Type a_Type);
    // Hidden under a tile, remembering what it was.
    void Hide();
    void UpdateGraphics();
    void PlaceRandomDecal();
    void HideDecals() { m_Decal = Decal::None; }
};

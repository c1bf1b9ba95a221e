#pragma once

#include "combat/Range.h"
#include "core/TowerType.h"
#include "grid/Tile.h"

// A tower standing on the island. What it shoots and how comes with the combat; the grid reads
// its type and which range it shows.
class TileTower : public Tile {
public:
    PLATFORM_OBJECT(TileTower)
    explicit TileTower(const Tile& a_Template) : Tile(a_Template), m_Type(a_Template.m_TowerType) {}

    TowerType m_Type = TowerType::None;
    // The range the tower shows and attacks with; none until one is set.
    const Range* m_CurrentRange = nullptr;
    // Raised graphics on high ground.
    float m_GraphicsHeight = 0.0f;

    // A new tower shows its type's range.
    void OnCreated(TileGroup* a_TileGroup) override;
    // The range of the tower's type in the run's stats.
    const Range* GetTypeRange() const;
    void SetRange(const Range* a_Range) { m_CurrentRange = a_Range; }
};

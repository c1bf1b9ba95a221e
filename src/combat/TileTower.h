#pragma once

#include <vector>

#include "combat/Range.h"
#include "core/TowerType.h"
#include "grid/Tile.h"
#include "platform/Handle.h"

class Projectile;

// A tower standing on the island: its damage and attack speed come from the run's values of its
// type, the tribe buffs and the boosters next to it; it owns its range. Towers act only once
// placed, in every fixed step of the combat clock.
class TileTower : public Tile {
public:
    PLATFORM_OBJECT(TileTower)
    explicit TileTower(const Tile& a_Template);

    TowerType m_Type = TowerType::None;
    // The range the tower spawns with.
    const Range* m_RangeTemplate = nullptr;
    // The live range, a child of the tower; and the template it was made from.
    platform::Handle<Range> m_Range;
    const Range* m_CurrentRange = nullptr;
    // Type damage plus the tribe buff, as of the last stats calculation.
    float m_CalculatedDamage = 0.0f;
    float m_AttackSpeed = 1.0f;
    // Seconds of combat clock between attacks.
    float m_CalculatedAttackCooldown = 1.0f;
    // Adjacent boosters affecting the tower, in registration order.
    std::vector<platform::Handle<Tile>> m_RegisteredBoosterTiles;
    bool m_ShowsBuffFlag = false;
    Range::TargetingMode m_TargetingMode = Range::TargetingMode::LowestHealth;
    // Raised graphics on high ground.
    float m_GraphicsHeight = 0.0f;

    void OnSelected() override;
    void OnDeselected() override;
    void OnCreated(TileGroup* a_TileGroup) override;
    void OnSpawnedOnGrid() override;
    void OnPlaced(bool a_FromSaveGameState) override;
    void OnBeginWave() override;
    void OnGridChanged() override;
    void OnMoved() override;
    void OnRotated() override;
    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float a_CombatDelta) override;

    // New slots of towers.
    virtual void OnUpdated(float /*a_CombatDelta*/) {}
    virtual void OnRangeChanged();
    virtual float GetDamage() const;
    virtual float GetAttackSpeed() const;
    virtual const Projectile* GetProjectileTemplateOverride() const;

    void CalculateStats();
    // Replaces the live range with a clone of the template (none for null).
    void CreateRange(const Range* a_RangeTemplate);
    void RegisterBuff(Tile& a_BoosterTile);
    void UnregisterBuff(Tile& a_BoosterTile);

    // The range of the tower's type in the run's stats.
    const Range* GetTypeRange() const;
    void SetRange(const Range* a_Range) { CreateRange(a_Range); }
    Range* GetRange() const { return m_Range.Get(); }
    // Shows or hides the range display, if there is a range.
    void ShowRange(bool a_Shown);
    void RefreshRangePreviews();
};

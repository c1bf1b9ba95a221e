/*
 * Holds the towers that change one part of the shared attack loop, and the factory that picks a
 * tower's class. The ammo tower lets the loop run only while it has charges. Two others count
 * tiles around them when the grid changes: one turns the count into flat damage, the other into a
 * bigger range. Their overrides also call the base method, so stats, cooldown and shooting stay in
 * the base classes.
 */
#include <algorithm>

#include "combat/TileTowerProjectile.h"
#include "combat/TowerTemplate.h"
#include "core/StatsManager.h"
#include "grid/GridManager.h"
#include "grid/Slot.h"

namespace {

// A null class means there is no kind of tile to count and gives 0. The listed tiles themselves
// must not be null.
int CountOfClass(const std::vector<Tile*>& a_Tiles, const Tile* a_Class) {
    if (!a_Class) {
        return 0;
    }
    return static_cast<int>(std::count_if(a_Tiles.begin(), a_Tiles.end(), [&](const Tile* a_Tile) {
        return a_Tile->HasSameClassAs(*a_Class);
    }));
}

const Tile* AdjacentTileType(const Tile& a_Tower) {
    return a_Tower.m_TowerTemplate ? a_Tower.m_TowerTemplate->m_AdjacentTileType : nullptr;
}

// Index i here belongs to m_Connectors[i], so a change of order has to be made for both.
constexpr GridPosition kConnectorDirections[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace

TileTowerAmmo::TileTowerAmmo(const Tile& a_Template) : TileTowerProjectile(a_Template) {
    if (a_Template.m_TowerTemplate) {
        m_AmmoMax = a_Template.m_TowerTemplate->m_AmmoMax;
    }
}

void TileTowerAmmo::AddAmmo(int a_Amount) {
    // With a maximum of 3 and 2 charges held, a refill of 3 ends at 3, not 5.
    m_AmmoCurrent = std::clamp(m_AmmoCurrent + a_Amount, 0, m_AmmoMax);
}

void TileTowerAmmo::OnPlaced(bool a_FromSaveGameState) {
    TileTowerProjectile::OnPlaced(a_FromSaveGameState);
    AddAmmo(kRefill);
}

void TileTowerAmmo::OnEndWave() {
    TileTowerProjectile::OnEndWave();
    AddAmmo(kRefill);
}

void TileTowerAmmo::OnBeginWave() {
    // Time gathered toward the next charge does not carry over into the new wave.
    m_AmmoRechargeTimer = 0.0f;
    TileTowerProjectile::OnBeginWave();
}

void TileTowerAmmo::OnUpdated(float a_CombatDelta) {
    // The timer stands still at full ammo. It gathers plain combat time, so boosters that speed up
    // attacks do not speed up reloading. The step that finds the timer full adds the charge and
    // gathers no time itself.
    if (m_AmmoCurrent < m_AmmoMax) {
        if (m_AmmoRechargeTimer < StatsManager::Instance().m_Stats.m_DartTowerReloadTime) {
            m_AmmoRechargeTimer += a_CombatDelta;
        } else {
            m_AmmoRechargeTimer = 0.0f;
            AddAmmo(1);
        }
    }
    // Without a charge the base loop is skipped whole, so the attack cooldown does not fill either
    // until a charge is back.
    if (m_AmmoCurrent >= 1) {
        TileTowerProjectile::OnUpdated(a_CombatDelta);
    }
}

void TileTowerAmmo::AttackTargetEnemy(Enemy& a_Enemy) {
    TileTowerProjectile::AttackTargetEnemy(a_Enemy);
    // Each projectile costs a charge, so an attack on two targets spends two.
    AddAmmo(-1);
}

TileTowerAdjacentPower::TileTowerAdjacentPower(const Tile& a_Template)
    : TileTowerProjectile(a_Template) {
    if (a_Template.m_TowerTemplate) {
        m_DamageBoostPerTile = a_Template.m_TowerTemplate->m_DamageBoostPerTile;
        m_ConnectionType = a_Template.m_TowerTemplate->m_ConnectionType;
    }
}

void TileTowerAdjacentPower::OnGridChanged() {
    TileTowerProjectile::OnGridChanged();
    using Connection = TowerTemplate::ConnectionType;
    // For this type the run's stats decide the connection on every grid change, replacing the
    // value copied from the template. That value is then never Connected, so exactly one of the
    // two counts runs in either branch.
    if (m_Type == TowerType::Ornate) {
        m_ConnectionType = StatsManager::Instance().m_Stats.m_OrnateTowersIncludeDiagonals
                               ? Connection::Surrounding
                               : Connection::Adjacent;
        CalculateAdjacentTiles();
    } else if (m_ConnectionType != Connection::Connected) {
        CalculateAdjacentTiles();
    }
    if (m_ConnectionType == Connection::Connected) {
        CalculatedConnected();
    }
}

void TileTowerAdjacentPower::CalculateAdjacentTiles() {
    const bool surrounding = m_ConnectionType == TowerTemplate::ConnectionType::Surrounding;
    m_NumBoosts =
        CountOfClass(GridManager::Instance().GetAdjacentTilesOfType<Tile>(m_Position, surrounding),
                     AdjacentTileType(*this));
}

void TileTowerAdjacentPower::CalculatedConnected() {
    // A static empty list lets the reference below bind to either choice without copying the
    // template's list.
    static const std::vector<const Tile*> kNone;
    const std::vector<const Tile*>& classes =
        m_TowerTemplate ? m_TowerTemplate->m_AdjacentTileTypes : kNone;
    // The group may be linked through several classes of tile, but only tiles of the one adjacent
    // type add to the boost.
    m_NumBoosts = CountOfClass(GridManager::Instance().GetConnectedTilesOfSameTypes(*this, classes),
                               AdjacentTileType(*this));
}

float TileTowerAdjacentPower::GetDamage() const {
    // The flat part is added after the boosters have multiplied, so they do not scale it: 10
    // damage with a total boost of 0.5 and two tiles worth 3 each gives 15 + 6 = 21.
    return TileTowerProjectile::GetDamage() +
           m_DamageBoostPerTile * static_cast<float>(m_NumBoosts);
}

void TileTowerAdjacentRangeIncrease::OnGridChanged() {
    TileTowerProjectile::OnGridChanged();
    CalculateAdjacentTiles();
}

void TileTowerAdjacentRangeIncrease::OnMoved() {
    TileTowerProjectile::OnMoved();
    CalculateAdjacentTiles();
    // The player sees the grown range while dragging.
    ShowRange(true);
}

void TileTowerAdjacentRangeIncrease::OnPlaced(bool a_FromSaveGameState) {
    TileTowerProjectile::OnPlaced(a_FromSaveGameState);
    ShowRange(false);
}

void TileTowerAdjacentRangeIncrease::CalculateAdjacentTiles() {
    GridManager& grid = GridManager::Instance();
    m_NumBoosts =
        CountOfClass(grid.GetAdjacentTilesOfType<Tile>(m_Position, false), AdjacentTileType(*this));
    const Slot* slot = grid.GetSlotAtPosition(m_Position);
    if (slot && slot->m_Type == Slot::Type::HighGround) {
        ++m_NumBoosts;
    }
    const Range* range = GetTypeRange();
    // The walk starts at the type's range each time, so repeated recounts do not pile up growth.
    // It ends early when the chain does: two neighbours and high ground make 3 boosts, but a chain
    // with two upgrades stops at the second.
    for (int i = 0; i < m_NumBoosts && range && range->m_RangeUpgrade; ++i) {
        range = range->m_RangeUpgrade;
    }
    // Replaces the live range even when the count is unchanged, so a pointer taken from GetRange
    // earlier must not be used after this call.
    CreateRange(range);
    for (int i = 0; i < 4; ++i) {
        const Tile* neighbour = grid.GetTileByPosition(m_Position + kConnectorDirections[i]);
        m_Connectors[i] = neighbour && neighbour->m_Class == Tile::Class::TileWater;
    }
}

// Answers from the last recount. A direction other than the four unit steps, such as a diagonal,
// gives false.
bool TileTowerAdjacentRangeIncrease::HasConnectorInDirection(GridPosition a_Direction) const {
    for (int i = 0; i < 4; ++i) {
        if (kConnectorDirections[i] == a_Direction) {
            return m_Connectors[i];
        }
    }
    return false;
}

// Without a tower template there is no class to choose by, and the result is a plain tower whose
// OnUpdated does nothing.
std::unique_ptr<Tile> MakeTowerOfClass(const Tile& a_Template) {
    using Class = TowerTemplate::Class;
    if (!a_Template.m_TowerTemplate) {
        return std::make_unique<TileTower>(a_Template);
    }
    switch (a_Template.m_TowerTemplate->m_Class) {
        case Class::TileTowerAmmo:
            return std::make_unique<TileTowerAmmo>(a_Template);
        case Class::TileTowerAdjacentPower:
            return std::make_unique<TileTowerAdjacentPower>(a_Template);
        case Class::TileTowerAdjacentRangeIncrease:
            return std::make_unique<TileTowerAdjacentRangeIncrease>(a_Template);
        case Class::TileTowerCannon:
            return std::make_unique<TileTowerCannon>(a_Template);
        // Their shots need a landing cell, an orbit or a partner tower.
        case Class::TileTowerBoulder:
        case Class::TileTowerOrb:
        case Class::TileTowerLink:
        case Class::TileTowerLinkHybrid:
            return std::make_unique<TileTower>(a_Template);
        // A class with no case of its own shoots through the shared loop; one that must not do so
        // needs a case above.
        default:
            return std::make_unique<TileTowerProjectile>(a_Template);
    }
}

/*
 * Gives a tower its stats, its live range and its boosters. Creation picks the range template and
 * spawning on the grid makes the live range from it, which placement, moves and turns then realign
 * with the tower. Damage is built in two parts: CalculateStats caches the type and tribe share,
 * while booster shares are summed anew on each read. OnCreated should run before OnSpawnedOnGrid,
 * because it is the step that falls back to the range of the type.
 */
#include "combat/TileTower.h"

#include "combat/TowerTemplate.h"
#include "core/StatsManager.h"
#include "platform/Scene.h"

TileTower::TileTower(const Tile& a_Template) : Tile(a_Template), m_Type(a_Template.m_TowerType) {
    if (const TowerTemplate* tower = a_Template.m_TowerTemplate) {
        m_RangeTemplate = tower->m_RangeTemplate;
        m_AttackSpeed = tower->m_AttackSpeed;
        m_TargetingMode = tower->m_TargetingMode;
    }
}

void TileTower::OnCreated(TileGroup* a_TileGroup) {
    Tile::OnCreated(a_TileGroup);
    // A range fixed on the tower template wins over the one the type has in the run's stats. Both
    // may be null, and the tower then stands without a range.
    if (!m_RangeTemplate) {
        m_RangeTemplate = GetTypeRange();
    }
    m_CurrentRange = m_RangeTemplate;
    CalculateStats();
}

void TileTower::OnSpawnedOnGrid() {
    Tile::OnSpawnedOnGrid();
    // A range chosen since creation wins over the starting one; a null choice falls back to the
    // starting one.
    CreateRange(m_CurrentRange ? m_CurrentRange : m_RangeTemplate);
    // Has to follow CreateRange, which ends in OnRangeChanged and so leaves the display hidden.
    ShowRange(true);
}

void TileTower::OnPlaced(bool a_FromSaveGameState) {
    Tile::OnPlaced(a_FromSaveGameState);
    if (Range* range = GetRange()) {
        range->FollowTower(*this);
    }
    ShowRange(false);
}

void TileTower::OnSelected() {
    ShowRange(true);
}

void TileTower::OnDeselected() {
    ShowRange(false);
}

void TileTower::OnBeginWave() {
    CalculateStats();
}

void TileTower::OnGridChanged() {
    CalculateStats();
    RefreshRangePreviews();
}

void TileTower::OnMoved() {
    Tile::OnMoved();
    if (Range* range = GetRange()) {
        range->FollowTower(*this);
    }
    RefreshRangePreviews();
}

void TileTower::OnRotated() {
    Tile::OnRotated();
    if (Range* range = GetRange()) {
        range->FollowTower(*this);
    }
    RefreshRangePreviews();
}

void TileTower::OnFixedStep(float a_CombatDelta) {
    // Steps that arrive before placement are dropped here, so derived towers need no such check in
    // OnUpdated.
    if (m_WasPlaced) {
        OnUpdated(a_CombatDelta);
    }
}

void TileTower::OnRangeChanged() {
    ShowRange(false);
    RefreshRangePreviews();
}

// Starts from the type's values each time instead of adding to the old result, so the repeated
// calls at wave starts and grid changes do not stack the tribe buff. A type without stats gets 0
// damage before the buff and a cooldown of 1.
void TileTower::CalculateStats() {
    const Stats& stats = StatsManager::Instance().m_Stats;
    const TowerStats* typeStats = StatsManager::Instance().GetTowerStatsByTowerType(m_Type);
    m_CalculatedDamage = typeStats ? typeStats->m_Damage : 0.0f;
    m_CalculatedAttackCooldown = typeStats ? typeStats->m_AttakCooldown : 1.0f;
    if (m_Tribe != Tribe::None) {
        for (const TribeBuff& buff : stats.m_TribeBuffs) {
            if (buff.m_Tribe == m_Tribe) {
                m_CalculatedDamage += buff.m_Damage;
                // The first entry for the tribe is the one that counts; later entries for the same
                // tribe are not added.
                break;
            }
        }
    }
}

namespace {

// Additive boosters add up; a non-additive one raises the total to its own value when larger,
// so the order of the two kinds matters. Read every step by a cooling tower: no list is built.
template <class Percentage>
float SumBoosts(const std::vector<platform::Handle<Tile>>& a_Boosters, Percentage a_Percentage) {
    // An additive 0.2 followed by a non-additive 0.5 gives 0.5, while the other order gives 0.7.
    // Because the total starts at 0, a lone non-additive boost of 0 or less changes nothing.
    float total = 0.0f;
    for (const platform::Handle<Tile>& handle : a_Boosters) {
        const Tile* booster = handle.Get();
        if (!booster) {
            continue;
        }
        const float boost = a_Percentage(*booster);
        if (booster->m_IsAdditive) {
            total += boost;
        } else if (boost > total) {
            total = boost;
        }
    }
    return total;
}

}  // namespace

// Boosts scale the type damage and the tribe buff together: a cached damage of 10 with two
// additive boosts of 0.25 gives 15.
float TileTower::GetDamage() const {
    return m_CalculatedDamage *
           (1.0f + SumBoosts(m_RegisteredBoosterTiles, [](const Tile& a_Booster) {
                return a_Booster.m_DamageBoostPercentage;
            }));
}

float TileTower::GetAttackSpeed() const {
    return m_AttackSpeed * (1.0f + SumBoosts(m_RegisteredBoosterTiles, [](const Tile& a_Booster) {
                                return a_Booster.m_AttackSpeedBoostPercentage;
                            }));
}

// The last override met in the loop wins, over earlier boosters and over the type's own
// projectile. The result is null when neither the type nor a booster names one, so callers have to
// check it.
const Projectile* TileTower::GetProjectileTemplateOverride() const {
    const TowerStats* typeStats = StatsManager::Instance().GetTowerStatsByTowerType(m_Type);
    const Projectile* projectile = typeStats ? typeStats->m_Projectile : nullptr;
    for (const Tile* booster : platform::GetLiveObjects(m_RegisteredBoosterTiles)) {
        if (booster->m_ProjectileOverride) {
            projectile = booster->m_ProjectileOverride;
        }
    }
    return projectile;
}

void TileTower::CreateRange(const Range* a_RangeTemplate) {
    platform::Scene& scene = platform::Scene::Get();
    scene.Destroy(m_Range.Get());
    // From here GetRange returns null until a new range is stored below, and it stays that way
    // when the template is null or the tower is no longer alive.
    m_Range.Reset();
    m_CurrentRange = a_RangeTemplate;
    if (a_RangeTemplate && IsAlive()) {
        Range& range = static_cast<Range&>(scene.Adopt(MakeRangeOfClass(*a_RangeTemplate), this));
        m_Range = &range;
        range.FollowTower(*this);
    }
    // Runs even when no range was made, so overrides must cope with a null GetRange, as ShowRange
    // and RefreshRangePreviews do.
    OnRangeChanged();
}

void TileTower::RegisterBuff(Tile& a_BoosterTile) {
    const platform::Handle<Tile> handle(&a_BoosterTile);
    // A booster may register again, but a second entry would make SumBoosts count its boost twice.
    for (const platform::Handle<Tile>& registered : m_RegisteredBoosterTiles) {
        if (registered == handle) {
            return;
        }
    }
    if (m_RegisteredBoosterTiles.empty()) {
        m_ShowsBuffFlag = true;
    }
    m_RegisteredBoosterTiles.push_back(handle);
}

void TileTower::UnregisterBuff(Tile& a_BoosterTile) {
    // The erase count tells a real removal from an unknown booster, so the flag drops only when
    // this call took out the last entry.
    if (std::erase(m_RegisteredBoosterTiles, platform::Handle<Tile>(&a_BoosterTile)) > 0 &&
        m_RegisteredBoosterTiles.empty()) {
        m_ShowsBuffFlag = false;
    }
}

const Range* TileTower::GetTypeRange() const {
    const TowerStats* stats = StatsManager::Instance().GetTowerStatsByTowerType(m_Type);
    return stats ? stats->m_Range : nullptr;
}

void TileTower::ShowRange(bool a_Shown) {
    if (Range* range = GetRange()) {
        range->SetRangeDispalyEnabled(a_Shown);
    }
}

void TileTower::RefreshRangePreviews() {
    if (Range* range = GetRange()) {
        range->UpdatRangePreviews(*this);
    }
}

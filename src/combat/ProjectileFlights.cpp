/*
 * Moves the shots that fly to a target and makes them act there. A homing shot re-reads its
 * enemy's aim point every step and hits it directly; a curving shot fixes its target point when
 * aimed and interpolates to it through Fly, which calls OnImpact once on landing. Cannonballs,
 * mortar shells and bolts override the aiming to choose a cell and the impact to spawn
 * m_ImpactProjectile. OnCreated must come after the position is set and before aiming, because it
 * records the flight's start and the tower that a cannonball's aiming consults.
 */
#include <algorithm>
#include <cmath>

#include "combat/CombatEvents.h"
#include "combat/Enemy.h"
#include "combat/ProjectileClasses.h"
#include "combat/Range.h"
#include "combat/TileTowerProjectile.h"
#include "core/StatsManager.h"
#include "grid/GridManager.h"
#include "grid/TilePath.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"

namespace {

float Length(platform::Vec3 a_V) {
    return std::sqrt(a_V.x * a_V.x + a_V.y * a_V.y + a_V.z * a_V.z);
}

// The road tile on a cell, when it belongs to a lane: the one after (or before) it on the lane.
TilePath* RoadTileAlongLane(GridPosition a_Cell, int a_Offset) {
    GridManager& grid = GridManager::Instance();
    const auto* road = dynamic_cast<const TilePath*>(grid.GetTileByPosition(a_Cell));
    return road ? grid.GetPathTileByOffset(*road, a_Offset) : nullptr;
}

// A tower's facing as a grid step: north turned by its quarter turns.
GridPosition FacingStep(const TileTower& a_Tower) {
    return RotateClockwise({0, 1}, a_Tower.m_Rotation);
}

// A clone of the template at a point, fired on with a damage and a tower.
void SpawnImpact(const Projectile& a_Template, platform::Vec3 a_Position, float a_Damage,
                 TileTower* a_Tower) {
    auto& impact =
        static_cast<Projectile&>(platform::Scene::Get().Adopt(MakeProjectileOfClass(a_Template)));
    // Before OnCreated, which takes the position as the start when the impact is itself a curving
    // shot.
    impact.SetPosition(a_Position);
    impact.OnCreated(a_Damage, a_Tower, true);
}

}  // namespace

void ProjectileHoming::OnFixedStep(float a_CombatDelta) {
    // Steps keep coming until the delayed destruction, and must neither move nor hit again.
    if (m_IsFading) {
        return;
    }
    if (!m_IsActive) {
        // Never aimed: nothing to fly to.
        platform::Scene::Get().Destroy(this);
        return;
    }
    Enemy* target = m_Target.Get();
    if (!target) {
        DestroyProjectile();
        return;
    }
    const platform::Vec3 aim = target->GetProjectileTarget();
    FaceTowards(aim);
    const platform::Vec3 offset = aim - GetPosition();
    const float distance = Length(offset);
    const float step = m_Speed * a_CombatDelta;
    // A step that passes the aim point ends on it: a fast shot never overshoots back and forth.
    if (step >= distance) {
        SetPosition(aim);
    } else {
        SetPosition(GetPosition() + offset * (step / distance));
    }
    const platform::Vec3 left = aim - GetPosition();
    if (left.x * left.x + left.y * left.y + left.z * left.z < kHitDistanceSquared) {
        DealDamageToEnemy(*target, m_Damage);
        DestroyProjectile();
    }
}

void ProjectileHoming::DestroyProjectile() {
    if (!m_IsActive) {
        return;
    }
    m_IsActive = false;
    if (m_HasGraphics) {
        // Hidden at once; its trail fades before the object goes.
        m_IsFading = true;
        platform::Sequence(this)
            .Wait(m_DestroyDelay)
            .Call([this] { platform::Scene::Get().Destroy(this); })
            .Start();
        return;
    }
    platform::Scene::Get().Destroy(this);
}

void ProjectileCurving::OnCreated(float a_Damage, TileTower* a_OwningTower, bool a_PlaySound) {
    Projectile::OnCreated(a_Damage, a_OwningTower, a_PlaySound);
    m_StartPosition = GetPosition();
}

void ProjectileCurving::SetAttackTarget(Enemy& a_Enemy) {
    Projectile::SetAttackTarget(a_Enemy);
    m_TargetPosition = a_Enemy.GetPosition();
}

float ProjectileCurving::EvaluateCurve(float a_Progress) const {
    // Keys must be sorted by time. With keys (0, 0), (0.5, 2) and (1, 0), a progress of 0.25 lies
    // halfway to the second key and gives 1. Before the first key and after the last the end value
    // holds.
    const std::vector<CurveKey>& keys = m_BallisticCurve;
    if (keys.empty()) {
        return 0.0f;
    }
    if (a_Progress <= keys.front().m_Time) {
        return keys.front().m_Value;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (a_Progress <= keys[i].m_Time) {
            const CurveKey& from = keys[i - 1];
            const float span = keys[i].m_Time - from.m_Time;
            const float t = span > 0.0f ? (a_Progress - from.m_Time) / span : 1.0f;
            return from.m_Value + (keys[i].m_Value - from.m_Value) * t;
        }
    }
    return keys.back().m_Value;
}

bool ProjectileCurving::Fly(float a_CombatDelta) {
    m_BallisticCurveCounter += a_CombatDelta * m_Speed;
    const float progress = std::clamp(m_BallisticCurveCounter, 0.0f, 1.0f);
    // The curve's height is added to the straight line, so the shot ends on its target only if the
    // curve ends at 0.
    SetPosition(m_StartPosition + (m_TargetPosition - m_StartPosition) * progress +
                platform::Vec3{0.0f, EvaluateCurve(m_BallisticCurveCounter), 0.0f});
    // Only a counter above 1 lands: exactly 1 leaves the shot on its end point for one more step.
    // At speed 0.5 that is a little over two seconds of combat clock.
    if (m_BallisticCurveCounter <= 1.0f) {
        return false;
    }
    OnImpact();
    // Landed, whatever the impact did: a shot that stayed would land again every step.
    m_IsActive = false;
    platform::Scene::Get().Destroy(this);
    return true;
}

void ProjectileCurving::OnFixedStep(float a_CombatDelta) {
    Fly(a_CombatDelta);
}

void ProjectileCannonball::SetAttackTarget(Enemy& a_Enemy) {
    ProjectileCurving::SetAttackTarget(a_Enemy);
    m_TargetGridPosition = GridManager::WorldToGridPosition(a_Enemy.GetPosition());
    const TileTower* tower = m_OwningTower.Get();
    const Range* range = tower ? tower->GetRange() : nullptr;
    // An enemy on (3, 2) heading for (4, 2) is led to (4, 2) if the range covers it, otherwise
    // shot at on (3, 2). Without a tower or range nothing is anticipated.
    if (m_AnticipateByOneTile && a_Enemy.m_CurrentWalkSpeed > 0.5f && range) {
        if (const TilePath* next = RoadTileAlongLane(m_TargetGridPosition, 1);
            next && range->IsPositionWithinRange(next->m_Position)) {
            m_TargetGridPosition = next->m_Position;
        }
    }
    SetAttackPosition(GridManager::GridToWorldPosition(m_TargetGridPosition));
}

void ProjectileCannonball::OnImpact() {
    if (!m_ImpactProjectile) {
        return;
    }
    // Needs the cannon tower still to exist on landing; otherwise only the landing point explodes.
    const bool splash = StatsManager::Instance().m_Stats.m_CannonTowerSplashDamage &&
                        dynamic_cast<TileTowerCannon*>(m_OwningTower.Get()) != nullptr;
    if (splash) {
        const auto* landing = dynamic_cast<const TilePath*>(
            GridManager::Instance().GetTileByPosition(m_TargetGridPosition));
        const TilePath* previous = RoadTileAlongLane(m_TargetGridPosition, -1);
        // If the lane returns the landing tile itself, a second explosion there would double the
        // damage.
        if (landing && previous && previous != landing) {
            SpawnExplosionAtPosition(previous->GetPosition());
        }
    }
    SpawnExplosionAtPosition(m_TargetPosition);
}

void ProjectileCannonball::SpawnExplosionAtPosition(platform::Vec3 a_Position) {
    SpawnImpact(*m_ImpactProjectile, a_Position, m_Damage, m_OwningTower.Get());
    // The impact may spawn again after this, and Fly still writes to the shot, so Destroy must not
    // free the object on the spot.
    DestroyProjectile();
}

void ProjectileMortar::SetAttackTarget(Enemy& a_Enemy) {
    ProjectileCurving::SetAttackTarget(a_Enemy);
    m_TargetGridPosition = GridManager::WorldToGridPosition(a_Enemy.GetPosition());
    // Unlike the cannonball, leads without asking for the range or m_AnticipateByOneTile.
    if (a_Enemy.m_CurrentWalkSpeed > 0.5f) {
        if (const TilePath* next = RoadTileAlongLane(m_TargetGridPosition, 1)) {
            m_TargetGridPosition = next->m_Position;
        }
    }
    SetAttackPosition(GridManager::GridToWorldPosition(m_TargetGridPosition));
}

void ProjectileMortar::OnImpact() {
    if (!m_ImpactProjectile) {
        return;
    }
    // A shell whose tower is gone has no facing: it explodes on its own cell only.
    if (const TileTower* tower = m_OwningTower.Get()) {
        // The facing is read on landing, so a tower turned during the flight turns the line. With
        // a step of (0, 1) and cell (4, 4) the outer explosions are on (4, 5) and (4, 3).
        const GridPosition step = FacingStep(*tower);
        SpawnExplosionAtPosition(GridManager::GridToWorldPosition(m_TargetGridPosition + step));
        SpawnExplosionAtPosition(GridManager::GridToWorldPosition(m_TargetGridPosition +
                                                                  GridPosition{-step.x, -step.y}));
    }
    SpawnExplosionAtPosition(m_TargetPosition);
}

void ProjectileMortar::SpawnExplosionAtPosition(platform::Vec3 a_Position) {
    SpawnImpact(*m_ImpactProjectile, a_Position, m_Damage, m_OwningTower.Get());
    DestroyProjectile();
}

void ProjectileBallista::OnCreated(float a_Damage, TileTower* a_OwningTower, bool a_PlaySound) {
    ProjectileCurving::OnCreated(a_Damage, a_OwningTower, a_PlaySound);
    // A bolt may be aimed by SetAttackPosition alone, which does not set the flag, and inactive
    // bolts do not fly.
    m_IsActive = true;
}

void ProjectileBallista::SetAttackTarget(Enemy& a_Enemy) {
    // Bolts scatter a little; presentation randomness, never a run stream.
    platform::Random& random = platform::Random::Cosmetic();
    // Changes this clone's own speed: 1 becomes 0.8 to 1.2, a flight of 1.25 to about 0.83
    // seconds.
    m_Speed *= random.Range(0.8f, 1.2f);
    ProjectileCurving::SetAttackTarget(a_Enemy);
    m_TargetGridPosition = GridManager::WorldToGridPosition(a_Enemy.GetPosition());
    // The horizontal part of a random unit vector: a bolt may land anywhere within 0.4 of the
    // cell's middle, not only on a ring 0.4 out.
    const float height = random.Range(-1.0f, 1.0f);
    // A height of 0 gives radius 0.4, 0.6 gives 0.32 and 1 gives 0. The max keeps rounding from
    // putting a negative number under the root.
    const float radius = 0.4f * std::sqrt(std::max(0.0f, 1.0f - height * height));
    const float angle = random.Range(0.0f, 6.2831853f);
    SetAttackPosition(GridManager::GridToWorldPosition(m_TargetGridPosition) +
                      platform::Vec3{radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
}

void ProjectileBallista::OnFixedStep(float a_CombatDelta) {
    if (!m_IsActive) {
        return;
    }
    const platform::Vec3 before = GetPosition();
    if (!Fly(a_CombatDelta)) {
        // Faces a point one more step ahead, so the bolt follows its own movement. Once landed it
        // is already destroyed and is not turned.
        FaceTowards(GetPosition() + (GetPosition() - before));
    }
}

void ProjectileBallista::OnImpact() {
    const platform::Vec3 point = GetPosition();
    CombatListener::Raise([point](CombatListener& a_Listener) { a_Listener.OnBoltLanded(point); });
    if (m_ImpactProjectile) {
        SpawnImpact(*m_ImpactProjectile, GetPosition(), m_Damage, m_OwningTower.Get());
    }
}

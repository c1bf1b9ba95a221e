/*
 * Runs the projectiles that hurt through a trigger volume: explosions, boulders, orbs and tower
 * links. Each gets its volume from AddTriggerVolume, and the overlap world then calls
 * OnOverlapBegin, where an enemy takes damage and, except from explosions, the debuff. Movement
 * happens in OnFixedStep on combat time, while the waits before removal are sequences. Boulders
 * also read traps through the same overlap call, so what they roll over changes their later hits.
 */
#include <cmath>

#include "combat/DescriptionDebuff.h"
#include "combat/Enemy.h"
#include "combat/ProjectileClasses.h"
#include "combat/TileTower.h"
#include "combat/Trap.h"
#include "grid/GridManager.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace {

constexpr platform::Vec3 kExplosionHalfExtents{0.5f, 1.0f, 0.5f};
constexpr platform::Vec3 kBallHalfExtents{0.3f, 0.5f, 0.3f};
constexpr float kLinkHalfWidth = 0.2f;
constexpr float kBoulderSpinDegreesPerSecond = 500.0f;
constexpr float kBrokenSeconds = 1.0f;
constexpr float kLinkFadeSeconds = 0.3f;
// Compared with squared distances, so it means within 0.1 units.
constexpr float kReachedSquared = 0.01f;

float HorizontalDistanceSquared(platform::Vec3 a_A, platform::Vec3 a_B) {
    const float dx = a_A.x - a_B.x;
    const float dz = a_A.z - a_B.z;
    return dx * dx + dz * dz;
}

Enemy* EnemyOf(const platform::Overlap& a_Overlap) {
    return dynamic_cast<Enemy*>(a_Overlap.m_OtherOwner.Get());
}

}  // namespace

void ProjectileCannonballExplosion::OnCreated(float a_Damage, TileTower* a_OwningTower,
                                              bool a_PlaySound) {
    Projectile::OnCreated(a_Damage, a_OwningTower, a_PlaySound);
    AddTriggerVolume(kExplosionHalfExtents);
    // Seen for its whole duration in real time; hurts only for the first part, on combat time.
    platform::Sequence(this)
        .Wait(m_Duration)
        .Call([this] { platform::Scene::Get().Destroy(this); })
        .Start();
}

void ProjectileCannonballExplosion::OnFixedStep(float a_CombatDelta) {
    platform::OverlapWorld& world = platform::OverlapWorld::Get();
    if (!world.IsEnabled(m_Collider)) {
        return;
    }
    m_Timer += a_CombatDelta;
    // With a duration of 0.5, a timer of exactly 0.5 still hurts; the first step beyond it
    // switches the volume off.
    if (m_Timer > m_GroundDamageDuration) {
        world.SetEnabled(m_Collider, false);
    }
}

void ProjectileCannonballExplosion::OnOverlapBegin(const platform::Overlap& a_Overlap) {
    if (Enemy* enemy = EnemyOf(a_Overlap)) {
        // HitEnemy rather than DealDamageToEnemy: an explosion gives no debuff even if its
        // template names one.
        HitEnemy(*enemy, m_Damage);
    }
}

void ProjectileBoulder::OnCreated(float a_Damage, TileTower* a_OwningTower, bool a_PlaySound) {
    Projectile::OnCreated(a_Damage, a_OwningTower, a_PlaySound);
    AddTriggerVolume(kBallHalfExtents);
    m_IsActive = true;
}

void ProjectileBoulder::OnFixedStep(float a_CombatDelta) {
    if (!m_IsActive) {
        return;
    }
    const float distance = std::sqrt(HorizontalDistanceSquared(GetPosition(), m_TargetPosition));
    // Stops on its target point rather than rolling past it off the island, whatever the heights.
    const float step = std::min(kRollSpeed * a_CombatDelta, distance);
    // m_Forward is flat and of length one, so the step is measured in the same horizontal units as
    // the distance. At speed 2 and a delta of 0.1 the step is 0.2, or 0.05 when only that much is
    // left. The facing must already point at the target, since it is not corrected here.
    SetPosition(GetPosition() + m_Forward * step);
    m_SpinDegrees = std::fmod(m_SpinDegrees + kBoulderSpinDegreesPerSecond * a_CombatDelta, 360.0f);
    if (HorizontalDistanceSquared(GetPosition(), m_TargetPosition) < kReachedSquared) {
        m_IsActive = false;
        BoulderEndRoutine();
    }
}

void ProjectileBoulder::OnOverlapBegin(const platform::Overlap& a_Overlap) {
    // A broken boulder stays in the scene for a while; overlaps still reported for it must do
    // nothing.
    if (m_IsBroken) {
        return;
    }
    if (Enemy* enemy = EnemyOf(a_Overlap)) {
        DealDamageToEnemy(*enemy, m_Damage);
        return;
    }
    Trap* trap = dynamic_cast<Trap*>(a_Overlap.m_OtherOwner.Get());
    if (!trap) {
        return;
    }
    switch (trap->m_Class) {
        case Trap::Class::TrapDebuff:
        case Trap::Class::TrapIce:
            if (const DescriptionDebuff* debuff = trap->m_DebuffDescription) {
                // Replaces the debuff given by later hits, so the last such trap counts. A trap
                // without a description leaves the boulder as it was.
                m_DebuffToApply = debuff;
                if (debuff->m_HasColor) {
                    SetColour(debuff->m_DebuffColor);
                }
                // Assigned rather than only set, so a later debuff of another type ends the
                // snowball.
                m_IsSnowball = debuff->m_Type == DescriptionDebuff::Type::Ice;
            }
            break;
        case Trap::Class::TrapSpikes:
            if (m_IsActive) {
                m_IsActive = false;
                BoulderEndRoutine();
                if (m_BoulderExplosionProjectileTemplate) {
                    auto& burst = static_cast<Projectile&>(platform::Scene::Get().Adopt(
                        MakeProjectileOfClass(*m_BoulderExplosionProjectileTemplate), trap));
                    // Placed before OnCreated, which may read the position, as curving shots do
                    // for their start.
                    burst.SetPosition(trap->GetPosition());
                    // A boulder of damage 10 bursts for 17. The tower may be gone by now;
                    // OnCreated accepts a null one.
                    burst.OnCreated(m_Damage * kSpikeDamageFactor, m_OwningTower.Get(), true);
                }
            }
            break;
        case Trap::Class::TrapFire:
            break;
    }
}

void ProjectileBoulder::BoulderEndRoutine() {
    m_IsBroken = true;
    platform::OverlapWorld::Get().SetEnabled(m_Collider, false);
    platform::Sequence(this)
        .Wait(kBrokenSeconds)
        .Call([this] { platform::Scene::Get().Destroy(this); })
        .Start();
}

void ProjectileOrb::SetPathPoints(const std::vector<GridPosition>& a_Positions, int a_StartIndex) {
    AddTriggerVolume(kBallHalfExtents);
    const TileTower* tower = m_OwningTower.Get();
    const platform::Vec3 origin = tower ? tower->GetPosition() : platform::Vec3{};
    m_PathPoints.clear();
    for (const GridPosition offset : a_Positions) {
        m_PathPoints.push_back(GridManager::GridToWorldPosition(offset) + origin);
    }
    m_PathPointIndex = a_StartIndex;
    // An index outside the list leaves the orb where it is; the next step wraps it into range.
    if (a_StartIndex >= 0 && a_StartIndex < static_cast<int>(m_PathPoints.size())) {
        SetPosition(m_PathPoints[static_cast<std::size_t>(a_StartIndex)]);
    }
}

void ProjectileOrb::OnFixedStep(float a_CombatDelta) {
    if (m_PathPoints.empty()) {
        return;
    }
    const auto count = static_cast<int>(m_PathPoints.size());
    // The remainder of a negative number is negative in C++, hence the second one: with 8 points,
    // -1 gives -1, then 7.
    m_PathPointIndex = ((m_PathPointIndex % count) + count) % count;
    platform::Vec3 point = m_PathPoints[static_cast<std::size_t>(m_PathPointIndex)];
    platform::Vec3 offset = point - GetPosition();
    if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < kReachedSquared) {
        m_PathPointIndex = (m_PathPointIndex + 1) % count;
        point = m_PathPoints[static_cast<std::size_t>(m_PathPointIndex)];
        offset = point - GetPosition();
    }
    const float distance =
        std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    // A path of one point leads back to itself, and a zero distance must not reach the division
    // below.
    if (distance <= 0.0f) {
        return;
    }
    const float step = std::min(m_OrbSpeed * a_CombatDelta, distance);
    SetPosition(GetPosition() + offset * (step / distance));
}

void ProjectileOrb::OnOverlapBegin(const platform::Overlap& a_Overlap) {
    if (Enemy* enemy = EnemyOf(a_Overlap)) {
        DealDamageToEnemy(*enemy, m_Damage);
    }
}

void ProjectileLink::SetVolume(const TileTower& a_TowerA, const TileTower& a_TowerB) {
    const platform::Vec3 a = a_TowerA.GetPosition();
    const platform::Vec3 b = a_TowerB.GetPosition();
    SetPosition((a + b) * 0.5f);
    const float length = std::sqrt(HorizontalDistanceSquared(a, b));
    const GridPosition direction =
        GridManager::GetDirectionToPoint(a_TowerA.m_Position, a_TowerB.m_Position);
    // Laid along x, turned a quarter when the partner lies straight up or down the grid.
    const bool alongZ = direction.x == 0 && direction.y != 0;
    // The box is not turned, its extents are swapped instead: towers 4 apart along x give half
    // extents (2, 0.5, 0.2), along z (0.2, 0.5, 2).
    const platform::Vec3 halfExtents = alongZ ? platform::Vec3{kLinkHalfWidth, 0.5f, length * 0.5f}
                                              : platform::Vec3{length * 0.5f, 0.5f, kLinkHalfWidth};
    AddTriggerVolume(halfExtents);
    platform::OverlapWorld::Get().SetBox(m_Collider, {{}, halfExtents});
    platform::Colour colour = GetColour();
    colour.a = 0.0f;
    SetColour(colour);
    colour.a = kOpacity;
    platform::Tween::ColourTo(*this, colour, kLinkFadeSeconds).Start();
}

void ProjectileLink::OnOverlapBegin(const platform::Overlap& a_Overlap) {
    if (Enemy* enemy = EnemyOf(a_Overlap)) {
        DealDamageToEnemy(*enemy, m_Damage);
    }
}

/*
 * Runs an enemy from spawn to its death or its arrival at the crystal. Each fixed step of an
 * active enemy calls OnUpdated, which walks the route, and then updates the debuffs if the object
 * is still alive. Damage from hits and debuffs meets in TakeDamage, which leads to Die; running
 * out of route points leads to ArriveAtTarget. Both ends clear m_IsAlive first, tell the
 * listeners, and hand the enemy to WaveManager last. SetPath has to come before the first step,
 * because an enemy without a route counts as arrived.
 */
#include "combat/Enemy.h"

#include <algorithm>
#include <cmath>

#include "combat/CombatEvents.h"
#include "combat/CombatLayers.h"
#include "combat/WaveManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/Score.h"
#include "core/StatsManager.h"
#include "grid/Path.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace {

constexpr float kSpawnScaleSeconds = 0.3f;

float LengthSquared(platform::Vec3 a_V) {
    return a_V.x * a_V.x + a_V.y * a_V.y + a_V.z * a_V.z;
}

// Routes handed out so far, while some enemy still walks them: a wave's enemies on one lane
// share one copy, which keeps a crowded step's reads together in memory.
std::shared_ptr<const std::vector<platform::Vec3>> ShareRoute(
    const std::vector<platform::Vec3>& a_Points) {
    // Weak pointers, so this list keeps no route alive: the points go with the last enemy that
    // holds them, and the next call drops the dead entry.
    static std::vector<std::weak_ptr<const std::vector<platform::Vec3>>> s_Routes;
    std::erase_if(s_Routes, [](const auto& a_Route) { return a_Route.expired(); });
    for (const auto& known : s_Routes) {
        if (auto route = known.lock(); route && *route == a_Points) {
            return route;
        }
    }
    auto route = std::make_shared<const std::vector<platform::Vec3>>(a_Points);
    s_Routes.push_back(route);
    return route;
}

const std::vector<platform::Vec3> kNoRoute;

}  // namespace

void Enemy::OnCreated(int /*a_Level*/, float a_HPScaling) {
    m_IsHealthBarShown = false;
    // Scaling is a share on top of the authored health: a maximum of 10 with 0.5 becomes 15.
    m_HealthMax = m_HealthMax * (1.0f + a_HPScaling);
    m_HealthCurrent = m_HealthMax;
    m_CurrentWalkSpeed = m_BaseWalkSpeed;
    // A repeated call keeps the volume it already has instead of adding a second one.
    if (m_Collider == platform::kNoVolume) {
        CombatLayers::SetUpLayerCollisions();
        m_Collider = platform::OverlapWorld::Get().AddVolume(*this, {{}, kColliderHalfExtents},
                                                             CombatLayers::kEnemy);
    }
    SetScale({});
    platform::Tween::ScaleTo(*this, {1.0f, 1.0f, 1.0f}, kSpawnScaleSeconds)
        .SetEase(platform::Ease::OutBack)
        .Start();
    m_IsActive = true;
}

void Enemy::OnFixedStep(float a_CombatDelta) {
    if (!m_IsActive) {
        return;
    }
    OnUpdated(a_CombatDelta);
    // The walk may just have ended at the crystal and handed this enemy to DestroyEnemy, so the
    // object is checked again before its debuffs run.
    if (IsAlive()) {
        UpdateDebuffs(a_CombatDelta);
    }
}

void Enemy::OnUpdated(float a_CombatDelta) {
    Walk(a_CombatDelta);
}

bool Enemy::Walk(float a_CombatDelta) {
    if (m_HealthRegeneration > 0.0f) {
        m_HealthRegenerationTimer += a_CombatDelta;
        if (m_HealthRegenerationTimer > kRegenerationInterval) {
            Heal(m_HealthRegeneration);
            m_HealthRegenerationTimer = 0.0f;
        }
    }
    const std::vector<platform::Vec3>& points = GetPathPoints();
    // The index runs one past the last point. With three points, reaching point 2 sets it to 3,
    // and the next step arrives here.
    if (m_PathPointIndex >= static_cast<int>(points.size())) {
        ArriveAtTarget();
        return true;
    }
    const platform::Vec3 offset =
        points[static_cast<std::size_t>(m_PathPointIndex)] - GetPosition();
    const float distanceSquared = LengthSquared(offset);
    if (distanceSquared >= kArrivalDistanceSquared) {
        // A step never carries the enemy past its point: a fast one would circle it forever.
        const float distance = std::sqrt(distanceSquared);
        // At speed 4 and a step of 0.05 the enemy could go 0.2, but with 0.1 left it moves 0.1 and
        // lands on the point; the index advances on the next step. The distance is never zero
        // here, as anything under the arrival distance skips this branch.
        const float step = std::min(m_CurrentWalkSpeed * a_CombatDelta, distance);
        SetPosition(GetPosition() + offset * (step / distance));
        return false;
    }
    ++m_PathPointIndex;
    if (m_PathPointIndex < static_cast<int>(points.size()) && m_FlipSprite) {
        OrientSpriteToDirection(points[static_cast<std::size_t>(m_PathPointIndex)] - GetPosition());
    }
    return false;
}

void Enemy::UpdateDebuffs(float a_CombatDelta) {
    // From the last to the first, so a debuff that removes itself leaves the rest in place.
    for (std::size_t i = m_Debuffs.size(); i-- > 0;) {
        // Asked before each debuff, because the tick of the one before may have killed the enemy.
        if (!m_IsAlive || !IsAlive()) {
            return;
        }
        // Damage from a debuff reaches listeners, so the list may shrink by more than the debuff
        // being updated; an index now past the end is skipped.
        if (i < m_Debuffs.size()) {
            m_Debuffs[i].OnUpdated(a_CombatDelta);
        }
    }
}

void Enemy::Heal(float a_Amount) {
    m_HealthCurrent = std::min(m_HealthCurrent + a_Amount, m_HealthMax);
}

// Keeps the filled share of the health bar: 5 of 10 raised by 0.5 becomes 7.5 of 15. With a
// maximum of zero there is no share to keep, so the current health stays as it is.
void Enemy::AddHealthPercentage(float a_Percentage) {
    const float oldMax = m_HealthMax;
    m_HealthMax = oldMax * (1.0f + a_Percentage);
    if (oldMax > 0.0f) {
        m_HealthCurrent = m_HealthCurrent * m_HealthMax / oldMax;
    }
}

void Enemy::TakeDamage(float a_Amount) {
    if (!m_IsAlive || !IsAlive()) {
        return;
    }
    m_IsHealthBarShown = true;
    m_HealthCurrent -= a_Amount;
    if (m_HealthCurrent <= 0.0f) {
        Die();
        return;
    }
    StartHitEffect();
}

void Enemy::Die() {
    // Cleared before anything is paid or raised, so a listener that damages this enemy again gets
    // turned away by TakeDamage and the kill counts once.
    m_IsAlive = false;
    m_HealthCurrent = 0.0f;
    if (DropsCoins()) {
        ResourceManager::Instance().AddResource(
            Resource::Coins, StatsManager::Instance().m_Stats.m_NumCoinsPerDrop, true, false);
    }
    if (Score* score = RunServices::Get().GetGame().GetRunScore()) {
        score->m_EnemiesKilled += 1;
    }
    CombatListener::Raise([this](CombatListener& a_Listener) { a_Listener.OnEnemyKilled(*this); });
    WaveManager::Instance().DestroyEnemy(*this, true);
}

bool Enemy::DropsCoins() const {
    // The roll must be strictly below the chance: 0.3 drops against 0.2 plus a modifier of 0.15,
    // while a roll equal to the sum does not.
    return m_CoinDropRoll <
           StatsManager::Instance().m_Stats.m_CoinDropChance + m_CoinDropRollModifier;
}

void Enemy::StartHitEffect() {
    if (m_HasHitEffectRoutine) {
        return;
    }
    m_HasHitEffectRoutine = true;
    // Real time, not combat time: fast forward plays no more hit effects per second.
    platform::Sequence(this)
        .Wait(kHitEffectCooldown)
        .Call([this] { m_HasHitEffectRoutine = false; })
        .Start();
}

void Enemy::ChangeBaseWalkSpeed(float a_NewBaseWalkSpeed) {
    m_BaseWalkSpeed = a_NewBaseWalkSpeed;
    m_CurrentWalkSpeed = a_NewBaseWalkSpeed;
}

void Enemy::ChangeMovementSpeed(float a_Modifier) {
    // The sum itself is not clamped, only the speed made from it, so each debuff can take back
    // exactly what it added. With base 1 and minimum 0.3, two debuffs of -0.5 give 0.3, and
    // removing one gives 0.5.
    m_MovementSpeedModifier += a_Modifier;
    m_CurrentWalkSpeed = std::clamp(m_BaseWalkSpeed + m_MovementSpeedModifier, m_MinMovementSpeed,
                                    m_MaxMovementSpeed);
}

void Enemy::ChangeCoinDropRollModifier(float a_Modifier) {
    m_CoinDropRollModifier = std::clamp(m_CoinDropRollModifier + a_Modifier, 0.0f, 1.0f);
}

void Enemy::OrientSpriteToDirection(platform::Vec3 a_Direction) {
    // The direction is an offset in world units, not a unit vector, so a point only 0.1 to the
    // left does not mirror the sprite.
    m_IsSpriteFlipped = a_Direction.x < -0.2f || a_Direction.z > 0.2f;
}

void Enemy::SetPath(Path* a_Path, const std::vector<platform::Vec3>& a_Points) {
    m_Path = a_Path;
    // The enemy holds the points apart from the Path, so it can walk on even when the handle no
    // longer yields one.
    m_PathPoints = ShareRoute(a_Points);
    m_PathPointIndex = 0;
}

const std::vector<platform::Vec3>& Enemy::GetPathPoints() const {
    return m_PathPoints ? *m_PathPoints : kNoRoute;
}

void Enemy::SetPathPointIndex(int a_Index) {
    const Path* path = m_Path.Get();
    const int last = path ? static_cast<int>(path->m_PathTiles.size()) - 1 : 0;
    // A missing or empty path would give a last index of 0 or -1; the max keeps the upper bound
    // from falling below the lower one, which std::clamp requires.
    m_PathPointIndex = std::clamp(a_Index, 0, std::max(last, 0));
    const std::vector<platform::Vec3>& points = GetPathPoints();
    // The limit above counts tiles, not route points, so the index is checked against the points
    // too.
    if (m_PathPointIndex < static_cast<int>(points.size())) {
        OrientSpriteToDirection(points[static_cast<std::size_t>(m_PathPointIndex)] - GetPosition());
    }
}

void Enemy::ArriveAtTarget() {
    // Gone from the lane from here on: a handler of the life loss that hurts enemies must not
    // kill this one too, or it would count as a kill as well.
    m_IsAlive = false;
    const Stats& stats = StatsManager::Instance().m_Stats;
    // Stays 0 while the run is invincible; listeners still hear of the arrival, with no lives
    // lost.
    int livesLost = 0;
    if (stats.m_InvincibleForWaves <= 0) {
        if (Path* path = m_Path.Get()) {
            path->AnimateCrystalHit();
        }
        livesLost = stats.m_EnemyDamageToCrystal;
        ResourceManager::Instance().AddResource(Resource::Lives, -livesLost, true, true);
        RunServices::Get().m_Modifiers->OnGuildLostLifeFromEnemy();
    }
    CombatListener::Raise([this, livesLost](CombatListener& a_Listener) {
        a_Listener.OnEnemyArrived(*this, livesLost);
    });
    WaveManager::Instance().DestroyEnemy(*this, false);
}

platform::Vec3 Enemy::GetProjectileTarget() const {
    return GetPosition() + platform::Vec3{0.0f, kProjectileTargetHeight, 0.0f};
}

void Enemy::RefreshTint() {
    WaveManager::SetMaterialPropertyBlock(*this);
}

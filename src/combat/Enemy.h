#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/Debuff.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/OverlapWorld.h"

class Path;

// An enemy. Templates are plain data naming their family in m_Class; a clone spawned by a wave
// is made as that family's class (MakeEnemyOfClass). The authored fields below the common ones
// are read only by the families that name them. Everything runs on the combat clock.
class Enemy : public platform::Object {
public:
    PLATFORM_OBJECT(Enemy)
    using Object::Object;

    enum class Type : std::int32_t {
        Envoy = 0,
        Agent = 1,
        Raider = 2,
        Rogue = 3,
        Fanatic = 4,
        Courier = 5,
        Warden = 6,
        Giant = 7,
        Squire = 8,
    };
    enum class Class : std::int32_t {
        Enemy,
        EnemyArmored,
        EnemyBlink,
        EnemyFlying,
        EnemyHealing,
        EnemyPhasing,
        EnemyShield,
        EnemySpeedup,
    };

    Class m_Class = Class::Enemy;
    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
    bool m_ExcludeFromWaves = false;
    Type m_Type = Type::Envoy;
    // World units per second of combat clock, before modifiers.
    float m_BaseWalkSpeed = 1.0f;
    float m_HealthMax = 2.0f;
    // Health restored every half second of combat clock.
    float m_HealthRegeneration = 0.0f;
    // Extra coin drop chance on top of the run's, kept within [0, 1].
    float m_CoinDropRollModifier = 0.0f;
    // Budget the enemy takes out of a wave; never 0, or a wave budget would never run out.
    int m_WaveCost = 1;
    // Youngest path age at which it may come.
    int m_MinWave = 0;
    float m_HPBarVerticalOffset = 1.5f;
    float m_WobbleHeight = 1.0f;
    float m_WobbleSpeed = 1.0f;
    float m_WobbleLean = 1.0f;
    float m_MinMovementSpeed = 0.3f;
    float m_MaxMovementSpeed = 4.0f;
    bool m_FlipSprite = false;

    // Armoured: hits the armour still absorbs, and the share of each it takes off.
    int m_Armor = 1;
    float m_DamageReduction = 0.0f;
    // Blinking: seconds between skips ahead.
    float m_BlinkCooldown = 5.0f;
    // Healing: seconds between heals, and health per heal.
    float m_HealCooldown = 5.0f;
    float m_HealAmount = 10.0f;
    // Phasing: seconds after the spawn in which nothing detects it.
    float m_PhasingDuration = 1.5f;
    // Shielded: seconds until a broken shield returns.
    float m_ShieldRegenerationTime = 5.0f;
    // Speeding up: how often, how fast and by how much.
    int m_NumSpeedUps = 10;
    float m_IncrementCooldown = 1.0f;
    float m_IncrementAmount = 0.1f;

    // State of a spawned enemy.
    // False from the moment health reaches 0, so death happens once.
    bool m_IsAlive = true;
    // Only active enemies take steps; set at the end of OnCreated.
    bool m_IsActive = false;
    float m_CurrentWalkSpeed = 0.0f;
    // Sum of all additive speed changes (debuffs, speed-ups).
    float m_MovementSpeedModifier = 0.0f;
    float m_HealthCurrent = 0.0f;
    float m_HealthRegenerationTimer = 0.0f;
    platform::Handle<Path> m_Path;
    // The route, shared by every enemy walking the same one: one copy of it in memory.
    std::shared_ptr<const std::vector<platform::Vec3>> m_PathPoints;
    // The route point it walks to.
    int m_PathPointIndex = 0;
    float m_CoinDropRoll = 0.0f;
    bool m_IsSpriteFlipped = false;
    bool m_IsHealthBarShown = false;
    // While set, further hits play no hit effect (a real-time cool-down).
    bool m_HasHitEffectRoutine = false;
    DebuffList m_Debuffs;
    // What ranges, traps and trigger projectiles detect.
    platform::VolumeId m_Collider = platform::kNoVolume;

    // Height of the aim point of projectiles and beams above the enemy's feet.
    static constexpr float kProjectileTargetHeight = 0.25f;
    // Half size of its collision volume.
    static constexpr platform::Vec3 kColliderHalfExtents{0.15f, 0.3f, 0.15f};
    static constexpr float kRegenerationInterval = 0.5f;
    static constexpr float kHitEffectCooldown = 0.18f;
    static constexpr float kArrivalDistanceSquared = 0.001f;

    // Virtual operations, in the order the families override them.
    virtual void OnCreated(int a_Level, float a_HPScaling);
    virtual void OnUpdated(float a_CombatDelta);
    virtual void Heal(float a_Amount);
    virtual void TakeDamage(float a_Amount);

    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float a_CombatDelta) override;

    void AddHealthPercentage(float a_Percentage);
    void UpdateDebuffs(float a_CombatDelta);
    void ChangeBaseWalkSpeed(float a_NewBaseWalkSpeed);
    void ChangeMovementSpeed(float a_Modifier);
    void ChangeCoinDropRollModifier(float a_Modifier);
    // Whether its death pays a coin drop: its roll against the chance it has now.
    bool DropsCoins() const;
    // Mirrored exactly when the direction points left or away from the camera.
    void OrientSpriteToDirection(platform::Vec3 a_Direction);
    void SetPath(Path* a_Path, const std::vector<platform::Vec3>& a_Points);
    const std::vector<platform::Vec3>& GetPathPoints() const;
    // Clamped to the lane's road tiles.
    void SetPathPointIndex(int a_Index);
    // At the crystal: lives lost (unless the run is invincible), then the enemy goes.
    void ArriveAtTarget();

    // Where projectiles aim and hit effects play.
    platform::Vec3 GetProjectileTarget() const;
    // Re-tints with the first coloured debuff, or none.
    void RefreshTint();

protected:
    // Walks toward the current route point; true when the enemy has arrived at the crystal.
    bool Walk(float a_CombatDelta);

private:
    void Die();
    void StartHitEffect();
};

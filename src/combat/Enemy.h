#pragma once

#include <cstdint>
#include <string>

#include "platform/Object.h"

// An enemy template. The class names the enemy's behaviour family; the fields below the common
// ones are read only by the classes that name them.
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
};

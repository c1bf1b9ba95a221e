#pragma once

#include <memory>

#include "combat/Enemy.h"

// The enemy families; each adds one behaviour to the walk of the base.

// Armour takes a share off each of its first hits.
class EnemyArmored : public Enemy {
public:
    PLATFORM_OBJECT(EnemyArmored)
    explicit EnemyArmored(const Enemy& a_Template) : Enemy(a_Template) {}

    bool m_ShowsArmour = true;

    void TakeDamage(float a_Amount) override;
};

// Skips one route point ahead every few seconds, while on a lane's road.
class EnemyBlink : public Enemy {
public:
    PLATFORM_OBJECT(EnemyBlink)
    explicit EnemyBlink(const Enemy& a_Template) : Enemy(a_Template) {}

    float m_BlinkCounter = 0.0f;

    void OnUpdated(float a_CombatDelta) override;
};

// A marker family: flies, but walks its lane like the others.
class EnemyFlying : public Enemy {
public:
    PLATFORM_OBJECT(EnemyFlying)
    explicit EnemyFlying(const Enemy& a_Template) : Enemy(a_Template) {}
};

// Heals itself every few seconds.
class EnemyHealing : public Enemy {
public:
    PLATFORM_OBJECT(EnemyHealing)
    explicit EnemyHealing(const Enemy& a_Template) : Enemy(a_Template) {}

    float m_CooldownCounter = 0.0f;

    void OnUpdated(float a_CombatDelta) override;
};

// Undetectable for its first seconds: its volume is off while it phases.
class EnemyPhasing : public Enemy {
public:
    PLATFORM_OBJECT(EnemyPhasing)
    explicit EnemyPhasing(const Enemy& a_Template) : Enemy(a_Template) {}

    float m_PhasingDurationCounter = 0.0f;
    bool m_IsPhasing = false;

    void OnCreated(int a_Level, float a_HPScaling) override;
    void OnUpdated(float a_CombatDelta) override;
    void SetPhasingEnabled(bool a_Enabled);
};

// A shield absorbs one whole hit and returns some seconds after it broke.
class EnemyShield : public Enemy {
public:
    PLATFORM_OBJECT(EnemyShield)
    explicit EnemyShield(const Enemy& a_Template) : Enemy(a_Template) {}

    float m_ShieldRegenerationCounter = 0.0f;
    bool m_HasShield = false;

    void OnCreated(int a_Level, float a_HPScaling) override;
    void TakeDamage(float a_Amount) override;
    void OnUpdated(float a_CombatDelta) override;
    void SetShieldEnabled(bool a_Enabled) { m_HasShield = a_Enabled; }
};

// Walks faster every second, a limited number of times.
class EnemySpeedup : public Enemy {
public:
    PLATFORM_OBJECT(EnemySpeedup)
    explicit EnemySpeedup(const Enemy& a_Template) : Enemy(a_Template) {}

    int m_NumSpeedUpsCounter = 0;
    float m_IncrementTimer = 0.0f;

    void OnUpdated(float a_CombatDelta) override;
};

// A clone of the template, made as its family's class.
std::unique_ptr<Enemy> MakeEnemyOfClass(const Enemy& a_Template);

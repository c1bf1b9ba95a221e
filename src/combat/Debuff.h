#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class DescriptionDebuff;
class Enemy;

// One application of a timed effect on one enemy, owned by the enemy's debuff list.
class Debuff {
public:
    virtual ~Debuff() = default;

    void OnCreated(const DescriptionDebuff& a_Description) { m_Description = &a_Description; }

    // Puts the debuff on the enemy, or only restarts the one already there when the description
    // does not stack. Ownership passes to the enemy either way.
    static void Apply(std::unique_ptr<Debuff> a_Debuff, Enemy& a_Enemy);
    // Undoes the effect and leaves the enemy's list; the debuff is freed with it.
    virtual void Remove();
    // One step of combat clock: duration, then ticks; an expiring debuff still ticks.
    virtual void OnUpdated(float a_CombatDelta);

    void ApplyEffect();

    float m_DurationTimer = 0.0f;
    float m_TickTimer = 0.0f;
    Enemy* m_Enemy = nullptr;
    const DescriptionDebuff* m_Description = nullptr;

private:
    // Remove, handing the debuff to the caller so it outlives its own step.
    std::unique_ptr<Debuff> Detach();
};

// An enemy's debuffs in application order. A template has none, so a clone starts empty.
class DebuffList {
public:
    DebuffList() = default;
    DebuffList(const DebuffList&) {}
    DebuffList& operator=(const DebuffList&) = delete;

    std::size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }
    Debuff& operator[](std::size_t a_Index) const { return *m_Items[a_Index]; }

    Debuff* Find(const DescriptionDebuff& a_Description) const;
    void Add(std::unique_ptr<Debuff> a_Debuff) { m_Items.push_back(std::move(a_Debuff)); }
    // Hands the debuff back to the caller, so one removing itself stays alive until it returns.
    std::unique_ptr<Debuff> Take(const Debuff& a_Debuff);

private:
    std::vector<std::unique_ptr<Debuff>> m_Items;
};

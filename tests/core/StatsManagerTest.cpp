/*
 * Checks the manager that holds a run's live stats and the template each run is copied from.
 * Instance() gives the current run's manager; after DestroyInstance() the next access builds a new
 * one from the template. The tests change the live record directly or through the manager's
 * lookups, then look at what survives, what is merged and what a lookup returns when nothing
 * matches.
 */
#include "core/StatsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/EngineTest.h"

namespace {

class StatsManagerTest : public EngineTest {
protected:
    // The template is static and would outlive the test that installed it, so it is taken back
    // here, before the base class tears down.
    void TearDown() override {
        StatsManager::SetTemplate(nullptr);
        EngineTest::TearDown();
    }

    // Asks for the instance on every call, so it stays valid after DestroyInstance(), where a
    // stored reference would dangle.
    static Stats& RunStats() { return StatsManager::Instance().m_Stats; }
};

TEST_F(StatsManagerTest, TheTemplateHoldsOneTowerEntryPerTypeAndNoTribeBuffs) {
    const Stats& stats = StatsManager::GetTemplate().m_Stats;
    std::set<TowerType> types;
    for (const TowerStats& tower : stats.m_TowerStats) {
        EXPECT_NE(tower.m_Type, TowerType::None);
        EXPECT_TRUE(types.insert(tower.m_Type).second)
            << "type " << static_cast<int>(tower.m_Type) << " twice";
    }
    // Together with the checks for None and duplicates, this proves full coverage as long as None
    // is 0, the values have no gaps and Geysir is the last type. A type added after it needs a new
    // bound here.
    EXPECT_EQ(types.size(), static_cast<std::size_t>(TowerType::Geysir));
    EXPECT_TRUE(stats.m_TribeBuffs.empty());
    EXPECT_EQ(stats, StatsManager::GetDefaultStartStats());
}

TEST_F(StatsManagerTest, EachRunStartsFromTheTemplateAgain) {
    auto templ = std::make_unique<StatsManager>();
    templ->m_Stats.m_NextTileCost = 2;
    StatsManager::SetTemplate(std::move(templ));

    RunStats().m_NextTileCost = 5;
    RunStats().m_CannonTowerSplashDamage = true;
    StatsManager::Instance().AddTribeBuff({Tribe::Fire, 2.0f, 0.0f});
    StatsManager::Instance().GetTowerStatsByTowerType(TowerType::Arrow)->m_Damage += 3.0f;

    StatsManager::DestroyInstance();

    EXPECT_EQ(RunStats(), StatsManager::GetTemplate().m_Stats);
    // If the run's change to 5 had leaked into the template, both records would hold 5 and the
    // comparison above would still pass. The literal 2 rules that out.
    EXPECT_EQ(RunStats().m_NextTileCost, 2);
}

TEST_F(StatsManagerTest, TowerStatsByType) {
    TowerStats* cannon = StatsManager::Instance().GetTowerStatsByTowerType(TowerType::Cannon);
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->m_Type, TowerType::Cannon);

    RunStats().m_TowerStats.push_back({.m_Type = TowerType::Cannon, .m_Damage = 9.0f});
    // Looks the type up again rather than using the earlier pointer, which push_back may have
    // invalidated by moving the entries.
    EXPECT_NE(StatsManager::Instance().GetTowerStatsByTowerType(TowerType::Cannon)->m_Damage, 9.0f)
        << "the first entry of the type";

    std::erase_if(RunStats().m_TowerStats,
                  [](const TowerStats& a_Tower) { return a_Tower.m_Type == TowerType::Orb; });
    // A type without an entry gives null, so callers can't count on a result for every type.
    EXPECT_EQ(StatsManager::Instance().GetTowerStatsByTowerType(TowerType::Orb), nullptr);
}

TEST_F(StatsManagerTest, TribeBuffsOfOneTribeAddUp) {
    StatsManager& manager = StatsManager::Instance();
    const TribeBuff first{Tribe::Fire, 2.0f, 0.5f};
    const TribeBuff second{Tribe::Fire, 3.0f, 1.0f};
    manager.AddTribeBuff(first);
    manager.AddTribeBuff(second);
    manager.AddTribeBuff({Tribe::All, 1.0f, 0.0f});

    // Three buffs leave two entries: the Fire ones merge to 2 + 3 = 5 damage, while All gets an
    // entry of its own.
    ASSERT_EQ(RunStats().m_TribeBuffs.size(), 2u);
    const TribeBuff* fire = manager.GetTribeBuffByTribe(Tribe::Fire);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->m_Damage, 5.0f);
    EXPECT_EQ(fire->m_AttackSpeedIncrease, 0.5f) << "only the damage is merged";
    EXPECT_EQ(first.m_Damage, 2.0f) << "the reward's own buff is left as it was";

    EXPECT_EQ(manager.GetTribeBuffByTribe(Tribe::Ice), nullptr);
    EXPECT_EQ(manager.GetTribeBuffByTribe(Tribe::All)->m_Damage, 1.0f);
    EXPECT_EQ(manager.GetTribeBuffByTribe(Tribe::None), nullptr) << "All is no wildcard";
}

}  // namespace

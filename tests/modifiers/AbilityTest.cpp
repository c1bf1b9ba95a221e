/*
 * Checks what an equipped ability does to mana, tiles and enemies, and when it refuses to act.
 * AbilityTestBase lays the same run phase and screen over either the grid or the combat fixture. A
 * test makes a record, equips it through the shared manager, sets the phase, activates it and
 * reads the effect from the grid, the destruction log, the kill count or the screen's refresh
 * count. Equipping sets both mana values to the ability's cost, so a test that wants other amounts
 * sets them afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "combat/WaveManager.h"
#include "core/InGameHooks.h"
#include "core/ResourceManager.h"
#include "core/RunGameHooks.h"
#include "core/RunHooks.h"
#include "core/RunServices.h"
#include "grid/GridFixture.h"
#include "grid/Pickup.h"
#include "modifiers/Ability.h"
#include "modifiers/AbilityManager.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace {

using Availability = Ability::Availability;
using Readiness = AbilityManager::Readiness;

// The run as the ability sees it: the phase the turn loop is in, nothing else.
struct PhaseGame : RunGameHooks {
    RunPhase GetRunPhase() const override { return m_Phase; }
    RunPhase m_Phase = RunPhase::Build;
};

struct AbilityScreen : InGameScreenHooks {
    void RefreshAbilityButton() override { ++m_Refreshes; }
    int m_Refreshes = 0;
};

// Every tile destruction the grid reports, by cell.
struct DestructionLog : RunModifierHooks {
    void OnAchievementsTileDestroyed(Tile& a_Tile) override {
        m_Destroyed.push_back(a_Tile.m_Position);
    }
    // Holds cells rather than tiles, so the entries outlast the tiles. A tile reported twice shows
    // up as a repeated cell.
    std::vector<GridPosition> m_Destroyed;
};

// The run's phase and screen for the ability manager, over any fixture.
template <class Base>
class AbilityTestBase : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        RunServices& services = RunServices::Get();
        services.SetGame(&m_Game);
        services.SetScreen(&platform::Scene::Get().Create<platform::Object>("Screen"), &m_Screen);
        // A fixed seed makes draws from the global generator repeat from run to run.
        platform::Random::Global().SetSeed(1);
    }
    void TearDown() override {
        // The services can outlive the fixture, so m_Game is withdrawn while it still exists,
        // before the base is torn down.
        RunServices::Get().ClearGame(&m_Game);
        Base::TearDown();
    }

    // Returns a reference into a deque, which stays valid when later records are added. A test can
    // therefore go on filling in the record, as the kill test does with its amount. Nothing is
    // equipped yet.
    Ability& Record(Ability::Class a_Class, int a_ManaCost, std::vector<Availability> a_When,
                    const std::string& a_Name = "Ability") {
        Ability& record = m_Records.emplace_back(a_Name);
        record.m_Class = a_Class;
        record.m_ManaCost = a_ManaCost;
        record.m_Availabilities = std::move(a_When);
        return record;
    }
    static AbilityManager& Abilities() { return AbilityManager::Instance(); }
    static int Amount(Resource a_Resource) {
        return ResourceManager::Instance().GetResource(a_Resource);
    }
    static void Set(Resource a_Resource, int a_Amount) {
        ResourceManager::Instance().SetResource(a_Resource, a_Amount);
    }

    PhaseGame m_Game;
    AbilityScreen m_Screen;

private:
    std::deque<Ability> m_Records;
};

// A road running east-west with a tower under its west end:
//   y=3  ....
//   y=2  .──.
//   y=1  .T..
//   y=0  ....
// Beside the road, (0,2) and (3,2) face its open ends; (1,3), (2,3) and (2,1) face its closed
// sides; the tower's cell is taken.
class AbilityTest : public AbilityTestBase<GridTest> {
protected:
    void SetUp() override {
        AbilityTestBase::SetUp();
        RunServices::Get().m_Modifiers = m_Log;
        Build({"....", ".──.", ".T..", "...."});
    }

    // Costs 3 mana. On this map, with nothing in the way, it makes three Spike Setters, at (1,3),
    // (2,3) and (2,1).
    const Ability& Barricade(std::vector<Availability> a_When = {Availability::Placement}) {
        Ability& record =
            Record(Ability::Class::AbilityCreateTemporaryTiles, 3, std::move(a_When), "Barricade");
        record.m_TileToSpawn = &Template(Tile::Class::TileTrap, "Spike Setter");
        return record;
    }
    // Sorted from the top row down and then from left to right, so results compare with plain
    // lists such as (1,3), (2,3), (2,1). The cells are copied out, which lets a caller destroy
    // tiles while looping over them.
    std::vector<GridPosition> CellsOf(const std::string& a_Name) {
        std::vector<GridPosition> cells;
        for (const Tile* tile : Grid().m_Tiles.GetAll()) {
            if (tile->GetName() == a_Name) {
                cells.push_back(tile->m_Position);
            }
        }
        std::sort(cells.begin(), cells.end(), [](GridPosition a_A, GridPosition a_B) {
            return a_A.y != a_B.y ? a_A.y > a_B.y : a_A.x < a_B.x;
        });
        return cells;
    }

    std::shared_ptr<DestructionLog> m_Log = std::make_shared<DestructionLog>();
};

TEST_F(AbilityTest, EquippingASecondAbilityReplacesTheFirstAndFillsTheManaToItsCost) {
    // Mana starts away from the cost, at 0 of 5, so 3 of 3 afterwards can only come from
    // equipping. The second ability likewise turns 1 of 3 into 6 of 6.
    Set(Resource::MaxMana, 5);
    Set(Resource::Mana, 0);
    Abilities().EquipAbility(Record(Ability::Class::AbilityReroll, 3, {}, "Reroll"));
    // Kept so that the check after the second equip can show that the held ability has ended, not
    // merely been set aside.
    const platform::Handle<Ability> first = Abilities().m_CurrentAbility;
    EXPECT_EQ(first->GetName(), "Reroll");
    EXPECT_EQ(Amount(Resource::MaxMana), 3);
    EXPECT_EQ(Amount(Resource::Mana), 3);

    Set(Resource::Mana, 1);
    Abilities().EquipAbility(Record(Ability::Class::AbilitySwitchHand, 6, {}, "Switch Hand"));
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(Abilities().GetCurrentAbility()->GetName(), "Switch Hand");
    EXPECT_EQ(Amount(Resource::MaxMana), 6);
    EXPECT_EQ(Amount(Resource::Mana), 6);
    EXPECT_EQ(m_Screen.m_Refreshes, 2);
}

TEST_F(AbilityTest, TheAbilityActsOnlyWithItsManaAndInAPhaseItNames) {
    struct Case {
        const char* m_Name;
        bool m_Equipped;
        std::vector<Availability> m_When;
        RunPhase m_Phase;
        int m_Mana;
        Readiness m_Readiness;
    };
    // The ability costs 3, so the cases sit at 2, 3 and 5 mana. Placement goes with the Build
    // phase and Wave with the Wave phase, while Other matches neither. The wrong-phase cases have
    // enough mana, so the phase alone stops them.
    const Case cases[] = {
        {"in the build phase it names",
         true,
         {Availability::Placement},
         RunPhase::Build,
         3,
         Readiness::Ready},
        {"with mana to spare",
         true,
         {Availability::Placement},
         RunPhase::Build,
         5,
         Readiness::Ready},
        {"in either phase, during a wave",
         true,
         {Availability::Placement, Availability::Wave},
         RunPhase::Wave,
         3,
         Readiness::Ready},
        {"one mana short",
         true,
         {Availability::Placement},
         RunPhase::Build,
         2,
         Readiness::NotEnoughMana},
        {"a wave's ability in the build phase",
         true,
         {Availability::Wave},
         RunPhase::Build,
         3,
         Readiness::WrongPhase},
        {"during an encounter",
         true,
         {Availability::Placement},
         RunPhase::Other,
         3,
         Readiness::WrongPhase},
        {"no ability held", false, {}, RunPhase::Build, 3, Readiness::NoAbility},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        // Clears the traps of the previous case through the manager that made them, before that
        // manager is destroyed. Left standing, they would be counted in this case.
        Abilities().OnEndWave();
        AbilityManager::DestroyInstance();
        if (test.m_Equipped) {
            Abilities().EquipAbility(Barricade(test.m_When));
        }
        m_Game.m_Phase = test.m_Phase;
        // Set after equipping, which would overwrite both values. From 5 mana a use leaves 2; a
        // refusal at 2 also leaves 2, because nothing is spent.
        Set(Resource::MaxMana, 5);
        Set(Resource::Mana, test.m_Mana);
        // Read after equipping, which refreshes the button too, so only the activation's own
        // refresh is counted.
        const int refreshes = m_Screen.m_Refreshes;
        const bool acts = test.m_Readiness == Readiness::Ready;
        // Asked before the activation, which spends mana and would change the answer when exactly
        // 3 is held.
        EXPECT_EQ(Abilities().CanActivate(), acts);

        EXPECT_EQ(Abilities().ActivateAbility(), test.m_Readiness);
        EXPECT_EQ(Amount(Resource::Mana), acts ? test.m_Mana - 3 : test.m_Mana);
        EXPECT_EQ(CellsOf("Spike Setter").size(), acts ? 3u : 0u);
        EXPECT_EQ(m_Screen.m_Refreshes - refreshes, acts ? 1 : 0);
    }
}

TEST_F(AbilityTest, TemporaryTilesTakeTheFreeCellsBesideTheRoadThatLeaveItsEndsOpen) {
    Pickup coin("Coin");
    // The coin lies on one of the three cells the barricade would take. Activation still succeeds
    // with the other two, and the coin stays.
    Grid().CreatePickup(coin, {2, 3});
    Abilities().EquipAbility(Barricade());
    ASSERT_EQ(Abilities().ActivateAbility(), Readiness::Ready);
    EXPECT_EQ(CellsOf("Spike Setter"), (std::vector<GridPosition>{{1, 3}, {2, 1}}));
    EXPECT_TRUE(Grid().GetPickupByPosition({2, 3}));
    EXPECT_EQ(CellsOf("Tower"), (std::vector<GridPosition>{{1, 1}}));
}

// Whatever became of them before the wave ended, the tiles go once each, and only they go.
TEST_F(AbilityTest, TemporaryTilesAreGoneAfterTheWaveAndEachIsDestroyedOnce) {
    struct Case {
        const char* m_Name;
        // What happens between the activation and the end of the wave.
        std::function<void()> m_Meanwhile;
        std::vector<GridPosition> m_BuildingsLeft;
    };
    const Case cases[] = {
        {"nothing", [] {}, {}},
        {"one destroyed",
         [this] {
             // This tile is logged as destroyed here, so the end of the wave must not report it
             // again.
             Grid().DestroyTile(*Grid().GetTileByPosition({2, 3}), false);
         },
         {}},
        {"one replaced by a building",
         [this] {
             // The cell stays in use but the tile on it is a new one. The building must survive,
             // so the end of the wave has to go by the tiles that were spawned and not by their
             // cells.
             Grid().DestroyTile(*Grid().GetTileByPosition({2, 1}), false);
             Place(Template(Tile::Class::Tile, "Building"), {2, 1});
         },
         {{2, 1}}},
        {"the ability replaced",
         [this] { Abilities().EquipAbility(Record(Ability::Class::AbilityReroll, 1, {})); },
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        AbilityManager::DestroyInstance();
        Abilities().EquipAbility(Barricade());
        ASSERT_EQ(Abilities().ActivateAbility(), Readiness::Ready);
        const std::vector<GridPosition> spawned = CellsOf("Spike Setter");
        ASSERT_EQ(spawned.size(), 3u);
        // Drops the entries left by the previous case, including a building removed by its
        // clean-up.
        m_Log->m_Destroyed.clear();

        test.m_Meanwhile();
        // The frame ends: what was destroyed is freed before the wave ends.
        platform::Scene::Get().FlushDestroyed();
        Abilities().OnEndWave();
        // The second call must find nothing left to remove; a tile still remembered would add
        // another entry to the log.
        Abilities().OnEndWave();

        EXPECT_TRUE(CellsOf("Spike Setter").empty());
        EXPECT_EQ(CellsOf("Building"), test.m_BuildingsLeft);
        std::vector<GridPosition> destroyed = m_Log->m_Destroyed;
        // A tile destroyed early is logged first, so (2,3) can come before (1,3). Sorting in the
        // order of CellsOf allows a direct comparison, and a double report would still show as an
        // extra entry.
        std::sort(destroyed.begin(), destroyed.end(), [](GridPosition a_A, GridPosition a_B) {
            return a_A.y != a_B.y ? a_A.y > a_B.y : a_A.x < a_B.x;
        });
        EXPECT_EQ(destroyed, spawned);
        EXPECT_EQ(CellsOf("Road").size(), 2u);
        EXPECT_EQ(CellsOf("Tower").size(), 1u);
        // Frees (2,1) again, so the next case's barricade has all three of its cells.
        for (const GridPosition cell : CellsOf("Building")) {
            Grid().DestroyTile(*Grid().GetTileByPosition(cell), false);
        }
    }
}

class AbilityKillTest : public AbilityTestBase<CombatTest> {};

TEST_F(AbilityKillTest, KillRandomEnemiesStrikesDownAsManyAsItNamesAndThereAre) {
    struct Case {
        int m_Amount;
        int m_Living;
    };
    // Covers more enemies than the amount, fewer, none, and exactly as many. With {2, 5} two die
    // and three live on; with {2, 0} the ability still counts as Ready and kills nothing.
    const Case cases[] = {{2, 5}, {2, 1}, {2, 0}, {3, 3}};
    Build({"──"});
    Path& lane = AddLane({0, 0}, {1, 0});
    const Enemy& crab = EnemyTemplate();
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.m_Amount) + " of " + std::to_string(test.m_Living));
        CombatModifierHooks& hooks = RecordModifiers();
        // The first case leaves three enemies, which are swept away with the new recorder already
        // in place. The second case still expects exactly one kill, so this sweep must not count
        // as kills.
        WaveManager::Instance().DestroyAllEnemies(true);
        for (int i = 0; i < test.m_Living; ++i) {
            Spawn(crab, lane);
        }
        Ability& strike = Record(Ability::Class::AbilityKillRandomEnemies, 1, {Availability::Wave});
        strike.m_Amount = test.m_Amount;
        // Equipping fills the mana to the cost of 1, so no mana needs to be set before the
        // activation.
        Abilities().EquipAbility(strike);
        m_Game.m_Phase = RunPhase::Wave;
        ASSERT_EQ(Abilities().ActivateAbility(), Readiness::Ready);

        const int kills = std::min(test.m_Amount, test.m_Living);
        EXPECT_EQ(hooks.m_Killed, kills);
        EXPECT_EQ(static_cast<int>(LivingEnemies()), test.m_Living - kills);
    }
}

}  // namespace

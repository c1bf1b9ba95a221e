/*
 * Makes challenges one at a time and checks what each changes in the guild's start values, the
 * enemies, the run's stats and the island. Most tests follow the same path: fill in a challenge
 * template, create the challenge from it, then call the manager or spawn an enemy and read the
 * result. The moment matters as much as the value, since some challenges act on creation and
 * others wait for OnStartNewGame or a turn start. The manager outlives a table row, so the loops
 * destroy it before creating the next challenge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "combat/EnemyClasses.h"
#include "modifiers/ChallengeRunClasses.h"
#include "modifiers/Encounter.h"

namespace challenge_test {
namespace {

using Class = Challenge::Class;

// The start values a guild of 10 lives (at most 10), 2 coins, 1 bridge and no bomb is left with.
TEST(ChallengeAddStartingResourcesTest, EachStartValueStaysWithinItsBounds) {
    struct Case {
        const char* m_Name;
        // Applied one after the other in this order, which decides the result when lives and their
        // maximum both change.
        std::vector<ResourceStack> m_Stacks;
        int m_Lives;
        int m_LivesMax;
        int m_Coins;
        int m_Bridges;
        int m_Bombs;
    };
    // The bounds in numbers: 10 lives less 20 would be -10 and become 1, while coins, bridges and
    // bombs may reach 0. Raising the maximum first lets 10 + 3 lives stand at 13; raised
    // afterwards, the lives have already been cut to 10. Lowering the maximum to 1 does not pull
    // the 10 lives down with it.
    const std::vector<Case> cases = {
        {"lives down to nothing leave one", {{Resource::Lives, -20}}, 1, 10, 2, 1, 0},
        {"lives stop at the maximum", {{Resource::Lives, 5}}, 10, 10, 2, 1, 0},
        {"a raised maximum first makes room",
         {{Resource::MaxLives, 3}, {Resource::Lives, 3}},
         13,
         13,
         2,
         1,
         0},
        {"a raised maximum after is too late",
         {{Resource::Lives, 3}, {Resource::MaxLives, 3}},
         10,
         13,
         2,
         1,
         0},
        {"the maximum keeps one", {{Resource::MaxLives, -20}}, 10, 1, 2, 1, 0},
        {"coins, bridges and bombs stop at zero",
         {{Resource::Coins, -5}, {Resource::Bridges, -5}, {Resource::Bombs, -1}},
         10,
         10,
         0,
         0,
         0},
        {"gains",
         {{Resource::Coins, 5}, {Resource::Bridges, 2}, {Resource::Bombs, 1}},
         10,
         10,
         7,
         3,
         1},
        {"no start value to change", {{Resource::Income, 3}, {Resource::Mana, 2}}, 10, 10, 2, 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        Guild guild("Guild");
        guild.m_StartLives = 10;
        guild.m_StartLivesMax = 10;
        guild.m_StartCoins = 2;
        guild.m_StartBridges = 1;
        guild.m_StartBombs = 0;
        // Read before the stacks are applied, because an income stack is no start value and must
        // leave the bonus income as it was.
        const int income = guild.m_BonusIncome;
        for (const ResourceStack& stack : test.m_Stacks) {
            ChallengeAddStartingResources::AddRessource(guild, stack.m_Resource, stack.m_Amount);
        }
        EXPECT_EQ(guild.m_StartLives, test.m_Lives);
        EXPECT_EQ(guild.m_StartLivesMax, test.m_LivesMax);
        EXPECT_EQ(guild.m_StartCoins, test.m_Coins);
        EXPECT_EQ(guild.m_StartBridges, test.m_Bridges);
        EXPECT_EQ(guild.m_StartBombs, test.m_Bombs);
        EXPECT_EQ(guild.m_BonusIncome, income);
    }
}

// A lane to spawn on: enemies of 10 health walking at 1.
class ChallengeEnemyTest : public ChallengeTest {
protected:
    // The road has to be built before the lane is laid on it.
    void SetUp() override {
        ChallengeTest::SetUp();
        Build({"─────"});
        m_Lane = &AddLane({0, 0}, {1, 0});
    }

    // Gives every test enemy the same round figures. The regeneration of 2 differs from the 0.5 a
    // challenge sets, so replacing can be told from adding.
    Enemy& EnemyOf(Enemy::Class a_Class, Enemy::Type a_Type, const std::string& a_Name) {
        Enemy& enemy = EnemyTemplate(a_Class, a_Name);
        enemy.m_Type = a_Type;
        enemy.m_HealthMax = 10.0f;
        enemy.m_BaseWalkSpeed = 1.0f;
        enemy.m_HealthRegeneration = 2.0f;
        return enemy;
    }

    // Set in SetUp; the enemies are spawned on it and compared against it.
    Path* m_Lane = nullptr;
};

// Every enemy the waves make passes the enemy challenges first.
TEST_F(ChallengeEnemyTest, EachSpawnChallengeChangesTheEnemyAsItNames) {
    // Class and type are separate on purpose: the shield challenge needs an armoured class and the
    // raider type together, and the rows try each without the other.
    struct Case {
        const char* m_Name;
        Class m_Class;
        std::function<void(Challenge&)> m_Parameters;
        Enemy::Class m_EnemyClass;
        Enemy::Type m_EnemyType;
        std::function<void(const Enemy&)> m_Expect;
    };
    // From 10 health, 1 speed and 1 armour the rows expect 10 * 1.15 = 11.5, 1 * 1.25 = 1.25 and 1
    // + 2 = 3. Current health and speed are checked too, because an enemy with only its maximum
    // raised would start out wounded, and one with only its base speed raised would still walk at
    // the old pace.
    const std::vector<Case> cases = {
        {"health grows by the share, full", Class::ChallengeIncreaseEnemyHealth,
         [](Challenge& a_Challenge) { a_Challenge.m_Percentage = 0.15f; }, Enemy::Class::Enemy,
         Enemy::Type::Envoy,
         [](const Enemy& a_Enemy) {
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthMax, 11.5f);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 11.5f);
         }},
        {"regeneration is replaced", Class::ChallengeIncreaseEnemyRegen,
         [](Challenge& a_Challenge) { a_Challenge.m_Regeneration = 0.5f; }, Enemy::Class::Enemy,
         Enemy::Type::Envoy,
         [](const Enemy& a_Enemy) { EXPECT_FLOAT_EQ(a_Enemy.m_HealthRegeneration, 0.5f); }},
        {"walk speed grows, and the enemy walks at it", Class::ChallengeIncreaseEnemyWalkSpeed,
         [](Challenge& a_Challenge) { a_Challenge.m_WalkSpeedIncrease = 0.25f; },
         Enemy::Class::Enemy, Enemy::Type::Envoy,
         [](const Enemy& a_Enemy) {
             EXPECT_FLOAT_EQ(a_Enemy.m_BaseWalkSpeed, 1.25f);
             EXPECT_FLOAT_EQ(a_Enemy.m_CurrentWalkSpeed, 1.25f);
         }},
        {"an armoured raider absorbs more hits", Class::ChallengeBuffRaiderShield,
         [](Challenge& a_Challenge) { a_Challenge.m_AddedHits = 2; }, Enemy::Class::EnemyArmored,
         Enemy::Type::Raider, [](const Enemy& a_Enemy) { EXPECT_EQ(a_Enemy.m_Armor, 3); }},
        {"other armoured enemies keep theirs", Class::ChallengeBuffRaiderShield,
         [](Challenge& a_Challenge) { a_Challenge.m_AddedHits = 2; }, Enemy::Class::EnemyArmored,
         Enemy::Type::Giant, [](const Enemy& a_Enemy) { EXPECT_EQ(a_Enemy.m_Armor, 1); }},
        {"a raider without armour has none to add to", Class::ChallengeBuffRaiderShield,
         [](Challenge& a_Challenge) { a_Challenge.m_AddedHits = 2; }, Enemy::Class::Enemy,
         Enemy::Type::Raider, [](const Enemy& a_Enemy) { EXPECT_EQ(a_Enemy.m_Armor, 1); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        // Drops the challenge of the row before, which would otherwise change this row's enemy as
        // well.
        ChallengeManager::DestroyInstance();
        Challenge& challenge = ChallengeTemplate(test.m_Class);
        // The parameters go in before the challenge is created from the template.
        test.m_Parameters(challenge);
        Create(challenge);
        const Enemy& enemy =
            Spawn(EnemyOf(test.m_EnemyClass, test.m_EnemyType, test.m_Name), *m_Lane);
        test.m_Expect(enemy);
    }
}

// A fallen enemy leaves one of the template's behind where it fell; one of the template's type
// leaves nothing, so every kill spawns one generation.
TEST_F(ChallengeEnemyTest, SpawnOnDeathStopsAfterOneGeneration) {
    Enemy& crab = EnemyOf(Enemy::Class::Enemy, Enemy::Type::Agent, "Crab");
    Challenge& challenge = ChallengeTemplate(Class::ChallengeSpawnEnemiesOnDeath);
    challenge.m_EnemyTemplate = &crab;
    Create(challenge);
    Enemy& raider = Spawn(EnemyOf(Enemy::Class::Enemy, Enemy::Type::Raider, "Raider"), *m_Lane);
    // Walks the raider away from the start of the lane first. Otherwise an enemy left at the place
    // of death could not be told from one spawned at the beginning.
    ASSERT_TRUE(StepUntil([&] { return raider.m_PathPointIndex == 2; }));
    // Taken before the blow, since the raider should not be read once it has fallen.
    const platform::Vec3 where = raider.GetPosition();

    // Far more than its 10 health, so a single hit is enough.
    raider.TakeDamage(1000.0f);
    const std::vector<Enemy*> left = WaveManager::Instance().GetEnemies();
    ASSERT_EQ(left.size(), 1u);
    Enemy& spawned = *left.front();
    EXPECT_EQ(spawned.GetName(), "Crab");
    EXPECT_EQ(spawned.m_Path.Get(), m_Lane);
    EXPECT_EQ(spawned.GetPosition(), where);
    // The crab goes on from the raider's point of the path and does not walk the lane again from
    // the start.
    EXPECT_EQ(spawned.m_PathPointIndex, 2);
    // The roll is random, so only its range is checked.
    EXPECT_GE(spawned.m_CoinDropRoll, 0.0f);
    EXPECT_LE(spawned.m_CoinDropRoll, 1.0f);

    // The crab is of the template's own type, so its death leaves nobody and the chain ends here.
    spawned.TakeDamage(1000.0f);
    EXPECT_EQ(LivingEnemies(), 0u);
}

// The challenges on the run's stats, rules and start: what each changes when it is made, and
// what it changes when the new run has been laid out.
TEST_F(ChallengeTest, EachRunChallengeActsOnItsMoment) {
    struct Case {
        const char* m_Name;
        Class m_Class;
        std::function<void(Challenge&)> m_Parameters;
        // Reads the one value the row is about as a float, so that counts, shares and a yes or no
        // can share the same comparison.
        std::function<float()> m_Read;
        float m_Before;
        float m_AfterCreated;
        float m_AfterStart;
    };
    // Most rows change on creation and must not change again at the start. Damage to the crystal
    // is the other way round: it stays 1 on creation and becomes 1 + 2 = 3 once the run starts.
    // Start coins go from 2 to 7 on creation, early enough to be granted with the rest.
    const std::vector<Case> cases = {
        {"coin drops", Class::ChallengeIncreaeCoinDropChance,
         [](Challenge& a_Challenge) { a_Challenge.m_CoinDropChanceIncrease = 0.08f; },
         [] { return RunStats().m_CoinDropChance; }, 0.0f, 0.08f, 0.08f},
        {"next tile cost", Class::ChallengeIncreaseNextTileCost,
         [](Challenge& a_Challenge) { a_Challenge.m_Amount = 2; },
         [] { return static_cast<float>(RunStats().m_NextTileCost); }, 0.0f, 2.0f, 2.0f},
        {"damage to the crystal, once the island stands",
         Class::ChallengeIncreaseEnemyDamageToCrystal,
         [](Challenge& a_Challenge) { a_Challenge.m_AddedDamage = 2; },
         [] { return static_cast<float>(RunStats().m_EnemyDamageToCrystal); }, 1.0f, 1.0f, 3.0f},
        {"wave budget, multiplied", Class::ChallengeSetWaveBudgetMultiplier,
         [](Challenge& a_Challenge) { a_Challenge.m_Multiplier = 1.2f; },
         [] { return WaveManager::Instance().m_WaveBudgetMultiplier; }, 1.0f, 1.2f, 1.2f},
        {"towers side by side", Class::ChallengePreventTowersAdjacentPlacement, [](Challenge&) {},
         [] { return RunGuild().m_CanPlaceTowersAdjacentToEachOther ? 1.0f : 0.0f; }, 1.0f, 0.0f,
         0.0f},
        {"start coins, before they are granted", Class::ChallengeAddStartingResources,
         [](Challenge& a_Challenge) {
             a_Challenge.m_ResourceStacks = {{Resource::Coins, 5}};
         },
         [] { return static_cast<float>(RunGuild().m_StartCoins); }, 2.0f, 7.0f, 7.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        // Puts back everything a row may have changed: the challenges, the stats, the wave budget
        // and the run's copy of the guild. A new row that touches other state has to reset it here
        // too.
        ChallengeManager::DestroyInstance();
        RunStats().m_CoinDropChance = 0.0f;
        RunStats().m_NextTileCost = 0;
        RunStats().m_EnemyDamageToCrystal = 1;
        WaveManager::Instance().Reset();
        CloneGuild();
        Challenge& challenge = ChallengeTemplate(test.m_Class);
        test.m_Parameters(challenge);
        // Shows that the reset worked before the challenge is made.
        EXPECT_FLOAT_EQ(test.m_Read(), test.m_Before);
        Create(challenge);
        EXPECT_FLOAT_EQ(test.m_Read(), test.m_AfterCreated);
        Manager().OnStartNewGame();
        EXPECT_FLOAT_EQ(test.m_Read(), test.m_AfterStart);
    }
}

// The hand is told to refresh its shown cost once, at creation and without waiting for the run to
// start.
TEST_F(ChallengeTest, TheNextTileCostShowsOnTheHand) {
    Create(ChallengeTemplate(Class::ChallengeIncreaseNextTileCost));
    EXPECT_EQ(m_Screen.m_RerollCostUpdates, 1);
}

TEST_F(ChallengeTest, TheRelicAtStartWaitsForTheFirstTurn) {
    Encounter shrine("Shrine");
    Challenge& challenge = ChallengeTemplate(Class::ChallengeRelicAtStart);
    challenge.m_EncounterTemplate = &shrine;
    Create(challenge);
    // Creating the challenge requests nothing yet; the encounter is asked for only when the new
    // game starts.
    EXPECT_TRUE(GameManager::Instance().m_RequestedEncounters.empty());
    Manager().OnStartNewGame();
    EXPECT_EQ(GameManager::Instance().m_RequestedEncounters,
              std::vector<const Encounter*>{&shrine});
}

// A slot on a free cell at every turn start, until no cell is free.
TEST_F(ChallengeTest, SlotsFillTheFreeCellsTurnByTurn) {
    // Two free cells and a road at {2, 0}, which must never get a slot.
    Build({"..─"});
    Slot quicksand("Quicksand");
    Challenge& challenge = ChallengeTemplate(Class::ChallengePlaceSlots);
    challenge.m_SlotTemplate = &quicksand;
    Create(challenge);
    // One slot per turn until both free cells are taken. The third turn finds none and leaves the
    // count at 2.
    const std::vector<int> expected = {1, 2, 2};
    for (std::size_t turn = 0; turn < expected.size(); ++turn) {
        SCOPED_TRACE(turn);
        Manager().OnBeginTurn();
        EXPECT_EQ(static_cast<int>(Grid().m_Slots.GetAll().size()), expected[turn]);
    }
    for (const Slot* slot : Grid().m_Slots.GetAll()) {
        EXPECT_EQ(slot->GetName(), "Quicksand");
        EXPECT_NE(slot->m_Position, (GridPosition{2, 0}));
    }
}

// Where the camera was turned to.
struct PanRecorder : GameInputHooks {
    // Moves nothing and only notes the cell, so the test can compare the turns of the camera with
    // the lanes.
    void PanCameraTo(GridPosition a_Cell, float /*a_Seconds*/) override {
        m_Cells.push_back(a_Cell);
    }
    std::vector<GridPosition> m_Cells;
};

// New lanes from the guild's new-path groups, dropped beside the island on ground of their own;
// the camera turns to each.
TEST_F(ChallengeTest, AddedPathsOpenLanesOffTheIsland) {
    // Shared with the run services, so the test can still read the recorded cells through its own
    // handle.
    auto camera = std::make_shared<PanRecorder>();
    RunServices::Get().m_Input = camera;
    Build({"."});
    TileGroup landing("Landing");
    // A single road tile with a lane on it, in cells counted from the group's own origin. That is
    // why the lanes can end up somewhere other than {0, 0}.
    landing.m_Tiles = {{&RoadTemplate("╴"), {0, 0}}};
    landing.m_Paths = {{{0, 0}, {-1, 0}}};
    struct Case {
        const char* m_Name;
        std::vector<const TileGroup*> m_NewPathTileGroups;
        int m_Amount;
        std::size_t m_Lanes;
    };
    const std::vector<Case> cases = {
        {"one", {&landing}, 1, 1},
        {"two", {&landing}, 2, 2},
        {"the guild has no new path", {}, 2, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        // Takes away the lanes and ground of the row before, then lays the one-cell island again.
        Grid().Reset();
        Build({"."});
        ChallengeManager::DestroyInstance();
        // The run plays with a clone of the guild, so the groups must be in the template before
        // CloneGuild is called.
        m_GuildTemplate.m_NewPathTileGroups = test.m_NewPathTileGroups;
        CloneGuild();
        Challenge& challenge = ChallengeTemplate(Class::ChallengeAddPaths);
        challenge.m_Amount = test.m_Amount;
        Create(challenge);
        // Forgets earlier turns of the camera, so that only those made by starting the game are
        // counted.
        camera->m_Cells.clear();
        Manager().OnStartNewGame();
        // One lane and one camera turn for each path asked for. A guild without groups gets
        // neither, although two were asked for.
        EXPECT_EQ(Grid().GetPaths().size(), test.m_Lanes);
        EXPECT_EQ(camera->m_Cells.size(), test.m_Lanes);
        for (const Path* path : Grid().GetPaths()) {
            // Every lane must lie off the old island cell, on ground and with a tile of its own,
            // and the camera must have been sent to that very cell.
            EXPECT_NE(path->m_Position, (GridPosition{0, 0}));
            EXPECT_NE(Grid().GetGroundPieceByPosition(path->m_Position), nullptr);
            EXPECT_NE(Grid().GetTileByPosition(path->m_Position), nullptr);
            EXPECT_NE(std::find(camera->m_Cells.begin(), camera->m_Cells.end(), path->m_Position),
                      camera->m_Cells.end());
        }
    }
}

}  // namespace
}  // namespace challenge_test

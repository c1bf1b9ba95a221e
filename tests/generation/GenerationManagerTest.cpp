/*
 * Checks how GenerationManager turns a seed into enemies, slots, encounters and tile groups, and
 * that the same seed or a restored state repeats the same picks. The tests fill the shared
 * ContentManager with templates, seed the manager and compare its picks with a reference
 * platform::Random making the same draws in the same order. A pick from a seeded stream advances
 * that stream in m_GameState, while trap groups draw straight from the shared generator. The
 * number and order of draws are thus part of the contract: one draw more or less changes the
 * stored state. Manager, catalogue, generator and clock are shared, so the fixture resets them
 * around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "content/ContentManager.h"
#include "content/DescriptionRarity.h"
#include "generation/GenerationManager.h"
#include "grid/Slot.h"
#include "grid/TileGroup.h"
#include "modifiers/Encounter.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/WallClock.h"

namespace {

using namespace std::chrono;
using State = platform::Random::State;

// Sets TZ for one scope and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* a_Zone) {
        // The value is copied into a string at once, because the pointer from getenv may no longer
        // be valid after the setenv below.
        if (const char* old = std::getenv("TZ")) {
            m_Old = old;
        }
        setenv("TZ", a_Zone, 1);
        // The C library keeps its own parsed copy of the zone, so it has to be told to read TZ
        // again after each change.
        tzset();
    }
    ~ScopedTimeZone() {
        // An unset TZ and an empty TZ mean different things to the C library, so a variable that
        // was missing before is removed again rather than set to an empty string.
        if (m_Old) {
            setenv("TZ", m_Old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Holds no value when TZ was not set at construction, which is what sends the destructor to
    // unsetenv.
    std::optional<std::string> m_Old;
};

class GenerationManagerTest : public ::testing::Test {
protected:
    // Resetting before the test as well as after it means a test does not depend on what ran
    // earlier in the process. SetSeedStartsEveryStreamFromTheFreshState needs this, as it expects
    // a manager that has not been seeded yet.
    void SetUp() override { platform::ResetEngine(); }
    void TearDown() override {
        // The clock function set by SetTime would otherwise outlive the test and hand a frozen
        // time to the next one.
        platform::WallClock::Set({});
        platform::ResetEngine();
    }

    // Freezes the clock at one instant: the time is captured by value, so repeated reads give the
    // same result until the next call.
    static void SetTime(system_clock::time_point a_Time) {
        platform::WallClock::Set([a_Time]() { return a_Time; });
    }

    ContentManager& Content() { return ContentManager::Instance(); }
    GenerationManager& Generation() { return GenerationManager::Instance(); }

    // With the defaults an enemy is affordable from a budget of 1 and allowed from wave 0. The
    // order of the calls is the order of the templates, and tests that compute the expected index
    // rely on it.
    const Enemy* AddEnemy(const char* a_Name, int a_Cost = 1, int a_MinWave = 0,
                          bool a_Excluded = false) {
        auto enemy = std::make_unique<Enemy>(a_Name);
        enemy->m_WaveCost = a_Cost;
        enemy->m_MinWave = a_MinWave;
        enemy->m_ExcludeFromWaves = a_Excluded;
        // The pointer is taken from what Own returns, since the unique_ptr is empty after the
        // move. The template list holds plain pointers to objects that the content manager keeps.
        const Enemy* added = &Content().Own(std::move(enemy));
        Content().m_EnemyTemplates.push_back(added);
        return added;
    }
    // Slots are weighted rather than listed as equals, so a weight of 0 keeps a type in the
    // catalogue while leaving the pick to the others.
    void AddSlot(Slot::Type a_Type, int a_Weight) {
        auto slot = std::make_unique<Slot>("Slot");
        slot->m_Type = a_Type;
        slot->m_RandomWeight = a_Weight;
        Content().m_SlotTemplates.push_back(&Content().Own(std::move(slot)));
    }
    const Encounter* AddEncounter(const char* a_Name, float a_Chance) {
        auto encounter = std::make_unique<Encounter>(a_Name);
        encounter->m_ChanceToAppear = a_Chance;
        const Encounter* added = &Content().Own(std::move(encounter));
        Content().m_EncounterTemplates.push_back(added);
        return added;
    }
    void AddRarity(Rarity a_Rarity, float a_Chance) {
        auto rarity = std::make_unique<DescriptionRarity>("Rarity");
        rarity->m_Rarity = a_Rarity;
        rarity->m_Chance = a_Chance;
        Content().m_Rarities.push_back(&Content().Own(std::move(rarity)));
    }
    // Groups go to the content manager for ownership but into no template list, because
    // GetTileGroupFromList is given its candidates by the caller.
    std::vector<const TileGroup*> MakeGroups(const std::vector<Rarity>& a_Rarities) {
        std::vector<const TileGroup*> groups;
        for (Rarity rarity : a_Rarities) {
            // The number is the position in this list, so names are unique within one call only: a
            // second call starts at Group0 again. Tests that use two lists compare pointers
            // instead.
            auto group = std::make_unique<TileGroup>("Group" + std::to_string(groups.size()));
            group->m_Rarity = rarity;
            groups.push_back(&Content().Own(std::move(group)));
        }
        return groups;
    }

    // A small catalogue with something in every list.
    void FillCatalogue() {
        // All three keep the default cost of 1 and minimum wave of 0, so any budget of at least 1
        // finds an enemy. Tests that dereference the returned optional without a check depend on
        // that.
        for (const char* name : {"Crab", "Deckhand", "Corsair"}) {
            AddEnemy(name);
        }
        AddSlot(Slot::Type::HighGround, 2);
        AddSlot(Slot::Type::Quicksand, 1);
        AddEncounter("Storm", 1.0f);
        AddEncounter("Shipwreck", 2.0f);
        AddRarity(Rarity::Common, 3.0f);
        AddRarity(Rarity::Rare, 1.0f);
    }
};

TEST_F(GenerationManagerTest, DailySeedFollowsTheUtcDateInEveryTimeZone) {
    struct Case {
        system_clock::time_point m_Time;
        int m_Seed;
    };
    // The seed is the UTC date read as a number: year * 10000 + month * 100 + day, so 5 January
    // 2025 gives 20250000 + 100 + 5 = 20250105. The cases sit on both sides of a midnight, a year
    // end and a leap day, where a local date would differ first.
    const std::vector<Case> cases = {
        {sys_days{2025y / January / 5} + 23h + 59min, 20250105},
        {sys_days{2025y / January / 6}, 20250106},
        {sys_days{2024y / December / 31} + 23h + 59min + 59s, 20241231},
        {sys_days{2025y / January / 1}, 20250101},
        {sys_days{2024y / February / 29} + 12h, 20240229},
        {sys_days{2025y / March / 14} + 9h, 20250314},
    };
    // POSIX zone strings count hours west of UTC as positive, so JST-9 is nine hours ahead and
    // <-12>12 twelve behind. At 23:59 UTC on 5 January it is already the 6th in JST, and at 00:00
    // UTC on the 6th it is still the 5th in PST, yet the seed must follow UTC in both.
    for (const char* zone : {"UTC0", "PST8PDT,M3.2.0,M11.1.0", "JST-9", "<+14>-14", "<-12>12"}) {
        ScopedTimeZone timeZone(zone);
        for (const Case& c : cases) {
            SetTime(c.m_Time);
            EXPECT_EQ(Generation().ForceGetDailySeed(), c.m_Seed) << "TZ " << zone;
        }
    }
}

TEST_F(GenerationManagerTest, DailyGameIsTheSeedOfToday) {
    SetTime(sys_days{2025y / January / 5} + 23h + 59min);
    Generation().ApplyDailySeed();
    EXPECT_EQ(Generation().m_GameSeed, 20250105);
    EXPECT_TRUE(Generation().IsCurrentDailyGame());
    // One minute later the UTC date has changed. The stored seed stays 20250105 while the seed of
    // today becomes 20250106, so the same run stops being the current daily game.
    SetTime(sys_days{2025y / January / 6});
    EXPECT_FALSE(Generation().IsCurrentDailyGame());
}

TEST_F(GenerationManagerTest, RandomSeedIsTheLowWordOfTheLocalClockTicks) {
    struct Case {
        const char* m_Zone;
        int m_Seed;
    };
    // The instant is the same for all cases, so only the zone offset moves the seed. The values
    // fit ticks of 100 ns cut to a signed 32-bit word: nine hours are 324000000000 ticks, which
    // leave 1877452800 modulo 2^32, and -327239168 + 1877452800 = 1550213632, the JST case.
    SetTime(sys_days{2025y / January / 5} + 23h + 59min);
    for (const Case& c :
         std::vector<Case>{{"UTC0", -327239168}, {"JST-9", 1550213632}, {"PST8", -564430336}}) {
        ScopedTimeZone timeZone(c.m_Zone);
        Generation().ApplyRandomSeed();
        EXPECT_EQ(Generation().m_GameSeed, c.m_Seed) << c.m_Zone;
    }
}

TEST_F(GenerationManagerTest, SetSeedStartsEveryStreamFromTheFreshState) {
    GenerationManager& generation = Generation();
    // A seed of -1 together with the cleared flag marks a manager that no seed has been given to.
    EXPECT_EQ(generation.m_GameSeed, -1);
    EXPECT_FALSE(generation.m_GameState.m_IsInitialized);

    generation.SetSeed(314);
    const State fresh = platform::Random(314).GetState();
    const GenerationManager::GameState& state = generation.m_GameState;
    EXPECT_EQ(generation.m_GameSeed, 314);
    EXPECT_TRUE(state.m_IsInitialized);
    // The streams share one starting state and only drift apart as picks are made from them. A
    // stream added to GameState has to be started in SetSeed too, and belongs in this list.
    for (const State* stream :
         {&state.m_EnemyStateAtStartOfTurn, &state.m_EnemyState,
          &state.m_MerchantsDropPositionState, &state.m_SlotsState, &state.m_EncounterState,
          &state.m_StackTowersState, &state.m_StackBuildingsState, &state.m_StackFlagsState,
          &state.m_StackPathsState, &state.m_TileGroupSpawnPositionState}) {
        EXPECT_EQ(*stream, fresh);
    }
    // Seeding also moves the shared generator, so code that draws from it directly is repeatable
    // from the seed as well.
    EXPECT_EQ(platform::Random::Global().GetState(), fresh);
}

// Both streams start from the same state: six enemies and a jitter of 3 span the same six values.
TEST_F(GenerationManagerTest, FirstEnemyAndFirstSlotDrawsAreEqual) {
    std::vector<const Enemy*> enemies;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        enemies.push_back(AddEnemy(name));
    }
    AddSlot(Slot::Type::DigSite, 1);
    for (int seed : {1, 2, 3, 20250314}) {
        Generation().SetSeed(seed);
        // Budget 10 at wave 0 admits all six enemies, so the index is drawn from [0, 6).
        const std::optional<EnemyPreset> preset = Generation().GetRandomEnemyWithinBudget(10, 0);
        // With offset (0, 0) the position is the bare jitter, drawn from [-3, 3). The same state
        // gives the same step in both ranges: enemy index 4 goes with x = 1, hence the + 3 in the
        // lookup below.
        const Slot::SpawnPoint point = Generation().GetSlotSpawnPoint({0, 0}, 6, 3);
        ASSERT_TRUE(preset);
        EXPECT_EQ(preset->m_EnemyTemplate,
                  enemies[static_cast<std::size_t>(point.m_Position.x + 3)])
            << "seed " << seed;
    }
}

TEST_F(GenerationManagerTest, EnemyPickDrawsIndexThenCoinRollFromItsStream) {
    const Enemy* crab = AddEnemy("Crab", 1, 0);
    AddEnemy("Gull", 1, 0, true);
    const Enemy* corsair = AddEnemy("Corsair", 3, 0);
    AddEnemy("Serpent", 8, 0);
    const Enemy* kraken = AddEnemy("Kraken", 2, 5);
    struct Case {
        int m_Budget;
        int m_Wave;
        std::vector<const Enemy*> m_Candidates;
    };
    // Cost and minimum wave are both inclusive. Budget 3 still buys the Corsair at cost 3, and the
    // Kraken with minimum wave 5 joins at wave 5 but not at wave 4. The Gull is cheap enough in
    // each case and stays out because it is excluded.
    const std::vector<Case> cases = {
        {3, 0, {crab, corsair}},
        {2, 5, {crab, kraken}},
        {3, 4, {crab, corsair}},
        {1, 9, {crab}},
    };
    for (const Case& c : cases) {
        Generation().SetSeed(77);
        // The reference starts from the same seed and repeats the expected draws by hand, so equal
        // end states show that the manager made the same draws and no others.
        platform::Random reference(77);
        const std::optional<EnemyPreset> preset =
            Generation().GetRandomEnemyWithinBudget(c.m_Budget, c.m_Wave);
        ASSERT_TRUE(preset);
        // The index counts through the filtered candidates in template order, not the whole
        // catalogue. The draw is made even when the Crab is the only candidate, as in the last
        // case.
        const int index = reference.Range(0, static_cast<int>(c.m_Candidates.size()));
        EXPECT_EQ(preset->m_EnemyTemplate, c.m_Candidates[static_cast<std::size_t>(index)]);
        EXPECT_EQ(preset->m_CoinDropRoll, reference.Value());
        EXPECT_EQ(Generation().m_GameState.m_EnemyState, reference.GetState());
        // The shared generator is left where the enemy stream ended, so the pick does not put back
        // the state it had before.
        EXPECT_EQ(platform::Random::Global().GetState(), reference.GetState());
    }
}

TEST_F(GenerationManagerTest, NoAffordableEnemyGivesNoneAndKeepsTheStream) {
    AddEnemy("Serpent", 8, 0);
    AddEnemy("Gull", 1, 0, true);
    AddEnemy("Kraken", 1, 5);
    Generation().SetSeed(5);
    const State before = Generation().m_GameState.m_EnemyState;
    // Each enemy fails for one reason: the Serpent costs 8 against a budget of 7, the Gull is
    // excluded, and the Kraken waits for wave 5 while this is wave 4. Without candidates nothing
    // is drawn, unlike the empty slot and encounter catalogues, which still use up draws.
    EXPECT_FALSE(Generation().GetRandomEnemyWithinBudget(7, 4));
    EXPECT_EQ(Generation().m_GameState.m_EnemyState, before);
}

TEST_F(GenerationManagerTest, SlotSpawnPointIsTheJitteredChunkCorner) {
    AddSlot(Slot::Type::HighGround, 0);
    AddSlot(Slot::Type::BuriedWisdom, 1);
    struct Case {
        GridPosition m_Offset;
        int m_ChunkSize;
        int m_Jitter;
    };
    for (const Case& c : std::vector<Case>{{{0, 0}, 6, 3}, {{2, 3}, 6, 3}, {{1, 1}, 4, 0}}) {
        Generation().SetSeed(12);
        platform::Random reference(12);
        // X is drawn before y; swapping the two would give other positions for the same seed.
        const int jitterX = reference.Range(-c.m_Jitter, c.m_Jitter);
        const int jitterY = reference.Range(-c.m_Jitter, c.m_Jitter);
        // The third draw picks the type. Its value is not needed here, as BuriedWisdom holds all
        // the weight, but leaving it out would make the state comparison fail.
        reference.Value();
        const Slot::SpawnPoint point =
            Generation().GetSlotSpawnPoint(c.m_Offset, c.m_ChunkSize, c.m_Jitter);
        // The chunk offset is scaled first and the jitter added after: offset (2, 3) with chunk
        // size 6 has its corner at (12, 18), so with jitter 3 x lies between 9 and 14 and y
        // between 15 and 20.
        EXPECT_EQ(point.m_Position, (GridPosition{c.m_Offset.x * c.m_ChunkSize + jitterX,
                                                  c.m_Offset.y * c.m_ChunkSize + jitterY}));
        EXPECT_EQ(point.m_Type, Slot::Type::BuriedWisdom);
        EXPECT_EQ(Generation().m_GameState.m_SlotsState, reference.GetState());
    }
    // A layout of 4 x 4 chunks keeps every jitter within [-3, 3).
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // There is no new seed in this loop, so the sixteen points are successive draws from
            // one stream rather than the same jitter tested again.
            const Slot::SpawnPoint point = Generation().GetSlotSpawnPoint({i, j}, 6, 3);
            EXPECT_GE(point.m_Position.x - i * 6, -3);
            EXPECT_LT(point.m_Position.x - i * 6, 3);
            EXPECT_GE(point.m_Position.y - j * 6, -3);
            EXPECT_LT(point.m_Position.y - j * 6, 3);
        }
    }
}

TEST_F(GenerationManagerTest, EmptySlotCatalogueGivesTheFirstTypeAndStillDraws) {
    Generation().SetSeed(4);
    platform::Random reference(4);
    // Two jitter draws and one type draw are made although there is no type to choose, so the
    // length of the stream used by a spawn point does not depend on the catalogue.
    reference.Range(-3, 3);
    reference.Range(-3, 3);
    reference.Value();
    EXPECT_EQ(Generation().GetSlotSpawnPoint({1, 1}, 6, 3).m_Type, Slot::Type::HighGround);
    EXPECT_EQ(Generation().m_GameState.m_SlotsState, reference.GetState());
}

TEST_F(GenerationManagerTest, EncounterIsPickedByWeightOnItsStream) {
    AddEncounter("Never", 0.0f);
    const Encounter* storm = AddEncounter("Storm", 1.0f);
    Generation().SetSeed(9);
    for (int i = 0; i < 50; ++i) {
        // Only a draw of exactly 0 could take the weightless first one.
        EXPECT_EQ(Generation().GetEncounterTemplate(), storm);
        // Checked on each pass, as the pick has to leave both the stored stream and the shared
        // generator at the end of the same draw.
        EXPECT_EQ(platform::Random::Global().GetState(), Generation().m_GameState.m_EncounterState);
    }
    Content().m_EncounterTemplates.clear();
    const State before = Generation().m_GameState.m_EncounterState;
    EXPECT_EQ(Generation().GetEncounterTemplate(), nullptr);
    // The weighted draw is used up even though there is nothing to pick, so an empty catalogue
    // still shifts the encounters that follow.
    EXPECT_NE(Generation().m_GameState.m_EncounterState, before);
}

TEST_F(GenerationManagerTest, TileGroupOfTheDrawnRarityOrAnyGroupOfTheList) {
    // Common is the only rarity in the catalogue, so the rarity draw has one possible outcome and
    // each list decides whether candidates exist.
    AddRarity(Rarity::Common, 1.0f);
    const std::vector<const TileGroup*> mixed =
        MakeGroups({Rarity::Common, Rarity::Rare, Rarity::Common, Rarity::Rare, Rarity::Common});
    const std::vector<const TileGroup*> commons = {mixed[0], mixed[2], mixed[4]};
    const std::vector<const TileGroup*> rares =
        MakeGroups({Rarity::Rare, Rarity::Epic, Rarity::Rare});
    for (int seed = 0; seed < 20; ++seed) {
        // With candidates: the first pick is drawn and then replaced by a pick among them.
        Generation().SetSeed(seed);
        platform::Random reference(seed);
        // Three draws in this order: the rarity, a first pick among all five groups, then a pick
        // among the three commons. If the last one gives 1, the result is commons[1], which is
        // mixed[2].
        reference.Value();
        reference.Range(0, 5);
        const TileGroup* expected = commons[static_cast<std::size_t>(reference.Range(0, 3))];
        EXPECT_EQ(Generation().GetTileGroupFromList(mixed, TileGroup::Category::Tower), expected);
        EXPECT_EQ(Generation().m_GameState.m_StackTowersState, reference.GetState());

        // No group of the drawn rarity: the first pick stands.
        Generation().SetSeed(seed);
        platform::Random fallback(seed);
        fallback.Value();
        // Here the first pick is also the last draw, so this path uses two draws where the path
        // with candidates uses three. The Epic group can be returned too, since the first pick
        // ignores rarity.
        const TileGroup* first = rares[static_cast<std::size_t>(fallback.Range(0, 3))];
        EXPECT_EQ(Generation().GetTileGroupFromList(rares, TileGroup::Category::Road), first);
        EXPECT_EQ(Generation().m_GameState.m_StackPathsState, fallback.GetState());
    }
    // An empty list gives none after the rarity draw.
    Generation().SetSeed(1);
    platform::Random reference(1);
    reference.Value();
    // Only the rarity draw happens; there is no index draw on an empty list.
    EXPECT_EQ(Generation().GetTileGroupFromList({}, TileGroup::Category::Flag), nullptr);
    EXPECT_EQ(Generation().m_GameState.m_StackFlagsState, reference.GetState());
}

TEST_F(GenerationManagerTest, EachCategoryAdvancesOnlyItsOwnStream) {
    FillCatalogue();
    const std::vector<const TileGroup*> groups = MakeGroups({Rarity::Common, Rarity::Rare});
    struct Case {
        TileGroup::Category m_Category;
        // A pointer to member lets one loop check a different stream for each category.
        State GenerationManager::GameState::*m_Stream;
    };
    using GameState = GenerationManager::GameState;
    const std::vector<Case> cases = {
        {TileGroup::Category::Tower, &GameState::m_StackTowersState},
        {TileGroup::Category::Road, &GameState::m_StackPathsState},
        {TileGroup::Category::Flag, &GameState::m_StackFlagsState},
        {TileGroup::Category::Other, &GameState::m_StackBuildingsState},
    };
    for (const Case& c : cases) {
        Generation().SetSeed(3);
        GameState expected = Generation().m_GameState;
        Generation().GetTileGroupFromList(groups, c.m_Category);
        // Only the stream of this category is replaced in the copy, with the state the pick left
        // in the shared generator. Comparing the whole GameState afterwards catches a change to
        // any other stream.
        expected.*c.m_Stream = platform::Random::Global().GetState();
        // Without this check a pick that drew nothing would pass, since the old and new states
        // would be equal.
        EXPECT_NE(expected.*c.m_Stream, platform::Random(3).GetState());
        EXPECT_EQ(Generation().m_GameState, expected);
    }
}

TEST_F(GenerationManagerTest, TrapGroupsDrawOnTheSharedGeneratorAndStoreNoStream) {
    FillCatalogue();
    const std::vector<const TileGroup*> groups =
        MakeGroups({Rarity::Common, Rarity::Rare, Rarity::Common, Rarity::Epic});
    platform::Random& shared = platform::Random::Global();
    for (int seed : {2, 8, 99}) {
        Generation().SetSeed(seed);
        const GenerationManager::GameState streams = Generation().m_GameState;
        // The shared generator is moved to a seed of its own, 2000 for seed 2, so that a trap pick
        // wrongly started from a stored stream would show up in the comparison below.
        shared.SetSeed(seed * 1000);
        const State start = shared.GetState();
        const TileGroup* trap =
            Generation().GetTileGroupFromList(groups, TileGroup::Category::Trap);
        const State afterTrap = shared.GetState();
        EXPECT_NE(afterTrap, start);
        // The trap pick advances the shared generator alone; the saved streams, and with them the
        // later seeded picks, stay as they were.
        EXPECT_EQ(Generation().m_GameState, streams);

        // The same draws from a stream that stands where the shared generator stood.
        Generation().m_GameState.m_StackTowersState = start;
        // Tower and trap picks follow the same steps and differ only in where the state comes from
        // and goes to, so equal starting states must give the same group and the same end state.
        EXPECT_EQ(Generation().GetTileGroupFromList(groups, TileGroup::Category::Tower), trap);
        EXPECT_EQ(Generation().m_GameState.m_StackTowersState, afterTrap);
    }
}

// What one run picked from the streams under test. Templates are compared by address, which works
// because both runs use the same catalogue and group list.
struct Picks {
    std::vector<Slot::SpawnPoint> m_Slots;
    std::vector<const TileGroup*> m_Towers;
    std::vector<const Encounter*> m_Encounters;

    friend bool operator==(const Picks&, const Picks&) = default;
};

TEST_F(GenerationManagerTest, InterleavedDrawsDoNotShiftOtherStreams) {
    FillCatalogue();
    const std::vector<const TileGroup*> groups =
        MakeGroups({Rarity::Common, Rarity::Rare, Rarity::Common, Rarity::Common});
    const auto play = [&](bool a_Interleave) {
        Generation().SetSeed(20250105);
        Picks picks;
        for (int i = 0; i < 6; ++i) {
            if (a_Interleave) {
                // The number of extra enemies grows with each pass, 1 + 2 + ... + 6 = 21 in all,
                // so the disturbance is not the same from one pass to the next.
                for (int j = 0; j <= i; ++j) {
                    Generation().GetRandomEnemyWithinBudget(5, 1);
                }
                Generation().GetTileGroupFromList(groups, TileGroup::Category::Trap);
                Generation().GetTileGroupFromList(groups, TileGroup::Category::Road);
                // Moves the shared generator outside the manager. The picks below stay the same
                // only if each of them loads its own stream before drawing.
                platform::Random::Global().Range(0, 100);
            }
            picks.m_Slots.push_back(Generation().GetSlotSpawnPoint({i, 0}, 6, 3));
            picks.m_Towers.push_back(
                Generation().GetTileGroupFromList(groups, TileGroup::Category::Tower));
            picks.m_Encounters.push_back(Generation().GetEncounterTemplate());
        }
        return picks;
    };
    // Each call seeds anew, so the two runs start alike and differ only in the extra draws. Enemy
    // and road picks are left out of Picks because those streams are meant to differ.
    EXPECT_EQ(play(false), play(true));
}

TEST_F(GenerationManagerTest, LoadingTheStartOfTurnStateRepeatsTheWave) {
    FillCatalogue();
    const auto composeWave = [&]() {
        std::vector<const Enemy*> wave;
        for (int i = 0; i < 4; ++i) {
            wave.push_back(Generation().GetRandomEnemyWithinBudget(5, 0)->m_EnemyTemplate);
        }
        return wave;
    };
    Generation().SetSeed(42);
    // A first wave moves the stream away from the seed, so that a load which merely went back to
    // the start of the run would not pass.
    composeWave();
    Generation().SaveStartTurnStates();
    const std::vector<const Enemy*> wave = composeWave();
    // The wave has moved the live stream past the saved one, so the load that follows has
    // something to undo.
    EXPECT_NE(Generation().m_GameState.m_EnemyState,
              Generation().m_GameState.m_EnemyStateAtStartOfTurn);
    Generation().LoadStartTurnStates();
    EXPECT_EQ(composeWave(), wave);
}

// A saved run resumes in a fresh manager with the same picks it would have made.
TEST_F(GenerationManagerTest, SavedGameStateRestoresEveryStream) {
    FillCatalogue();
    const std::vector<const TileGroup*> groups = MakeGroups({Rarity::Common, Rarity::Rare});
    // Each of the three passes adds an enemy, a position, an encounter and a building group as
    // text, so one list of twelve entries compares four streams at once.
    const auto play = [&]() {
        std::vector<std::string> picks;
        for (int i = 0; i < 3; ++i) {
            picks.push_back(
                Generation().GetRandomEnemyWithinBudget(3, 0)->m_EnemyTemplate->GetName());
            const Slot::SpawnPoint point = Generation().GetSlotSpawnPoint({i, i}, 6, 3);
            picks.push_back(std::to_string(point.m_Position.x) + "," +
                            std::to_string(point.m_Position.y));
            picks.push_back(Generation().GetEncounterTemplate()->GetName());
            picks.push_back(
                Generation().GetTileGroupFromList(groups, TileGroup::Category::Other)->GetName());
        }
        return picks;
    };
    Generation().SetSeed(2024);
    // Saving in the middle of a run leaves the streams at different states, so restoring by seed
    // alone could not give the expected picks.
    play();
    const GenerationManager::GameState saved = Generation().m_GameState;
    const std::vector<std::string> expected = play();

    GenerationManager::DestroyInstance();
    // The shared generator is put somewhere unrelated, so the picks can only match if they come
    // from the restored streams.
    platform::Random::Global().SetSeed(-7);
    // The state alone is enough to resume: the seed is not set on the new manager before the picks
    // are repeated.
    Generation().m_GameState = saved;
    EXPECT_EQ(play(), expected);

    // A second SetSeed of the same seed starts the whole run over.
    Generation().SetSeed(2024);
    const std::vector<std::string> first = play();
    Generation().SetSeed(2024);
    EXPECT_EQ(play(), first);
}

}  // namespace

/*
 * Tests where slots lie on the grid and what they do to tiles that come onto them. The first half
 * draws a layout of spawn points from a seeded generator, compares it with a replay of the same
 * draws, and looks cells up in it as a repeating pattern. The second half creates one slot at a
 * known cell and then places or hovers a tile there, checking the tile, the slot and the outside
 * effects. Templates, stats and services sit in shared singletons, so the fixtures fill them
 * before a slot or tower is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/Range.h"
#include "combat/TileTower.h"
#include "content/ContentManager.h"
#include "core/ArtifactHooks.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "core/flow/GameManager.h"
#include "generation/GenerationManager.h"
#include "grid/GridFixture.h"
#include "grid/SlotClasses.h"
#include "grid/TileBuildings.h"
#include "modifiers/Guild.h"

namespace {

// Supplies one template per slot type used here, with weights 3, 2, 1 and 1, adding up to 7. The
// order of adding matters as well as the weights, since the weighted pick walks the templates in
// that order.
class SlotTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        AddSlotTemplate(Slot::Type::HighGround, 3);
        AddSlotTemplate(Slot::Type::DigSite, 2);
        AddSlotTemplate(Slot::Type::Quicksand, 1);
        AddSlotTemplate(Slot::Type::BuriedWisdom, 1);
    }

    // The name carries the number of the enum value, which lets a test tell which template a slot
    // was made from.
    void AddSlotTemplate(Slot::Type a_Type, int a_Weight) {
        auto slot = std::make_unique<Slot>("Slot" + std::to_string(static_cast<int>(a_Type)));
        slot->m_Type = a_Type;
        slot->m_RandomWeight = a_Weight;
        // The content manager owns the slot, while the template list holds only a pointer to it.
        ContentManager::Instance().m_SlotTemplates.push_back(
            &ContentManager::Instance().Own(std::move(slot)));
    }

    GenerationManager& Generation() { return GenerationManager::Instance(); }

    // Clears the old points first, so the result holds just those of this seed. It returns a copy,
    // which stays intact when a later call clears the grid's list again.
    std::vector<Slot::SpawnPoint> Layout(int a_Seed) {
        Grid().m_SlotSpawnPoints.clear();
        Generation().SetSeed(a_Seed);
        Grid().GenerateSlotSpawnPositions();
        return Grid().m_SlotSpawnPoints;
    }

    // Creation needs a template of the type in the content manager; without one the grid returns
    // null.
    Slot& AddSlot(Slot::Type a_Type, GridPosition a_Cell) {
        Slot* slot = Grid().CreateSlot(a_Type, a_Cell);
        EXPECT_NE(slot, nullptr);
        return *slot;
    }
};

// ---- Layout ----

TEST_F(SlotTest, TheSameSeedLaysOutTheSameSixteenPoints) {
    const std::vector<Slot::SpawnPoint> first = Layout(1234);
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(Layout(1234), first);
    EXPECT_NE(Layout(4321), first);
    // Chunk (i, j), i outer, jittered by -3 to 2 around (6i, 6j).
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The points are stored column by column, so chunk (1, 2) is at index 1 * 4 + 2 = 6
            // and lies around (6, 12).
            const GridPosition point = first[static_cast<std::size_t>(i * 4 + j)].m_Position;
            EXPECT_GE(point.x, i * 6 - 3);
            EXPECT_LE(point.x, i * 6 + 2);
            EXPECT_GE(point.y, j * 6 - 3);
            EXPECT_LE(point.y, j * 6 + 2);
        }
    }
}

// Each chunk takes two jitter draws and one weighted pick (weights 3, 2, 1, 1 above) from the
// slot stream, which starts where the seed puts the generator.
TEST_F(SlotTest, EachChunkDrawsTwoJittersAndOneWeightedType) {
    const std::vector<Slot::SpawnPoint> layout = Layout(99);
    // A second generator with the same seed yields the same numbers, provided that it is asked for
    // them in the same order and with the same kinds of range.
    platform::Random replay(99);
    // Each type appears as often as its weight, which turns the weighted pick into a plain index
    // from 0 to 6.
    const std::vector<Slot::Type> byWeight{Slot::Type::HighGround,  Slot::Type::HighGround,
                                           Slot::Type::HighGround,  Slot::Type::DigSite,
                                           Slot::Type::DigSite,     Slot::Type::Quicksand,
                                           Slot::Type::BuriedWisdom};
    std::vector<Slot::SpawnPoint> expected;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The draws must stay in this order: x, y, then the weight. The integer range leaves
            // out its upper end, hence offsets of -3 to 2.
            const int jitterX = replay.Range(-3, 3);
            const int jitterY = replay.Range(-3, 3);
            const float threshold = 7.0f * replay.Range(0.0f, 1.0f);
            // A threshold belongs to the first entry whose running total reaches it. 3.4 rounds up
            // to 4 and gives index 3, a DigSite, while exactly 3.0 gives index 2, still
            // HighGround. A threshold of 0 would give -1, so it is held at 0.
            const auto pick = static_cast<std::size_t>(std::max(0.0f, std::ceil(threshold) - 1));
            expected.push_back({{i * 6 + jitterX, j * 6 + jitterY}, byWeight[pick]});
        }
    }
    EXPECT_EQ(layout, expected);
}

TEST_F(SlotTest, ASavedSlotStreamContinuesTheSame) {
    Generation().SetSeed(77);
    // Moves the stream away from its start, so that restoring it can't be confused with merely
    // seeding again with 77.
    for (int i = 0; i < 5; ++i) {
        Generation().GetSlotSpawnPoint({i, 0}, 6, 3);
    }
    const GenerationManager::GameState saved = Generation().m_GameState;
    Grid().GenerateSlotSpawnPositions();
    const std::vector<Slot::SpawnPoint> continued = Grid().m_SlotSpawnPoints;

    // Another run and other draws in between; restoring the states brings the stream back.
    Generation().SetSeed(5);
    Generation().GetEncounterTemplate();
    platform::Random::Global().Range(0, 100);
    // Putting the saved state back must be enough by itself; the generator is not seeded with 77
    // again.
    Generation().m_GameState = saved;
    Grid().m_SlotSpawnPoints.clear();
    Grid().GenerateSlotSpawnPositions();
    EXPECT_EQ(Grid().m_SlotSpawnPoints, continued);
}

TEST_F(SlotTest, EveryGuildButTheStudentsLaysOutSlots) {
    Generation().SetSeed(3);
    Grid().InitNewGame(3);
    EXPECT_EQ(Grid().m_SlotSpawnPoints.size(), 16u);

    Grid().Reset();
    EXPECT_TRUE(Grid().m_SlotSpawnPoints.empty());
    // The guild is a local that the run context only points to, so the pointer is set back to null
    // before the test ends.
    Guild students("Students");
    students.m_GuildType = Guild::Type::Students;
    ContentManager::Instance().m_RunContext.m_Guild = &students;
    Grid().InitNewGame(3);
    EXPECT_TRUE(Grid().m_SlotSpawnPoints.empty());
    ContentManager::Instance().m_RunContext.m_Guild = nullptr;
}

struct SpawnLookupCase {
    const char* m_Name;
    GridPosition m_Cell;
    // Index into the layout below, or -1 for none.
    int m_Point;
};

// Uses a fixed layout written straight into the grid, so the expected matches don't depend on any
// draw.
class SlotSpawnLookupTest : public SlotTest, public ::testing::WithParamInterface<SpawnLookupCase> {
protected:
    void SetUp() override {
        SlotTest::SetUp();
        // The cell (5, 7) appears twice with different types, so comparing the whole point shows
        // that the first entry wins. The point at x = -2 was never wrapped into 0 to 23, and so no
        // cell can reach it.
        Grid().m_SlotSpawnPoints = {{{5, 7}, Slot::Type::Quicksand},
                                    {{-2, 4}, Slot::Type::DigSite},
                                    {{5, 7}, Slot::Type::HighGround},
                                    {{0, 23}, Slot::Type::BuriedWisdom}};
    }
};

// The layout repeats every 24 cells both ways; a point drawn below 0 matches no cell.
TEST_P(SlotSpawnLookupTest, CellsWrapOntoTheLayout) {
    const SpawnLookupCase& param = GetParam();
    const std::optional<Slot::SpawnPoint> point = Grid().GetSlotSpawnPointAtPosition(param.m_Cell);
    if (param.m_Point < 0) {
        EXPECT_FALSE(point.has_value());
        return;
    }
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(*point, Grid().m_SlotSpawnPoints[static_cast<std::size_t>(param.m_Point)]);
}

// A cell is brought into 0 to 23 on each axis before the search. (53, -41) becomes (53 - 48, -41 +
// 48) = (5, 7), and (24, -1) becomes (0, 23). Negative cells must wrap upwards, which a plain % in
// C++ would not do. (-2, 4) becomes (22, 4) and so misses even the point stored at (-2, 4).
INSTANTIATE_TEST_SUITE_P(Cells, SlotSpawnLookupTest,
                         ::testing::Values(SpawnLookupCase{"OnThePoint", {5, 7}, 0},
                                           SpawnLookupCase{"OneRepeatOn", {29, 31}, 0},
                                           SpawnLookupCase{"OneRepeatBack", {-19, -17}, 0},
                                           SpawnLookupCase{"MixedRepeats", {53, -41}, 0},
                                           SpawnLookupCase{"NegativePointItself", {-2, 4}, -1},
                                           SpawnLookupCase{"NegativePointWrapped", {22, 4}, -1},
                                           SpawnLookupCase{"LastRowFromBelow", {24, -1}, 3},
                                           SpawnLookupCase{"NoPoint", {6, 7}, -1}),
                         [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

TEST_F(SlotTest, CreatingByTypeTakesTheFirstTemplateOfThatType) {
    auto second = std::make_unique<Slot>("SecondQuicksand");
    second->m_Type = Slot::Type::Quicksand;
    // Added behind the fixture's own quicksand template, so a search that took the last match
    // would return the wrong name.
    ContentManager::Instance().m_SlotTemplates.push_back(
        &ContentManager::Instance().Own(std::move(second)));
    Build({"."});
    Slot& slot = AddSlot(Slot::Type::Quicksand, {0, 0});
    EXPECT_EQ(slot.GetName(), "Slot2");
    // The slot is built as the class that belongs to its type, although the template is a plain
    // Slot.
    EXPECT_NE(dynamic_cast<SlotQuicksand*>(&slot), nullptr);

    ContentManager::Instance().m_SlotTemplates.clear();
    // A type without a template gives null and leaves the slot list alone: it still holds just the
    // one created above.
    EXPECT_EQ(Grid().CreateSlot(Slot::Type::Quicksand, {0, 0}), nullptr);
    EXPECT_EQ(Grid().m_Slots.size(), 1u);
}

// ---- The slot classes ----

class CountingArtifact : public ArtifactHooks {
public:
    PLATFORM_OBJECT(CountingArtifact)
    using ArtifactHooks::ArtifactHooks;
    void OnTileDestroyed(Tile& /*a_Tile*/) override { ++s_Destroyed; }
    // Static because the artifact is handed over as a temporary, which leaves the test no object
    // to read the count from. For the same reason each test that uses it has to set it to 0 first.
    static inline int s_Destroyed = 0;
};

TEST_F(SlotTest, QuicksandSwallowsTheTileAndGoes) {
    CountingArtifact::s_Destroyed = 0;
    GameManager::Instance().EquipArtifact(CountingArtifact("Counter"), false);
    Build({".."});
    AddSlot(Slot::Type::Quicksand, {0, 0});
    Tile& tile = Place(Template(Tile::Class::TileTower, "Tower"), {0, 0});
    const platform::Handle<Tile> handle(&tile);

    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(Grid().GetTileByPosition({0, 0}), nullptr);
    EXPECT_TRUE(Grid().m_Slots.empty());
    // The ground changes too: the swallowed tile leaves a cliff behind, and that does not stop a
    // later tile from standing there.
    EXPECT_EQ(Grid().GetGroundPieceByPosition({0, 0})->m_Type, Ground::Type::Cliff);
    // Even a quiet placement lets relics hear of what the sand took.
    EXPECT_EQ(CountingArtifact::s_Destroyed, 1);
    // The cell takes the next tile as any other.
    Place(Template(Tile::Class::TileTower, "Tower"), {0, 0});
    EXPECT_NE(Grid().GetTileByPosition({0, 0}), nullptr);
}

struct WisdomCase {
    const char* m_Name;
    Tile::Class m_Class;
    int m_LivesGained;
};

class SlotBuriedWisdomTest : public SlotTest, public ::testing::WithParamInterface<WisdomCase> {};

// The slot is used up by whichever tile lands on it, but only a flag earns the life, and the tile
// itself stays on the grid.
TEST_P(SlotBuriedWisdomTest, PaysALifeOnlyForAFlagButGoesForAnyTile) {
    const WisdomCase& param = GetParam();
    ResourceManager& resources = ResourceManager::Instance();
    // Lives start well below the maximum, so a gained life shows as 6 and can't be hidden by the
    // upper limit.
    resources.SetResource(Resource::MaxLives, 10);
    resources.SetResource(Resource::Lives, 5);
    Build({"."});
    AddSlot(Slot::Type::BuriedWisdom, {0, 0});
    Tile& tile = Place(Template(param.m_Class, "Tile"), {0, 0});

    EXPECT_EQ(resources.GetResource(Resource::Lives), 5 + param.m_LivesGained);
    EXPECT_TRUE(Grid().m_Slots.empty());
    EXPECT_TRUE(Grid().IsTilePlaced(tile));
}

INSTANTIATE_TEST_SUITE_P(Tiles, SlotBuriedWisdomTest,
                         ::testing::Values(WisdomCase{"Flag", Tile::Class::TileFlag, 1},
                                           WisdomCase{"Tower", Tile::Class::TileTower, 0},
                                           WisdomCase{"Road", Tile::Class::TilePath, 0},
                                           WisdomCase{"Building", Tile::Class::Tile, 0}),
                         [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

// Takes the place of the run's encounter service and notes the name of each tile offered as a
// copy, so no real offer has to be carried out.
class RecordingEncounters : public RunEncounterHooks {
public:
    void OfferDuplicateTile(const Tile& a_Tile) override { m_Offered.push_back(a_Tile.GetName()); }
    std::vector<std::string> m_Offered;
};

TEST_F(SlotTest, ADigSiteOffersACopyAndGoes) {
    // Ownership is shared with the run services, and the test keeps its own pointer to read the
    // recorded names afterwards.
    auto encounters = std::make_shared<RecordingEncounters>();
    RunServices::Get().m_Encounters = encounters;
    Build({".."});
    AddSlot(Slot::Type::DigSite, {0, 0});
    Tile& tile = Place(Template(Tile::Class::TileTower, "Arrow Tower"), {0, 0});

    EXPECT_EQ(encounters->m_Offered, (std::vector<std::string>{"Arrow Tower"}));
    EXPECT_TRUE(Grid().m_Slots.empty());
    EXPECT_TRUE(Grid().IsTilePlaced(tile));
    // A second tower on a cell without a slot must add no offer, so the count stays at 1.
    Place(Template(Tile::Class::TileTower, "Arrow Tower"), {1, 0});
    EXPECT_EQ(encounters->m_Offered.size(), 1u);
}

// Arrow towers reach further on high ground; sniper towers have no bigger range.
class SlotHighGroundTest : public SlotTest {
protected:
    // Stats exist for two tower types only: the arrow tower's range has an upgrade, the sniper's
    // has none. Every other type has no stats entry, which a later case relies on. The slot goes
    // on (1, 1) of a map three wide and two high, leaving free cells to hover over and leave to.
    void SetUp() override {
        SlotTest::SetUp();
        m_ArrowRange.m_RangeUpgrade = &m_ArrowUpgrade;
        std::vector<TowerStats>& stats = StatsManager::Instance().m_Stats.m_TowerStats;
        stats.clear();
        stats.push_back(TowerStats{.m_Type = TowerType::Arrow, .m_Range = &m_ArrowRange});
        stats.push_back(TowerStats{.m_Type = TowerType::Sniper, .m_Range = &m_SniperRange});
        Build({"...", "..."});
        m_Slot = &AddSlot(Slot::Type::HighGround, {1, 1});
        // The raw pointer would dangle once the slot is destroyed; the handle can still be asked
        // whether it is alive.
        m_SlotHandle = m_Slot;
    }

    const Tile& Tower(TowerType a_Type) {
        Tile& tower = m_Towers.emplace_back("Tower");
        tower.m_Class = Tile::Class::TileTower;
        tower.m_TowerType = a_Type;
        return tower;
    }

    // Runs the steps of making a tower one by one: create, give it its range, announce the spawn,
    // place. The range has to be set before placing, because setting it afterwards would overwrite
    // the upgrade that the high ground gives.
    TileTower& PlaceTower(TowerType a_Type, GridPosition a_Cell) {
        Tile& tile = Grid().CreateTile(Tower(a_Type), a_Cell);
        auto& tower = dynamic_cast<TileTower&>(tile);
        // A tower shows its type's range from the moment it is made.
        tower.SetRange(tower.GetTypeRange());
        tower.OnSpawnedOnGrid();
        Grid().PlaceTileOnGrid(tower, false, false, false);
        return tower;
    }

    // Asks for both, a living slot object and an entry in the grid's list, so a slot that is only
    // half removed does not count as remaining.
    bool SlotRemains() const {
        return m_SlotHandle.IsAlive() && !GridManager::Instance().m_Slots.empty();
    }

    Range m_ArrowRange{"ArrowRange"};
    Range m_ArrowUpgrade{"ArrowRangeUp"};
    Range m_SniperRange{"SniperRange"};
    // A deque keeps references to its elements valid when more are added at the end, and the tests
    // hold on to such templates while they make others.
    std::deque<Tile> m_Towers;
    Slot* m_Slot = nullptr;
    platform::Handle<Slot> m_SlotHandle;
};

TEST_F(SlotHighGroundTest, AHoveringTowerReachesFurtherUntilItLeaves) {
    const Tile& arrow = Tower(TowerType::Arrow);
    TileGroup& group = Hold({{&arrow, {0, 0}}}, {0, 0});
    auto& tower = dynamic_cast<TileTower&>(*group.GetTiles()[0]);
    // The held tower gets its starting range by hand, so the first change seen below comes from
    // the move onto the slot.
    tower.SetRange(&m_ArrowRange);

    Grid().MoveTileGroup(group, {1, 1});
    EXPECT_EQ(tower.m_CurrentRange, &m_ArrowUpgrade);
    // Moving within the slot's cell keeps it raised; the out and over pair comes anyway.
    Grid().MoveTileGroup(group, {1, 1});
    EXPECT_EQ(tower.m_CurrentRange, &m_ArrowUpgrade);
    Grid().MoveTileGroup(group, {2, 1});
    EXPECT_EQ(tower.m_CurrentRange, &m_ArrowRange);
    EXPECT_TRUE(SlotRemains());

    // Placed from the hover, the tower keeps the upgrade once; the slot stays under it.
    Grid().MoveTileGroup(group, {1, 1});
    // Hovering has already raised the range, so placing must not raise it a second time.
    Grid().PlaceTileGroupOnGrid(group, false, false);
    EXPECT_EQ(tower.m_CurrentRange, &m_ArrowUpgrade);
    EXPECT_TRUE(SlotRemains());
}

// With no upgrade there is nothing to raise on entering, and leaving must not take a step down
// either.
TEST_F(SlotHighGroundTest, ASniperHoveringKeepsItsRange) {
    const Tile& sniper = Tower(TowerType::Sniper);
    TileGroup& group = Hold({{&sniper, {0, 0}}}, {0, 0});
    auto& tower = dynamic_cast<TileTower&>(*group.GetTiles()[0]);
    tower.SetRange(&m_SniperRange);
    Grid().MoveTileGroup(group, {1, 1});
    EXPECT_EQ(tower.m_CurrentRange, &m_SniperRange);
    Grid().MoveTileGroup(group, {0, 1});
    EXPECT_EQ(tower.m_CurrentRange, &m_SniperRange);
}

// A flag raises the cells of its catalogue template's range, one size up while it hovers.
TEST_F(SlotHighGroundTest, AHoveringFlagRaisesTheUpgradeOfItsTemplateRange) {
    Range flagRange("FlagRange");
    Range flagUpgrade("FlagRangeUp");
    flagRange.m_RangeUpgrade = &flagUpgrade;
    Tile& flagTemplate = m_Towers.emplace_back("Flag");
    flagTemplate.m_Class = Tile::Class::TileFlag;
    flagTemplate.m_RangeTemplate = &flagRange;
    // The flag's normal range is found through the catalogue, so its template has to be listed
    // there before the flag hovers over the slot.
    ContentManager::Instance().m_TileTemplates.push_back(&flagTemplate);
    TileGroup& group = Hold({{&flagTemplate, {0, 0}}}, {0, 0});
    auto& flag = dynamic_cast<TileFlag&>(*group.GetTiles()[0]);
    ASSERT_EQ(flag.m_RangeTemplate, &flagRange);

    Grid().MoveTileGroup(group, {1, 1});
    EXPECT_EQ(flag.m_RangeTemplate, &flagUpgrade);
    Grid().MoveTileGroup(group, {2, 1});
    EXPECT_EQ(flag.m_RangeTemplate, &flagRange);
    // The listed template points to ranges that are locals of this test, so the list is emptied
    // before they go.
    ContentManager::Instance().m_TileTemplates.clear();
}

TEST_F(SlotHighGroundTest, ATowerWithAnUpgradeStandsRaised) {
    TileTower& tower = PlaceTower(TowerType::Arrow, {1, 1});
    EXPECT_EQ(tower.m_CurrentRange, &m_ArrowUpgrade);
    EXPECT_FLOAT_EQ(tower.m_GraphicsHeight, SlotHighGround::kRaisedHeight);
    ASSERT_TRUE(SlotRemains());
    auto& slot = dynamic_cast<SlotHighGround&>(*m_Slot);
    EXPECT_TRUE(slot.m_ShowsStructure);
    // An occupied slot shows its structure and can't be tapped; once the tower is destroyed, both
    // flags go back.
    EXPECT_FALSE(slot.m_CanBeTapped);

    // The tower goes, the high ground is there for the next one.
    Grid().DestroyTile(tower, false);
    EXPECT_TRUE(SlotRemains());
    EXPECT_TRUE(slot.m_CanBeTapped);
    EXPECT_FALSE(slot.m_ShowsStructure);
    // The same slot raises the second tower as well, so it is not used up by the first one.
    EXPECT_EQ(PlaceTower(TowerType::Arrow, {1, 1}).m_CurrentRange, &m_ArrowUpgrade);
}

// What lands on the high ground, and whether the slot outlives it. The tower type matters only for
// towers; the other cases use None.
struct HighGroundCase {
    const char* m_Name;
    Tile::Class m_Class;
    TowerType m_TowerType;
    bool m_SlotRemains;
};

class SlotHighGroundPlacementTest : public SlotHighGroundTest,
                                    public ::testing::WithParamInterface<HighGroundCase> {};

TEST_P(SlotHighGroundPlacementTest, OnlyTowersThatReachFurtherAndFlagsKeepIt) {
    const HighGroundCase& param = GetParam();
    Tile& tileTemplate = m_Towers.emplace_back("Tile");
    tileTemplate.m_Class = param.m_Class;
    tileTemplate.m_TowerType = param.m_TowerType;
    Tile& tile = Place(tileTemplate, {1, 1});
    EXPECT_EQ(SlotRemains(), param.m_SlotRemains);
    EXPECT_TRUE(Grid().IsTilePlaced(tile));
    // Only towers that made the slot vanish are checked here: they must stand on the ground at
    // height 0, not at the raised height. For other classes the cast gives null and the check is
    // skipped.
    if (auto* tower = dynamic_cast<TileTower*>(&tile); tower && !param.m_SlotRemains) {
        EXPECT_FLOAT_EQ(tower->m_GraphicsHeight, 0.0f);
    }
}

// The sniper has stats but a range without an upgrade, and the cannon has no stats at all. Both
// end the same way, so a missing entry has to be treated as no upgrade.
INSTANTIATE_TEST_SUITE_P(
    Tiles, SlotHighGroundPlacementTest,
    ::testing::Values(
        HighGroundCase{"ArrowTower", Tile::Class::TileTower, TowerType::Arrow, true},
        HighGroundCase{"SniperTowerHasNoUpgrade", Tile::Class::TileTower, TowerType::Sniper, false},
        HighGroundCase{"TowerWithoutStats", Tile::Class::TileTower, TowerType::Cannon, false},
        HighGroundCase{"Flag", Tile::Class::TileFlag, TowerType::None, true},
        HighGroundCase{"PlainBuilding", Tile::Class::Tile, TowerType::None, false},
        HighGroundCase{"Road", Tile::Class::TilePath, TowerType::None, false}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

}  // namespace

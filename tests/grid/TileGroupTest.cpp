/*
 * Exercises groups of tiles on the grid: turning them, placing them over what stands there, naming
 * them, listing the origins where they fit, and finding spawn spots on and off the ground.
 * TileGroupTest supplies template tiles and shapes, from which Make has the grid create groups;
 * TileGroupSpawnTest adds an island, an L-shaped group and a seeded run of three spawns. The
 * managers are reached through shared instances, so loops reset the grid, destroy their groups or
 * set the seed again between rounds. Random results are judged by replaying a seed or by checking
 * a rule on the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "content/ContentManager.h"
#include "core/RunHooks.h"
#include "core/RunServices.h"
#include "generation/GenerationManager.h"
#include "grid/GridFixture.h"
#include "grid/TilePath.h"
#include "modifiers/Guild.h"
#include "presentation/IslandText.h"

namespace {

using Positions = std::vector<GridPosition>;

Positions Sorted(Positions a_Cells) {
    std::sort(a_Cells.begin(), a_Cells.end());
    return a_Cells;
}

// What the grid told the achievements, in order, with the lanes there were at each placement.
class RecordingModifiers : public RunModifierHooks {
public:
    // The name is copied into a string during the call, so the record stays readable after a
    // destroyed tile is gone. m_Lanes is read at the same moment, which lets a test tell whether a
    // lane was there before a tile was reported.
    struct Event {
        std::string m_What;
        std::size_t m_Lanes = 0;
    };
    void OnAchievementsTilePlaced(Tile& a_Tile) override {
        m_Events.push_back(
            {"placed " + a_Tile.GetName(), GridManager::Instance().GetPaths().size()});
    }
    void OnAchievementsTileDestroyed(Tile& a_Tile) override {
        m_Events.push_back(
            {"destroyed " + a_Tile.GetName(), GridManager::Instance().GetPaths().size()});
    }
    std::vector<Event> m_Events;
};

// Tiles and shapes live in deques because emplace_back there leaves references to earlier elements
// valid. Placements hold plain pointers to these tiles, which a growing vector would leave
// dangling.
class TileGroupTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        ContentManager::Instance().m_RunContext.m_Guild = &m_Guild;
    }
    void TearDown() override {
        // The run context can outlive the fixture, so its pointer to m_Guild is cleared before
        // that member dies.
        ContentManager::Instance().m_RunContext.m_Guild = nullptr;
        GridTest::TearDown();
    }

    // The glyph picks the template, and the names and tribe are set on a copy, so the shared
    // template stays unchanged. With the defaults the tile has no localized name and no tribe,
    // which the naming cases rely on.
    const Tile& Named(std::string_view a_Glyph, const std::string& a_Name,
                      const std::string& a_LocalizedName = "", Tribe a_Tribe = Tribe::None) {
        Tile& tile = m_Tiles.emplace_back(GlyphTemplate(a_Glyph));
        tile.SetName(a_Name);
        tile.m_LocalizedName = a_LocalizedName;
        tile.m_Tribe = a_Tribe;
        return tile;
    }
    const Tile& Trap(const std::string& a_LocalizedName) {
        Tile& tile = m_Tiles.emplace_back("Trap");
        tile.m_Class = Tile::Class::TileTrap;
        tile.m_LocalizedName = a_LocalizedName;
        return tile;
    }
    // The shape is kept for the fixture's lifetime. The returned reference is to the group the
    // grid made from it, so turning or destroying that group is done through the grid's object and
    // not through the shape.
    TileGroup& Make(const std::vector<TileGroup::TilePlacement>& a_Tiles) {
        TileGroup& shape = m_Shapes.emplace_back("Group");
        shape.m_Tiles = a_Tiles;
        return Grid().CreateTileGroup(shape);
    }

    Guild m_Guild{"Guild"};
    std::deque<Tile> m_Tiles;
    std::deque<TileGroup> m_Shapes;
};

TEST_F(TileGroupTest, FourQuarterTurnsBringTheGroupBack) {
    Build({".....", ".....", ".....", ".....", "....."});
    TileGroup& group = Hold(
        {{&RoadTemplate("└"), {0, 0}}, {&RoadTemplate("│"), {0, 1}}, {&Named("B", "Mill"), {1, 0}}},
        {2, 2}, {{{0, 1}, Direction::kUp}});
    const auto offsets = [&group] {
        Positions cells;
        for (const TileGroup::TilePlacement& placement : group.m_Tiles) {
            cells.push_back(placement.m_Offset);
        }
        return cells;
    };
    // Offsets are relative to the origin while these cells are absolute, so checking both catches
    // a turn that changes the shape but leaves its tiles behind. Origin (2,2) with offset (0,1)
    // must give (2,3).
    const auto tileCells = [&group] {
        Positions cells;
        for (const Tile* tile : group.GetTiles()) {
            cells.push_back(tile->m_Position);
        }
        return cells;
    };
    // The cast skips the building, so the three tiles yield two glyphs.
    const auto roadGlyphs = [&group] {
        std::vector<std::string_view> glyphs;
        for (const Tile* tile : group.GetTiles()) {
            if (const auto* road = dynamic_cast<const TilePath*>(tile)) {
                glyphs.push_back(IslandText::GetRoadGlyph(road->CalculatePieceIndex()));
            }
        }
        return glyphs;
    };

    Grid().RotateTileGroup(group);
    // Clockwise: (x, y) goes to (y, -x), for tiles, markers and open sides alike.
    EXPECT_EQ(offsets(), (Positions{{0, 0}, {1, 0}, {0, -1}}));
    // The first tile sits on the origin and stays at (2,2). The building's offset (1,0) becomes
    // (0,-1), which takes it from (3,2) to (2,1).
    EXPECT_EQ(tileCells(), (Positions{{2, 2}, {3, 2}, {2, 1}}));
    // The corner open upwards and to the right becomes one open to the right and downwards; the
    // upright road lies flat.
    EXPECT_EQ(roadGlyphs(), (std::vector<std::string_view>{"┌", "─"}));
    EXPECT_EQ(group.m_Paths.front().m_Offset, (GridPosition{1, 0}));
    EXPECT_EQ(group.m_Paths.front().m_StartDirection, Direction::kRight);
    for (const Tile* tile : group.GetTiles()) {
        EXPECT_EQ(tile->m_Rotation, 1);
    }

    // One turn is already done, so three more make four. The rotation must wrap to 0 rather than
    // reach 4.
    for (int i = 0; i < 3; ++i) {
        Grid().RotateTileGroup(group);
    }
    EXPECT_EQ(group.m_Rotation, 0);
    EXPECT_EQ(group.m_Origin, (GridPosition{2, 2}));
    EXPECT_EQ(offsets(), (Positions{{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(tileCells(), (Positions{{2, 2}, {2, 3}, {3, 2}}));
    EXPECT_EQ(roadGlyphs(), (std::vector<std::string_view>{"└", "│"}));
    EXPECT_EQ(group.m_Paths.front().m_Offset, (GridPosition{0, 1}));
    EXPECT_EQ(group.m_Paths.front().m_StartDirection, Direction::kUp);
    for (const Tile* tile : group.GetTiles()) {
        EXPECT_EQ(tile->m_Rotation, 0);
    }
}

// The group covers (1,0), which is empty, and (1,1), where a building stands. The expected events
// fix the order: the lane exists before the first tile is reported, and the building is reported
// destroyed just before the road that takes its cell is reported placed.
TEST_F(TileGroupTest, PlacingOpensTheLanesFirstAndReplacesWhatStandsThere) {
    auto modifiers = std::make_shared<RecordingModifiers>();
    RunServices::Get().m_Modifiers = modifiers;
    Build({
        "...",
        ".B.",
        "...",
    });
    const platform::Handle<Tile> old(Grid().GetTileByPosition({1, 1}));
    TileGroup& group =
        Hold({{&Named("╵", "Crystal road"), {0, 0}}, {&Named("╷", "Spawn road"), {0, 1}}}, {1, 0},
             {{{0, 0}, Direction::kUp}});
    const platform::Handle<TileGroup> held(&group);
    // Fetched before placing, because the group is gone afterwards, as its dead handle shows. The
    // tiles themselves live on in the grid.
    const std::vector<Tile*> tiles = group.GetTiles();
    Grid().PlaceTileGroupOnGrid(group, false, true);

    ASSERT_EQ(modifiers->m_Events.size(), 3U);
    EXPECT_EQ(modifiers->m_Events[0].m_What, "placed Crystal road");
    EXPECT_EQ(modifiers->m_Events[0].m_Lanes, 1U);
    EXPECT_EQ(modifiers->m_Events[1].m_What, "destroyed Building");
    EXPECT_EQ(modifiers->m_Events[2].m_What, "placed Spawn road");
    EXPECT_FALSE(old.IsAlive());
    EXPECT_FALSE(held.IsAlive());
    // Compares addresses: the group's own tile must stand there, not a copy of it.
    EXPECT_EQ(Grid().GetTileByPosition({1, 1}), tiles[1]);
    EXPECT_EQ(Grid().m_Tiles.size(), 2U);
    for (const Tile* tile : tiles) {
        EXPECT_TRUE(Grid().IsTilePlaced(*tile));
        EXPECT_FALSE(tile->m_TileGroup.IsAlive());
        // This y is the height in the scene, not the grid row, and must be exactly zero once the
        // tile is placed.
        EXPECT_EQ(tile->GetPosition().y, 0.0f);
    }
    ASSERT_EQ(Grid().GetPaths().size(), 1U);
    const Path& lane = *Grid().GetPaths().front();
    // The marker's offset (0,0) on the origin (1,0) gives the lane's cell, which is also where the
    // route below ends.
    EXPECT_EQ(lane.m_Position, (GridPosition{1, 0}));
    Grid().CalculatePaths();
    EXPECT_EQ(Route(lane), (Positions{{1, 1}, {1, 0}}));
}

struct NameCase {
    const char* m_Name;
    std::vector<const Tile*> m_Tiles;
    std::string m_Expected;
};

// The name comes from localized names, so a tile called Tower gives Ballista. The last tower, trap
// or flag that has one decides. Failing that, the first tile's localized name is taken even if it
// is empty: the unnamed road gives an empty name although the mill after it has one.
TEST_F(TileGroupTest, GroupNameAndTribe) {
    const Tile& ballista = Named("T", "Tower", "Ballista", Tribe::Archery);
    const Tile& mill = Named("B", "Building", "Mill", Tribe::Nature);
    const Tile& road = Named("│", "Road", "Road");
    const Tile& unnamedTower = Named("T", "Tower");
    const Tile& unnamedRoad = Named("│", "Road");
    const Tile& banner = Named("F", "Flag", "Banner", Tribe::Fire);
    const Tile& spikes = Trap("Spikes");
    const std::vector<NameCase> cases{
        {"one tower", {&ballista}, "Ballista"},
        {"one building", {&mill}, "Mill"},
        {"the last named tower, trap or flag", {&road, &ballista, &spikes, &mill}, "Spikes"},
        {"a flag after a tower", {&ballista, &banner}, "Banner"},
        {"an unnamed tower is passed over", {&ballista, &unnamedTower}, "Ballista"},
        {"no named tower: the first tile", {&road, &mill}, "Road"},
        {"no named tower and an unnamed first tile", {&unnamedRoad, &mill, &unnamedTower}, ""},
        {"one unnamed tile", {&unnamedTower}, ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        std::vector<TileGroup::TilePlacement> tiles;
        for (const Tile* tile : c.m_Tiles) {
            // The size before the push serves as the next x, so the tiles lie in a row at (0,0),
            // (1,0), (2,0).
            tiles.push_back({tile, {static_cast<int>(tiles.size()), 0}});
        }
        EXPECT_EQ(Make(tiles).GetGroupName(), c.m_Expected);
    }

    // The tribe does not follow the rule for names. Here the Fire flag comes before the Archery
    // tower and its tribe is expected, whereas the name would come from the later tower.
    EXPECT_EQ(Make({{&road, {0, 0}}, {&banner, {1, 0}}, {&ballista, {2, 0}}}).GetTribe(),
              Tribe::Fire);
    EXPECT_EQ(Make({{&road, {0, 0}}, {&unnamedTower, {1, 0}}}).GetTribe(), Tribe::None);
}

struct FreeCase {
    const char* m_Name;
    std::vector<TileGroup::TilePlacement> m_Tiles;
    int m_Turns;
    Positions m_Expected;
};

// Origins where every tile of the group stands on free ground and no placed road end is faced
// wrongly, in the group's current turn.
TEST_F(TileGroupTest, FreePositionsForAGroup) {
    Build({
        "....",
        "....",
        "╶..B",
    });
    const Tile& building = Named("B", "Building");
    // The placed road opens towards (1,0), so no building may stand there. Upright, origins in the
    // top row fail because the second tile would lie at y=3, off the ground. Turned, offset (0,1)
    // becomes (1,0), so x=3 fails likewise and (2,0) would reach the placed building. The road
    // open below cannot use (0,1) or (3,1), where its end would meet a closed road side or the
    // building, nor (1,0), where its closed side would face the open road.
    const std::vector<FreeCase> cases{
        {"two tiles upright",
         {{&building, {0, 0}}, {&building, {0, 1}}},
         0,
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {2, 0}}},
        {"two tiles turned to lie across",
         {{&building, {0, 0}}, {&building, {0, 1}}},
         1,
         {{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}}},
        {"a road open below",
         {{&RoadTemplate("╷"), {0, 0}}},
         0,
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {1, 1}, {2, 1}, {2, 0}}},
    };
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        TileGroup& group = Make(c.m_Tiles);
        for (int i = 0; i < c.m_Turns; ++i) {
            group.Rotate();
        }
        // Both sides are sorted, so only the set of origins counts, not the order in which the
        // grid finds them.
        EXPECT_EQ(Sorted(Grid().GetAllFreePositionsForTileGroup(group)), Sorted(c.m_Expected));
        Grid().DestroyTileGroup(group);
    }
}

class TileGroupSpawnTest : public TileGroupTest {
protected:
    void BuildIsland() {
        // Resetting first lets one test build the island several times and start every run from
        // the same grid.
        Grid().Reset();
        Build({
            "......",
            "......",
            "..B...",
            "......",
            "...╶..",
            "......",
        });
    }
    // The L looks different in each of its four turns, so a wrong rotation changes which cells it
    // covers.
    TileGroup& LShape() {
        return Make({{&Named("B", "Building"), {0, 0}},
                     {&Named("B", "Building"), {0, 1}},
                     {&Named("B", "Building"), {1, 0}}});
    }
    // A wave cost of 1 fits the budget of 5 that SpawnThree passes, so its draws have a candidate.
    // Own takes over the enemy, and the template list only points to it.
    void AddEnemy() {
        auto enemy = std::make_unique<Enemy>("Enemy");
        enemy->m_WaveCost = 1;
        ContentManager::Instance().m_EnemyTemplates.push_back(
            &ContentManager::Instance().Own(std::move(enemy)));
    }
    struct Spawn {
        bool m_Found = false;
        GridPosition m_Position;
        int m_Rotation = 0;
        // Lets whole runs be compared as vectors, with the rotation counted as well as the cell.
        friend bool operator==(const Spawn&, const Spawn&) = default;
    };
    // Three spawns in a row from a seed, with a_EnemyDraws enemy picks before each.
    std::vector<Spawn> SpawnThree(int a_Seed, int a_EnemyDraws) {
        BuildIsland();
        GenerationManager::Instance().SetSeed(a_Seed);
        std::vector<Spawn> spawns;
        for (int i = 0; i < 3; ++i) {
            for (int draw = 0; draw < a_EnemyDraws; ++draw) {
                // A fatal assertion returns without a value, which a function returning a vector
                // cannot do, hence EXPECT here.
                EXPECT_TRUE(GenerationManager::Instance().GetRandomEnemyWithinBudget(5, 0));
            }
            TileGroup& group = LShape();
            Spawn spawn;
            spawn.m_Found =
                GenerationManager::Instance().GetTileGroupSpawnPosition(group, spawn.m_Position);
            spawn.m_Rotation = group.m_Rotation;
            // Asked after the spawn search, because the list is for the group's current turn and
            // the search may leave it turned.
            const Positions free = Grid().GetAllFreePositionsForTileGroup(group);
            EXPECT_NE(std::find(free.begin(), free.end(), spawn.m_Position), free.end());
            spawns.push_back(spawn);
            Grid().DestroyTileGroup(group);
        }
        return spawns;
    }
};

// Three draws before each of three spawns make nine enemy picks, yet that run must equal the one
// with none. It can only do so if enemy picks leave the sequence behind the positions alone.
TEST_F(TileGroupSpawnTest, SpawnPositionsFollowTheSeedWhateverEnemiesAreDrawn) {
    AddEnemy();
    AddEnemy();
    for (const int seed : {1, 7, 20250314}) {
        SCOPED_TRACE(seed);
        const std::vector<Spawn> plain = SpawnThree(seed, 0);
        for (const Spawn& spawn : plain) {
            EXPECT_TRUE(spawn.m_Found);
        }
        EXPECT_EQ(SpawnThree(seed, 0), plain);
        EXPECT_EQ(SpawnThree(seed, 3), plain);
    }
}

TEST_F(TileGroupSpawnTest, RandomSpawnPutsTheGroupWhereTheStreamSays) {
    BuildIsland();
    GenerationManager::Instance().SetSeed(5);
    // A copy of the state, put back after the probe so that the second group meets the same draws.
    // Without that it would continue further along the sequence and could land elsewhere.
    const GenerationManager::GameState start = GenerationManager::Instance().m_GameState;
    TileGroup& probe = LShape();
    GridPosition expected;
    ASSERT_TRUE(GenerationManager::Instance().GetTileGroupSpawnPosition(probe, expected));

    GenerationManager::Instance().m_GameState = start;
    TileGroup& group = LShape();
    ASSERT_TRUE(Grid().SpawnTileGroupOnGridAtRandomPosition(group, 0));
    EXPECT_EQ(group.m_Origin, expected);
    EXPECT_EQ(group.m_Rotation, probe.m_Rotation);
    // One indicator for each tile of the L.
    EXPECT_EQ(group.m_TilePlacementIndicators.size(), 3U);
    EXPECT_EQ(group.GetTiles().front()->m_Position, expected);
}

TEST_F(TileGroupSpawnTest, NoFreePlaceFoundGivesTheOrigin) {
    Build({"B"});
    GenerationManager::Instance().SetSeed(3);
    TileGroup& group = LShape();
    // Starts away from the default, so the check below proves that a failed search overwrites the
    // position instead of leaving it as it was. The single cell is taken, and three tiles would
    // not fit on it in any turn.
    GridPosition position{5, 5};
    EXPECT_FALSE(GenerationManager::Instance().GetTileGroupSpawnPosition(group, position));
    EXPECT_EQ(position, (GridPosition{}));
    EXPECT_FALSE(Grid().SpawnTileGroupOnGridAtRandomPosition(group, 0));
}

TEST_F(TileGroupSpawnTest, OffGroundSpawnsNeverStandOnGround) {
    for (int seed = 0; seed < 24; ++seed) {
        SCOPED_TRACE(seed);
        Grid().Reset();
        // A road end on each side looks out to sea.
        Build({".╵.", "╴.╶", ".╷."}, {-1, -1});
        GenerationManager::Instance().SetSeed(seed);
        TileGroup& group = LShape();
        GridPosition position;
        ASSERT_TRUE(
            GenerationManager::Instance().GetTileGroupSpawnPositionOffGround(group, position));
        // The search moves the group as well as reporting the cell, so the positions of its tiles
        // can be read without placing it.
        EXPECT_EQ(group.m_Origin, position);
        for (const Tile* tile : group.GetTiles()) {
            EXPECT_EQ(Grid().GetGroundPieceByPosition(tile->m_Position), nullptr);
            for (const GridPosition side : Direction::kSides) {
                if (const Tile* placed = Grid().GetTileByPosition(tile->m_Position + side)) {
                    // A neighbouring road end must not be blocked. For example, a building at
                    // (0,2) would stand in front of the road at (0,1), which opens upwards.
                    EXPECT_FALSE(GridManager::GetAreTileConnectionsBroken(*placed, *tile));
                }
            }
        }
        Grid().DestroyTileGroup(group);
    }
}

TEST_F(TileGroupSpawnTest, SpawningOffGroundRaisesGroundUnderTheGroup) {
    Build({"...", "...", "..."}, {-1, -1});
    GenerationManager::Instance().SetSeed(11);
    TileGroup& group = LShape();
    ASSERT_TRUE(Grid().SpawnTileGroupAtFirstPositionOffGround(group));
    for (const Tile* tile : group.GetTiles()) {
        const Ground* ground = Grid().GetGroundPieceByPosition(tile->m_Position);
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->m_Type, Ground::Type::Cliff);
    }
    // Nine pieces come from the build and one from each tile of the group, so none is made twice
    // or beside the group.
    EXPECT_EQ(Grid().m_Grounds.size(), 9U + 3U);
}

TEST_F(TileGroupSpawnTest, RandomCellOffTheIsleHasNoGroundOnOrAroundIt) {
    for (int seed = 0; seed < 24; ++seed) {
        SCOPED_TRACE(seed);
        Grid().Reset();
        // Seven rows of seven cells from (-3,-3) put the middle of the isle on (0,0).
        BuildRows(std::vector<std::string_view>(7, "......."), {-3, -3});
        GenerationManager::Instance().SetSeed(seed);
        const std::optional<GridPosition> cell = Grid().FindRandomPositionOffIsle();
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(Grid().GetGroundPieceByPosition(*cell), nullptr);
        for (const GridPosition around : GridManager::GetAdjacentPositions(*cell, true)) {
            EXPECT_EQ(Grid().GetGroundPieceByPosition(around), nullptr);
        }
    }
}

TEST_F(TileGroupSpawnTest, RandomCellOffTheIsleGivesUpAfterAHundredSteps) {
    // Ground along every way the search can walk.
    for (const GridPosition step :
         {GridPosition{-1, -1}, GridPosition{-1, 0}, GridPosition{0, -1}, GridPosition{1, 1}}) {
        // Each way starts at the default cell and covers steps 0 to 100, so the hundredth step
        // still finds ground.
        GridPosition cell;
        for (int i = 0; i <= 100; ++i) {
            // The four ways share their first cell, which must get only one piece. On an empty
            // grid they make 1 + 4 * 100 = 401 pieces.
            if (!Grid().GetGroundPieceByPosition(cell)) {
                Grid().CreateGround(cell, false);
            }
            cell = cell + step;
        }
    }
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        GenerationManager::Instance().SetSeed(seed);
        EXPECT_FALSE(Grid().FindRandomPositionOffIsle().has_value());
    }
}

}  // namespace

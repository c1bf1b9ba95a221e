/*
 * Checks how a lane's route is found on small drawn islands, what the grid answers about that
 * route, and what two special kinds of road do when placed. A typical test draws a map, adds a
 * lane at the crystal's cell and compares cells, points or coins with expected values. Maps are
 * drawn with the last row at y = 0, so up means growing y, while a route runs from its far end to
 * the crystal. The table-driven tests reset the shared grid before each case, so cases do not
 * build on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ResourceManager.h"
#include "grid/GridFixture.h"
#include "grid/TilePath.h"
#include "grid/TilePathVariants.h"
#include "platform/Random.h"
#include "presentation/IslandText.h"

namespace {

using Positions = std::vector<GridPosition>;
using Roads = std::vector<std::pair<const char*, GridPosition>>;

class RouteTest : public GridTest {
protected:
    // The island as drawn, with the one-cell sea margin the drawing adds.
    static std::vector<std::string> Framed(const std::vector<std::string>& a_Rows) {
        std::vector<std::string> lines{""};
        for (const std::string& row : a_Rows) {
            std::string line = " " + row;
            // The emptiness test has to come first, because back() on an empty string is undefined
            // and a row of sea alone shrinks to nothing here. The row ". " ends up as " .".
            while (!line.empty() && line.back() == ' ') {
                line.pop_back();
            }
            lines.push_back(line);
        }
        lines.emplace_back("");
        return lines;
    }
};

struct RouteCase {
    const char* m_Name;
    std::vector<std::string_view> m_Map;
    GridPosition m_Crystal;
    GridPosition m_Start;
    // Road laid after the lane's first routes were found.
    Roads m_Extension;
    // Far end first, crystal last: the straight road of four tiles gives (1, 3), (1, 2), (1, 1),
    // (1, 0). It is empty when the crystal's cell has no road.
    Positions m_Route;
    GridPosition m_CrystalAfter;
    GridPosition m_StartAfter;
};

TEST_F(RouteTest, RoutesOfSmallIslands) {
    using namespace Direction;
    // The walk leaves the crystal in the start direction and takes one way at a junction without
    // trying another. In the second case it enters (1, 1) moving up and goes left to (0, 1); in
    // the third that cell is empty, so the route ends at the junction although there is road on
    // the right. A tile already walked also ends the walk: in the ring ahead, (1, 2) leads back to
    // (0, 2), so (1, 2) is the far end.
    const std::vector<RouteCase> cases{
        {"a straight road",
         {".│.", ".│.", ".│.", ".╵."},
         {1, 0},
         kUp,
         {},
         {{1, 3}, {1, 2}, {1, 1}, {1, 0}},
         {1, 0},
         kUp},
        {"a T-junction entered moving up turns left",
         {"╶┬╴", ".╵."},
         {1, 0},
         kUp,
         {},
         {{0, 1}, {1, 1}, {1, 0}},
         {1, 0},
         kUp},
        {"a T-junction whose left arm leads nowhere ends the walk",
         {".┬╴", ".╵."},
         {1, 0},
         kUp,
         {},
         {{1, 1}, {1, 0}},
         {1, 0},
         kUp},
        {"a T-junction entered moving left turns up",
         {".╷.", ".├╴", ".╵."},
         {2, 1},
         kLeft,
         {},
         {{1, 2}, {1, 1}, {2, 1}},
         {2, 1},
         kLeft},
        {"a crystal with no road out is a one-tile route",
         {".", "╵"},
         {0, 0},
         kUp,
         {},
         {{0, 0}},
         {0, 0},
         kUp},
        {"a ring ahead ends where the walk would come round again",
         {"┌┐", "├┘", "│.", "╵."},
         {0, 0},
         kUp,
         {},
         {{1, 2}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}},
         {0, 0},
         kUp},
        {"a ring through the crystal stops both walks and the crystal stays",
         {"┌─┐", "│.│", "└─┘"},
         {1, 0},
         kRight,
         {},
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}},
         {1, 0},
         kRight},
        {"road laid behind the crystal: it slides to the far end",
         {".╷.", ".│.", "...", "..."},
         {1, 2},
         kUp,
         {{"│", {1, 1}}, {"╵", {1, 0}}},
         {{1, 3}, {1, 2}, {1, 1}, {1, 0}},
         {1, 0},
         kUp},
        {"road laid behind the crystal round a corner turns its start direction",
         {".╷.", ".│.", "...", "..."},
         {1, 2},
         kUp,
         {{"┘", {1, 1}}, {"╶", {0, 1}}},
         {{1, 3}, {1, 2}, {1, 1}, {0, 1}},
         {0, 1},
         kRight},
        {"a crystal on empty ground has no route",
         {"...", "..."},
         {1, 0},
         kUp,
         {},
         {},
         {1, 0},
         kUp},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Grid().Reset();
        BuildRows(c.m_Map);
        Path& lane = AddLane(c.m_Crystal, c.m_Start);
        for (const auto& [glyph, cell] : c.m_Extension) {
            PlaceRoad(glyph, cell);
        }
        // Cases without an extension are checked as AddLane left them. With one, the new
        // calculation moves the crystal back along the added road, in the first such case from (1,
        // 2) over (1, 1) to (1, 0).
        if (!c.m_Extension.empty()) {
            Grid().CalculatePaths();
        }
        EXPECT_EQ(Route(lane), c.m_Route);
        EXPECT_EQ(lane.m_Position, c.m_CrystalAfter);
        // In the corner case the crystal ends at (0, 1), on a tile that is open only to the right,
        // so its start direction turns from up to right.
        EXPECT_EQ(lane.m_StartDirection, c.m_StartAfter);
        EXPECT_EQ(lane.m_PathPoints.size(), c.m_Route.size());
        for (const TilePath* tile : lane.GetPathTiles()) {
            EXPECT_EQ(tile->m_Path.Get(), &lane);
        }
        // The start tile is the far end of the route, not the crystal, and a lane without a route
        // contributes none.
        EXPECT_EQ(Cells(Grid().GetAllPathStartTiles()),
                  c.m_Route.empty() ? Positions{} : Positions{c.m_Route.front()});

        // Once at the far end the crystal stays put.
        Grid().CalculatePaths();
        EXPECT_EQ(Route(lane), c.m_Route);
        EXPECT_EQ(lane.m_Position, c.m_CrystalAfter);
    }
}

// Destroying the crystal's tile empties the route at the next calculation, but the lane stays with
// its position and start direction. The road left at (1, 1) must stop naming a lane, even though
// no new route replaces the old one.
TEST_F(RouteTest, LosingTheCrystalTileLeavesTheLaneWithoutARoute) {
    Build({
        ".│.",
        ".╵.",
    });
    Path& lane = AddLane({1, 0}, Direction::kUp);
    ASSERT_EQ(Route(lane), (Positions{{1, 1}, {1, 0}}));

    Grid().DestroyTile(*Grid().GetTileByPosition({1, 0}), false);
    Grid().CalculatePaths();
    EXPECT_TRUE(lane.GetPathTiles().empty());
    EXPECT_EQ(lane.m_Position, (GridPosition{1, 0}));
    EXPECT_EQ(lane.m_StartDirection, Direction::kUp);
    EXPECT_TRUE(Grid().GetAllPathStartTiles().empty());
    EXPECT_EQ(Grid().GetPathByTile(*Grid().GetTileByPosition({1, 1})), nullptr);
}

struct ReachCase {
    const char* m_Name;
    std::vector<std::string_view> m_Map;
    // Tiles of a held group over the map: glyph and cell.
    Roads m_Held;
    int m_Length;
    bool m_EndsOnFreeGround;
};

// The walk from the crystal to the far end, as a placement would leave it.
TEST_F(RouteTest, ReachOfALaneWithAndWithoutAHeldGroup) {
    // The crystal is at the bottom, (0, 0), and the walk goes up. A held tile counts as if it were
    // placed: in the fifth case the held road at (0, 2) becomes the third tile and opens onto (0,
    // 3). It also hides what lies under it: the placed road at (0, 1) is closed at the top, but
    // the held one over it is open, so the length stays 2 and the end is free.
    const std::vector<ReachCase> cases{
        {"the end opens onto free ground", {".", "│", "╵"}, {}, 2, true},
        {"the end opens onto the sea", {" ", "│", "╵"}, {}, 2, false},
        {"the end opens onto a building", {"B", "│", "╵"}, {}, 2, false},
        {"the end is closed", {".", "╷", "╵"}, {}, 2, false},
        {"a held road carries the walk on", {".", ".", "│", "╵"}, {{"│", {0, 2}}}, 3, true},
        {"a held road that turns away ends it", {".", ".", "│", "╵"}, {{"─", {0, 2}}}, 2, false},
        {"a held building takes the free cell", {".", ".", "│", "╵"}, {{"B", {0, 2}}}, 2, false},
        {"a held road stands over a placed one", {".", "╷", "╵"}, {{"│", {0, 1}}}, 2, true},
        {"a ring has no open end", {"┌┐", "├┘", "│.", "╵."}, {}, 6, false},
        {"no road on the crystal's cell", {".", "."}, {}, 0, false},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Grid().Reset();
        BuildRows(c.m_Map);
        const Path& lane = AddLane({0, 0}, Direction::kUp);
        const std::vector<TilePath*> placedRoute = lane.GetPathTiles();
        std::vector<Tile*> held;
        for (const auto& [glyph, cell] : c.m_Held) {
            held.push_back(&Unplaced(glyph, cell));
        }
        const GridManager::RouteReach reach = Grid().GetRouteReach(lane, held);
        EXPECT_EQ(reach.m_Length, c.m_Length);
        EXPECT_EQ(reach.m_EndsOnFreeGround, c.m_EndsOnFreeGround);
        // Without the group the walk is the lane's own route.
        EXPECT_EQ(Grid().GetRouteReach(lane, {}).m_Length, static_cast<int>(placedRoute.size()));
    }
}

TEST_F(RouteTest, OffsetsAndIndicesAlongARoute) {
    Build({
        ".│.╶",
        ".│..",
        ".│..",
        ".╵..",
    });
    const Path& lane = AddLane({1, 0}, Direction::kUp);
    const std::vector<TilePath*> route = lane.GetPathTiles();
    // Asserted rather than expected, since the references below index up to 3.
    ASSERT_EQ(route.size(), 4U);
    const TilePath& third = *route[2];
    const TilePath& crystal = *route[3];
    const TilePath& spawn = *route[0];

    struct OffsetCase {
        int m_Offset;
        const TilePath* m_Expected;
    };
    // Positive offsets lead toward the crystal and negative ones toward the far end, and both stop
    // at the last tile there: from index 2, -5 gives index 0 and 100 gives index 3.
    for (const OffsetCase& c : std::vector<OffsetCase>{
             {-5, route[0]}, {-1, route[1]}, {0, route[2]}, {1, route[3]}, {100, route[3]}}) {
        SCOPED_TRACE(c.m_Offset);
        EXPECT_EQ(Grid().GetPathTileByOffset(third, c.m_Offset), c.m_Expected);
    }
    // The flag picks the end that counts as 0: true counts from the crystal, false from the far
    // end. The two answers for one tile add up to the route's length less one, here 3.
    EXPECT_EQ(Grid().GetPathTileIndex(crystal, true), 0);
    EXPECT_EQ(Grid().GetPathTileIndex(crystal, false), 3);
    EXPECT_EQ(Grid().GetPathTileIndex(spawn, true), 3);
    EXPECT_EQ(Grid().GetPathTileIndex(spawn, false), 0);
    EXPECT_EQ(Grid().GetPathByTile(third), &lane);

    const auto& stray = dynamic_cast<const TilePath&>(*Grid().GetTileByPosition({3, 3}));
    EXPECT_EQ(Grid().GetPathTileIndex(stray, true), -1);
    EXPECT_EQ(Grid().GetPathTileIndex(stray, false), -1);
    EXPECT_EQ(Grid().GetPathTileByOffset(stray, 1), nullptr);
    EXPECT_EQ(Grid().GetPathByTile(stray), nullptr);
}

// Enemies walk near the middle of each route tile, a little above the road; the spawn point
// itself is exact.
TEST_F(RouteTest, WalkingPointsFollowTheRoute) {
    Build({
        ".╷.",
        ".│.",
        ".╵.",
    });
    // Raised before the lane is added, so that its points are calculated with this height: the
    // middle one lies at 0.5 + 0.1 = 0.6.
    Grid().GetTileByPosition({1, 1})->m_HeightOffset = 0.5f;
    Path& lane = AddLane({1, 0}, Direction::kUp);
    const std::vector<TilePath*> route = lane.GetPathTiles();
    ASSERT_EQ(lane.m_PathPoints.size(), 3U);
    // Grid y becomes world z, so the far end at (1, 2) gives x = 1 and z = 2. The comparison is
    // exact because this point does not wander, whereas the loop below allows 0.1 to either side.
    EXPECT_EQ(lane.m_PathPoints[0].x, 1.0f);
    EXPECT_EQ(lane.m_PathPoints[0].z, 2.0f);
    EXPECT_FLOAT_EQ(lane.m_PathPoints[0].y, 0.1f);
    for (std::size_t i = 0; i < route.size(); ++i) {
        SCOPED_TRACE(i);
        const platform::Vec3 point = lane.m_PathPoints[i];
        EXPECT_NEAR(point.x, static_cast<float>(route[i]->m_Position.x), 0.1f);
        EXPECT_NEAR(point.z, static_cast<float>(route[i]->m_Position.y), 0.1f);
        EXPECT_FLOAT_EQ(point.y, route[i]->m_HeightOffset + 0.1f);
    }
    EXPECT_FLOAT_EQ(lane.m_StartPoint.z, 2.0f);
    EXPECT_FLOAT_EQ(lane.m_StartPoint.y, 0.011f);
    EXPECT_FLOAT_EQ(lane.m_EndPoint.z, 0.0f);
    EXPECT_FLOAT_EQ(lane.m_EndPoint.y, 0.011f);
}

// The wander of the walking points decides where enemies walk, so it never depends on what was
// drawn before: a route laid again after presentation draws wanders exactly the same way.
TEST_F(RouteTest, WalkingPointsWanderTheSameWhateverWasDrawnBefore) {
    Build({
        ".╷.",
        ".│.",
        ".│.",
        ".╵.",
    });
    Path& lane = AddLane({1, 0}, Direction::kUp);
    const std::vector<platform::Vec3> first = lane.m_PathPoints;
    // These draws move the cosmetic generator on. Points that took their wander from it would come
    // out different below, where they are compared without a tolerance.
    for (int i = 0; i < 17; ++i) {
        platform::Random::Cosmetic().Value();
    }
    Grid().CalculatePaths();
    EXPECT_EQ(lane.m_PathPoints, first);
}

class RouteGeneratingRoadTest : public RouteTest {
protected:
    // A generating road open on the glyph's sides that lays plain road.
    const Tile& Generating(std::string_view a_Glyph) {
        Tile& generating =
            const_cast<Tile&>(RoadTemplate(a_Glyph, Tile::Class::TilePathGenerating));
        generating.m_TileTemplate = &RoadTemplate(0);
        return generating;
    }
};

struct GeneratingCase {
    const char* m_Name;
    std::vector<std::string_view> m_Map;
    const char* m_Glyph;
    GridPosition m_Cell;
    bool m_FromSave;
    std::vector<std::string> m_After;
};

TEST_F(RouteGeneratingRoadTest, LaysRoadAlongItsLineUntilSomethingIsInTheWay) {
    // The road grows along the line of its two open sides. In the first case it starts at (0, 1),
    // finds the tower below at once and fills (0, 2) to (0, 4), where the sea ends it. In the
    // third, the road at (1, 3) opens left onto (0, 3), and an upright tile there would turn a
    // closed side to it. So only (0, 2) is laid, and (0, 4) stays empty as well because the growth
    // does not jump a gap.
    const std::vector<GeneratingCase> cases{
        {"above a tower, up to the sea",
         {".", ".", ".", ".", "T"},
         "│",
         {0, 1},
         false,
         {"│", "│", "│", "│", "T"}},
        {"up to a road that takes the cell",
         {"╷", ".", ".", ".", "T"},
         "│",
         {0, 1},
         false,
         {"╷", "│", "│", "│", "T"}},
        {"a closed side would face a road end: the tile and the rest are left out",
         {". ", ".╴", ". ", ". ", "T "},
         "│",
         {0, 1},
         false,
         {". ", ".╴", "│ ", "│ ", "T "}},
        {"across: left first, then right", {"T...", "...."}, "─", {1, 1}, false, {"T───", "...."}},
        {"a road that is not straight lays nothing",
         {".", ".", "T"},
         "└",
         {0, 1},
         false,
         {".", "└", "T"}},
        {"restored from a save it lays nothing",
         {".", ".", "T"},
         "│",
         {0, 1},
         true,
         {".", "│", "T"}},
    };
    for (const GeneratingCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Grid().Reset();
        BuildRows(c.m_Map);
        Tile& tile = Grid().CreateTile(Generating(c.m_Glyph), c.m_Cell);
        tile.OnSpawnedOnGrid();
        Grid().PlaceTileOnGrid(tile, false, c.m_FromSave, false);
        EXPECT_EQ(IslandText::DrawIsland(Grid()), Framed(c.m_After));
    }
}

TEST_F(RouteGeneratingRoadTest, LaysAtMostFiftyTiles) {
    // Sixty cells give y from 0 to 59. The cell at 2 + kMaxExtension has to lie inside that range,
    // or the sea and not the limit would end the road.
    std::vector<std::string_view> column(60, ".");
    column.back() = "T";
    BuildRows(column);
    Place(Generating("│"), {0, 1});
    // The extra one is the generating road itself, which counts as a TilePath too.
    EXPECT_EQ(Grid().GetTilesOfType<TilePath>().size(), 1U + TilePathGenerating::kMaxExtension);
    EXPECT_NE(Grid().GetTileByPosition({0, 1 + TilePathGenerating::kMaxExtension}), nullptr);
    EXPECT_EQ(Grid().GetTileByPosition({0, 2 + TilePathGenerating::kMaxExtension}), nullptr);
}

// The road is laid once the whole group stands: a group-mate placed after the generating road
// keeps its cell, and the road stops in front of it.
TEST_F(RouteGeneratingRoadTest, InAGroupItLeavesTheCellOfALaterGroupMate) {
    Build({".", ".", ".", ".", ".", "T"});
    Tile mate("Mate");
    mate.m_Class = Tile::Class::TilePath;
    mate.m_ConnectorTop = mate.m_ConnectorBottom = true;
    // Offsets are relative to (0, 1), so the generating road goes to (0, 1) and its mate to (0,
    // 3). Road is laid on (0, 2) between them, while (0, 4) and (0, 5) stay free although the mate
    // is open upward.
    TileGroup& group = Hold({{&Generating("│"), {0, 0}}, {&mate, {0, 2}}}, {0, 1});
    Grid().PlaceTileGroupOnGrid(group, false, false);

    EXPECT_EQ(IslandText::DrawIsland(Grid()), Framed({".", ".", "│", "│", "│", "T"}));
    // The mate is drawn with the same glyph as laid road, so its name is what tells them apart.
    const Tile* atMate = Grid().GetTileByPosition({0, 3});
    ASSERT_NE(atMate, nullptr);
    EXPECT_EQ(atMate->GetName(), "Mate");
}

class RouteHedgeTest : public GridTest {};

struct HedgeCase {
    const char* m_Name;
    const char* m_Map;
    bool m_FromSave;
    int m_Coins;
};

// The hedge lies at (1, 0), open left and right. A road at (0, 0) cancels the payment only if it
// opens toward the hedge, as in the third map but not in the second. A hedge restored from a save
// pays nothing, or resuming would pay for it again.
TEST_F(RouteHedgeTest, PaysWhenNoRoadJoinsIt) {
    const std::vector<HedgeCase> cases{
        {"alone", "...", false, TilePathHedge::kCoins},
        {"beside a road that does not join it", "│..", false, TilePathHedge::kCoins},
        {"joined to a road", "╶..", false, 0},
        {"alone, restored from a save", "...", true, 0},
    };
    for (const HedgeCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Grid().Reset();
        // Starting from 0 makes the total read at the end equal to what the hedge paid.
        ResourceManager::Instance().SetResource(Resource::Coins, 0);
        BuildRows({c.m_Map});
        Tile& hedge = Grid().CreateTile(RoadTemplate("─", Tile::Class::TilePathHedge), {1, 0});
        hedge.OnSpawnedOnGrid();
        Grid().PlaceTileOnGrid(hedge, false, c.m_FromSave, false);
        EXPECT_EQ(ResourceManager::Instance().GetResource(Resource::Coins), c.m_Coins);
    }
}

}  // namespace

/*
 * Checks whether a held group may be placed, which error is named when it may not, and how the
 * indicators and the placement button show the answer. The answer depends on the guild, the run's
 * stats and the stock of bridges and bombs, and a recording screen keeps what the button was last
 * told. Rules and stock have to be set before the group is put on the grid, because its indicators
 * are first drawn then; moving or rotating the group draws them again.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentManager.h"
#include "core/InGameHooks.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "grid/GridFixture.h"
#include "modifiers/Guild.h"
#include "platform/Localisation.h"
#include "platform/Scene.h"

namespace {

using Error = TileGroup::PlacementError;
using Status = TilePlacementIndicator::Status;

// What the placement button was last told.
class RecordingScreen : public InGameScreenHooks {
public:
    // The counts start at -1, which no case here expects, so a button that was told nothing cannot
    // pass for one that was told 0.
    struct Button {
        bool m_CanBePlaced = false;
        int m_NumBridges = -1;
        int m_NumBombs = -1;
        bool m_BlocksPath = false;
    };
    void UpdatePlacementButton(bool a_CanBePlaced, int a_NumBridges, int a_NumBombs,
                               bool a_BlocksPath) override {
        m_Button = {a_CanBePlaced, a_NumBridges, a_NumBombs, a_BlocksPath};
        ++m_Updates;
    }
    Button m_Button;
    int m_Updates = 0;
};

// Tile flags of a group's tile.
enum TileFlags : unsigned {
    kPlain = 0,
    kWithoutBombs = 1,
    kOutside = 2,
    kBlocksPaths = 4,
};

// Rules of the run: the guild's and the run stats'.
enum Rules : unsigned {
    kAnywhere = 0,
    kMustBeAdjacent = 1,
    kCutOffPaths = 2,
    kTowersTogether = 4,
    kFlagsAnywhere = 8,
};

class PlacementTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        ContentManager::Instance().m_RunContext.m_Guild = &m_Guild;
        RunServices::Get().SetScreen(&platform::Scene::Get().Create<platform::Object>("Screen"),
                                     &m_Screen);
    }
    void TearDown() override {
        // Cleared before the base tear-down, because m_Guild goes away with the fixture.
        ContentManager::Instance().m_RunContext.m_Guild = nullptr;
        GridTest::TearDown();
    }

    void SetRules(unsigned a_Rules, int a_Bridges, int a_Bombs) {
        // Each rule is written whether its bit is set or not, so nothing carries over from the
        // case before. For example kCutOffPaths | kTowersTogether is 2 + 4 = 6 and switches on
        // just those two. The rule for flags goes to the run's stats, while the other three belong
        // to the guild.
        m_Guild.m_MustPlaceAdjacentToExisiting = (a_Rules & kMustBeAdjacent) != 0;
        m_Guild.m_CanCutOffPaths = (a_Rules & kCutOffPaths) != 0;
        m_Guild.m_CanPlaceTowersAdjacentToEachOther = (a_Rules & kTowersTogether) != 0;
        StatsManager::Instance().m_Stats.m_CanPlaceFlagsWithoutAdjacency =
            (a_Rules & kFlagsAnywhere) != 0;
        ResourceManager::Instance().SetResource(Resource::Bridges, a_Bridges);
        ResourceManager::Instance().SetResource(Resource::Bombs, a_Bombs);
    }

    const Tile& GroupTile(std::string_view a_Glyph, unsigned a_Flags) {
        // The flags go on a copy, so the glyph's shared template stays unchanged for the maps and
        // for later cases. The deque keeps the copies at fixed addresses, which the group's
        // placements point to.
        Tile& tile = m_Tiles.emplace_back(GlyphTemplate(a_Glyph));
        tile.m_CanBePlacedWithoutBommbs = (a_Flags & kWithoutBombs) != 0;
        tile.m_CanPlaceOutside = (a_Flags & kOutside) != 0;
        tile.m_CanBlockPaths = (a_Flags & kBlocksPaths) != 0;
        return tile;
    }

    Guild m_Guild{"Guild"};
    RecordingScreen m_Screen;
    std::deque<Tile> m_Tiles;
};

struct GroupTileEntry {
    const char* m_Glyph;
    GridPosition m_Offset;
    unsigned m_Flags = kPlain;
};

struct LaneEntry {
    GridPosition m_Crystal;
    // One step up by default, as y grows upward in a drawn map.
    GridPosition m_Start{0, 1};
};

// The group's cells are m_Origin plus the offset of each entry. Whether it can be placed and which
// error is named are separate answers, because a cut-off road may be allowed and still be
// reported: the result is then true together with BlockingPath.
struct PlacementCase {
    const char* m_Name;
    std::vector<std::string_view> m_Map;
    std::vector<LaneEntry> m_Lanes;
    std::vector<GroupTileEntry> m_Group;
    GridPosition m_Origin;
    unsigned m_Rules;
    int m_Bridges;
    int m_Bombs;
    // Expected.
    bool m_CanBePlaced;
    Error m_Error;
    // What the group would use up, not what is in stock: three tiles from (1, 0) on an island of
    // two cells need 2 bridges, whether the stock holds 1 or 2.
    int m_BridgesNeeded;
    int m_BombsNeeded;
};

// The checks run in a fixed order; the first that fails names the error, and the counts are
// those reached by then.
TEST_F(PlacementTest, CanTileGroupBePlaced) {
    // The second case breaks several rules at once. Placed at (1, 2), its road joins the two
    // lanes, one building lands on the crystal at (0, 0), another on the sea at (1, 3), and the
    // tower on a placed road at (2, 1). Joining the lanes is found before anything is counted, so
    // both counts are 0. In the crystal case the building at (0, 0) has already been counted when
    // the crystal at (1, 0) is met, which leaves 1 bomb.
    const std::vector<PlacementCase> cases{
        {"free ground",
         {"...."},
         {},
         {{"B", {0, 0}}},
         {1, 0},
         kAnywhere,
         0,
         0,
         true,
         Error::None,
         0,
         0},
        {"joining two lanes wins over every other error",
         {"┌.┐", "│.│", "╵.╵"},
         {{{0, 0}}, {{2, 0}}},
         {{"─", {0, 0}}, {"B", {-1, -2}}, {"B", {0, 1}}, {"T", {1, -1}}},
         {1, 2},
         kMustBeAdjacent,
         0,
         0,
         false,
         Error::ConnectingPaths,
         0,
         0},
        {"closing a lane into a loop",
         {"┌─┐", "└.┘"},
         {{{0, 0}}},
         {{"─", {0, 0}}},
         {1, 0},
         kAnywhere,
         0,
         0,
         false,
         Error::ConnectingPaths,
         0,
         0},
        {"over a crystal even with bombs",
         {".│", "B╵"},
         {{{1, 0}}},
         {{"B", {0, 0}}, {"B", {1, 0}}},
         {0, 0},
         kAnywhere,
         0,
         5,
         false,
         Error::DestroyCrystal,
         0,
         1},
        {"two replaced tiles and one bomb",
         {"BB.."},
         {},
         {{"B", {0, 0}}, {"B", {1, 0}}},
         {0, 0},
         kAnywhere,
         0,
         1,
         false,
         Error::OnTopOfExistingTile,
         0,
         2},
        {"two replaced tiles and two bombs",
         {"BB.."},
         {},
         {{"B", {0, 0}}, {"B", {1, 0}}},
         {0, 0},
         kAnywhere,
         0,
         2,
         true,
         Error::None,
         0,
         2},
        {"a tile placed without bombs replaces for free",
         {"B..."},
         {},
         {{"B", {0, 0}, kWithoutBombs}},
         {0, 0},
         kAnywhere,
         0,
         0,
         true,
         Error::None,
         0,
         0},
        {"a road end facing a tile the group replaces",
         {".B.."},
         {},
         {{"╶", {0, 0}}, {"╴", {1, 0}}},
         {0, 0},
         kAnywhere,
         0,
         1,
         true,
         Error::None,
         0,
         1},
        {"a building in front of a road end",
         {"╶..."},
         {},
         {{"B", {0, 0}}},
         {1, 0},
         kAnywhere,
         0,
         0,
         false,
         Error::BlockingPath,
         0,
         0},
        {"a road open towards a tower",
         {"T..."},
         {},
         {{"╴", {0, 0}}},
         {1, 0},
         kTowersTogether,
         0,
         0,
         false,
         Error::BlockingPath,
         0,
         0},
        {"a road open towards a tower where the guild may cut off paths",
         {"T..."},
         {},
         {{"╴", {0, 0}}},
         {1, 0},
         kCutOffPaths | kTowersTogether,
         0,
         0,
         true,
         Error::BlockingPath,
         0,
         0},
        {"a tile that may block paths in front of a road end",
         {"╶..."},
         {},
         {{"B", {0, 0}, kBlocksPaths}},
         {1, 0},
         kAnywhere,
         0,
         0,
         true,
         Error::None,
         0,
         0},
        {"half off the island with two bridges",
         {".."},
         {},
         {{"B", {0, 0}}, {"B", {1, 0}}, {"B", {2, 0}}},
         {1, 0},
         kAnywhere,
         2,
         0,
         true,
         Error::None,
         2,
         0},
        {"half off the island with one bridge",
         {".."},
         {},
         {{"B", {0, 0}}, {"B", {1, 0}}, {"B", {2, 0}}},
         {1, 0},
         kAnywhere,
         1,
         0,
         false,
         Error::NotOnGround,
         2,
         0},
        {"off the island and cutting a road end off: the road end is reported first",
         {"╶"},
         {},
         {{"B", {0, 0}}},
         {1, 0},
         kAnywhere,
         0,
         0,
         false,
         Error::BlockingPath,
         1,
         0},
        {"off the island and cutting a road end off where the guild allows it",
         {"╶"},
         {},
         {{"B", {0, 0}}},
         {1, 0},
         kCutOffPaths,
         0,
         0,
         false,
         Error::NotOnGround,
         1,
         0},
        {"a tile that may stand outside needs no bridge",
         {"."},
         {},
         {{"B", {0, 0}, kOutside}},
         {1, 0},
         kAnywhere,
         0,
         0,
         true,
         Error::None,
         0,
         0},
        {"two cells away from every placed tile",
         {"B..."},
         {},
         {{"B", {0, 0}}},
         {2, 0},
         kMustBeAdjacent,
         0,
         0,
         false,
         Error::NotAdjacentToExisting,
         0,
         0},
        {"next to a placed tile",
         {"B..."},
         {},
         {{"B", {0, 0}}},
         {1, 0},
         kMustBeAdjacent,
         0,
         0,
         true,
         Error::None,
         0,
         0},
        {"one tile of the group next to a placed tile",
         {"B..."},
         {},
         {{"B", {2, 0}}, {"B", {0, 0}}},
         {1, 0},
         kMustBeAdjacent,
         0,
         0,
         true,
         Error::None,
         0,
         0},
        {"a flag far away",
         {"B..."},
         {},
         {{"F", {0, 0}}},
         {3, 0},
         kMustBeAdjacent,
         0,
         0,
         false,
         Error::NotAdjacentToExisting,
         0,
         0},
        {"a flag far away where flags need no neighbour",
         {"B..."},
         {},
         {{"F", {0, 0}}},
         {3, 0},
         kMustBeAdjacent | kFlagsAnywhere,
         0,
         0,
         true,
         Error::None,
         0,
         0},
        {"a building far away where flags need no neighbour",
         {"B..."},
         {},
         {{"B", {0, 0}}},
         {3, 0},
         kMustBeAdjacent | kFlagsAnywhere,
         0,
         0,
         false,
         Error::NotAdjacentToExisting,
         0,
         0},
        {"a tower next to a placed tower",
         {"T..."},
         {},
         {{"T", {0, 0}}},
         {1, 0},
         kAnywhere,
         0,
         0,
         false,
         Error::AdjacentToOtherTowers,
         0,
         0},
        {"a tower next to a placed tower where the guild allows it",
         {"T..."},
         {},
         {{"T", {0, 0}}},
         {1, 0},
         kTowersTogether,
         0,
         0,
         true,
         Error::None,
         0,
         0},
        {"a tower diagonal to a placed tower",
         {"....", "T..."},
         {},
         {{"T", {0, 0}}},
         {1, 1},
         kAnywhere,
         0,
         0,
         true,
         Error::None,
         0,
         0},
        {"two towers of one group side by side",
         {"...."},
         {},
         {{"T", {0, 0}}, {"T", {1, 0}}},
         {1, 0},
         kAnywhere,
         0,
         0,
         true,
         Error::None,
         0,
         0},
        {"a tower of the group replacing a placed tower's neighbour",
         {"TB.."},
         {},
         {{"T", {0, 0}}},
         {1, 0},
         kAnywhere,
         0,
         1,
         false,
         Error::AdjacentToOtherTowers,
         0,
         1},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Grid().Reset();
        BuildRows(c.m_Map);
        for (const LaneEntry& lane : c.m_Lanes) {
            AddLane(lane.m_Crystal, lane.m_Start);
        }
        // Set before the group is spawned, since spawning already judges the placement and draws
        // the result.
        SetRules(c.m_Rules, c.m_Bridges, c.m_Bombs);
        // Roads are judged with the group in place: two held roads that face each other cut
        // nothing off, even where one of them replaces a building. Held towers are compared with
        // placed ones only, so two side by side in one group are allowed, and a diagonal neighbour
        // does not count.
        std::vector<TileGroup::TilePlacement> tiles;
        for (const GroupTileEntry& entry : c.m_Group) {
            tiles.push_back({&GroupTile(entry.m_Glyph, entry.m_Flags), entry.m_Offset});
        }
        // The shape only describes the group. The grid makes the held group from it, and that one
        // is judged and later destroyed.
        TileGroup shape("Shape");
        shape.m_Tiles = tiles;
        TileGroup& held = Grid().CreateTileGroup(shape);
        Grid().SpawnTileGroupOnGrid(held, c.m_Origin);

        // Bridges are counted before a cut-off road is reported, but a lack of them is reported
        // after it. A building in the sea in front of the only road end gives BlockingPath with 1
        // bridge needed; where the guild allows cutting off, the same spot gives NotOnGround.
        const TileGroup::PlacementResult result = held.CanTileGroupBePlaced();
        EXPECT_EQ(result.m_CanBePlaced, c.m_CanBePlaced);
        EXPECT_EQ(result.m_Error, c.m_Error);
        EXPECT_EQ(result.m_NumBridgesNeeded, c.m_BridgesNeeded);
        EXPECT_EQ(result.m_NumBombsNeeded, c.m_BombsNeeded);

        // The indicators were drawn when the group was spawned.
        const Status status = !c.m_CanBePlaced                   ? Status::Red
                              : c.m_Error == Error::BlockingPath ? Status::Yellow
                                                                 : Status::Green;
        // There is one indicator for each tile and they share one colour, since the group is
        // placed whole or not at all: red when refused, yellow when allowed with a road cut off,
        // green otherwise.
        ASSERT_EQ(held.m_TilePlacementIndicators.size(), c.m_Group.size());
        for (const TilePlacementIndicator& indicator : held.m_TilePlacementIndicators) {
            EXPECT_EQ(indicator.m_Status, status);
        }
        // The usage sign shows only for a placement that is possible and costs something. Its
        // counts are filled in even while it is hidden: with 1 bridge in stock and 2 needed it
        // stays hidden but holds 2.
        const bool usesStock = c.m_BridgesNeeded > 0 || c.m_BombsNeeded > 0;
        EXPECT_EQ(held.m_BridgeUsageIndicator.m_Shown, c.m_CanBePlaced && usesStock);
        EXPECT_EQ(held.m_BridgeUsageIndicator.m_NumBridges, c.m_BridgesNeeded);
        EXPECT_EQ(held.m_BridgeUsageIndicator.m_NumBombs, c.m_BombsNeeded);
        EXPECT_EQ(m_Screen.m_Button.m_CanBePlaced, c.m_CanBePlaced);
        EXPECT_EQ(m_Screen.m_Button.m_NumBridges, c.m_BridgesNeeded);
        EXPECT_EQ(m_Screen.m_Button.m_NumBombs, c.m_BombsNeeded);
        EXPECT_EQ(m_Screen.m_Button.m_BlocksPath, c.m_Error == Error::BlockingPath);
        Grid().DestroyTileGroup(held);
    }
}

// Moving the held group redraws its indicators for the new cell.
TEST_F(PlacementTest, MovingTheGroupRedrawsItsIndicators) {
    Build({"T...."});
    SetRules(kCutOffPaths, 0, 0);
    // The road opens to the left. At (1, 0) that side faces the tower at (0, 0), which cuts the
    // road off; the guild allows it, hence yellow.
    TileGroup& group = Hold({{&RoadTemplate("╴"), {0, 0}}}, {1, 0});
    EXPECT_EQ(group.m_TilePlacementIndicators.front().m_Status, Status::Yellow);
    EXPECT_TRUE(m_Screen.m_Button.m_BlocksPath);

    // From (3, 0) the open side faces the empty cell (2, 0), so nothing is cut off.
    Grid().MoveTileGroup(group, {3, 0});
    EXPECT_EQ(group.m_TilePlacementIndicators.front().m_Status, Status::Green);
    EXPECT_FALSE(m_Screen.m_Button.m_BlocksPath);

    // The island ends at x = 4, so (5, 0) would take a bridge and the stock has none. The usage
    // sign stays hidden because the placement is refused.
    Grid().MoveTileGroup(group, {5, 0});
    EXPECT_EQ(group.m_TilePlacementIndicators.front().m_Status, Status::Red);
    EXPECT_FALSE(m_Screen.m_Button.m_CanBePlaced);
    EXPECT_FALSE(group.m_BridgeUsageIndicator.m_Shown);
}

// Only the outline of the group is drawn: edges between two tiles of the group are hidden.
TEST_F(PlacementTest, IndicatorsOutlineTheGroup) {
    Build({"....", "....", "....", "...."});
    SetRules(kAnywhere, 0, 0);
    const Tile& building = GroupTile("B", kPlain);
    TileGroup& group =
        Hold({{&building, {0, 0}}, {&building, {0, 1}}, {&building, {1, 0}}}, {1, 1});
    struct Edges {
        bool m_Up, m_Right, m_Down, m_Left;
        // EXPECT_EQ needs this to compare whole vectors of edges.
        bool operator==(const Edges&) const = default;
    };
    // Captures the group by reference, so the second call reads the indicators as they are after
    // the turn.
    const auto edges = [&group] {
        std::vector<Edges> all;
        for (const TilePlacementIndicator& indicator : group.m_TilePlacementIndicators) {
            all.push_back({indicator.m_Up, indicator.m_Right, indicator.m_Down, indicator.m_Left});
        }
        return all;
    };
    // The tile at offset (0, 0) has group-mates above and to the right, so only its lower and left
    // edges show. The other two tiles each lose the one edge that touches it.
    EXPECT_EQ(edges(), (std::vector<Edges>{{false, false, true, true},
                                           {true, true, false, true},
                                           {true, true, true, false}}));
    // Turned once the tiles lie at (0, 0), (1, 0) and (0, -1).
    Grid().RotateTileGroup(group);
    // The turn is clockwise: the mate that was above is now on the right, and the one on the right
    // is now below. The first tile therefore shows its upper and left edges.
    EXPECT_EQ(edges(), (std::vector<Edges>{{true, false, false, true},
                                           {true, true, true, false},
                                           {false, true, true, true}}));
    // Indicators keep the order of the tiles after turning too, so the same index belongs to the
    // same tile.
    for (std::size_t i = 0; i < group.m_TilePlacementIndicators.size(); ++i) {
        EXPECT_EQ(group.m_TilePlacementIndicators[i].m_LinkedTile.Get(), group.GetTiles()[i]);
    }
}

struct MessageCase {
    Error m_Error;
    const char* m_Text;
};

TEST_F(PlacementTest, ErrorMessages) {
    // The expected texts come from these strings, so they have to be loaded before a message is
    // asked for.
    platform::Localisation::Get().Load(SHOREGUARD_DATA_DIR "/strings");
    // NotEnoughBridges, NotAvailable and None have no text of their own and share the fallback.
    const std::vector<MessageCase> cases{
        {Error::NotAdjacentToExisting, "Must be placed next to something already built"},
        {Error::NotOnGround, "Must be placed on ground"},
        {Error::NotEnoughBridges, "Error Message N/A"},
        {Error::OnTopOfExistingTile, "Cannot be placed on top of another tile"},
        {Error::BlockingPath, "Cannot cut off a road"},
        {Error::ConnectingPaths, "Cannot join two roads"},
        {Error::NotAvailable, "Error Message N/A"},
        {Error::DestroyCrystal, "Cannot be placed on a crystal"},
        {Error::AdjacentToOtherTowers, "Cannot be placed next to another tower"},
        {Error::None, "Error Message N/A"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.m_Error));
        EXPECT_EQ(TileGroup::GetErrorMessageByPlacementError(c.m_Error), c.m_Text);
    }
}

}  // namespace

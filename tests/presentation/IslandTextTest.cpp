#include "presentation/IslandText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/GridFixture.h"

namespace {

class IslandTextTest : public GridTest {};

// The player's map numbers its columns (sign above digit) and rows around the island, keys its
// characters, and says what the held group covers.
TEST_F(IslandTextTest, ThePlayersMapHasAxesAKeyAndWhatTheHeldGroupCovers) {
    Build({"..", ".~"}, {-1, 0});
    PlaceRoad("│", {-1, 1});
    TileGroup& held = Hold({{&Template(Tile::Class::TileTower, "Bowman Post"), {0, 0}}}, {0, 0});
    const std::vector<std::string> lines = IslandText::DrawIslandForPlayer(Grid(), &held);
    const std::vector<std::string> expected{
        "     --",
        "     2101",
        "   2",
        "   1  │.",
        "   0  .T",
        "  -1",
    };
    ASSERT_GE(lines.size(), expected.size() + 3);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
    EXPECT_EQ(lines[expected.size()].rfind("key: . ground", 0), 0u) << lines[expected.size()];
    EXPECT_EQ(lines.back(), "under the held group: (0,0) water");
    // Nothing held, nothing covered.
    EXPECT_EQ(IslandText::DrawIslandForPlayer(Grid()).back().rfind("     T tower", 0), 0u);
}

}  // namespace

/*
 * Draws one small map and checks it twice: a lane from (1, 0) lists its route far end first, and
 * the island prints as text.
 */
#include <gtest/gtest.h>

#include "grid/GridFixture.h"
#include "presentation/IslandText.h"

namespace {

class GridSmokeTest : public GridTest {};

TEST_F(GridSmokeTest, AStraightRoadLeadsToItsCrystal) {
    Build({
        ".│.",
        ".│.",
        ".╵.",
    });
    const Path& lane = AddLane({1, 0}, Direction::kUp);
    EXPECT_EQ(Route(lane), (std::vector<GridPosition>{{1, 2}, {1, 1}, {1, 0}}));
    EXPECT_EQ(IslandText::DrawIsland(Grid()),
              (std::vector<std::string>{"", " .│.", " .│.", " .@.", ""}));
}

}  // namespace

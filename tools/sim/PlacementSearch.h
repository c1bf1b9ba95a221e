#pragma once

#include <map>
#include <utility>
#include <vector>

#include "grid/GridPosition.h"

class Path;
class TileGroup;
class TileTower;

// Rates where the held tile group may go, read from the island as it stands: roads by how far
// they carry a lane, towers by the route cells they cover, weighted by the lane's coming wave
// and how little fire already covers it.
class PlacementSearch {
public:
    // Reads the lanes and the towers built; a_Held is the group being placed, whose own towers
    // do not count as built.
    explicit PlacementSearch(const TileGroup& a_Held);

    // Every origin that puts one of the group's tiles beside what is built, in row order so
    // every search visits them the same way.
    static std::vector<GridPosition> GetCandidateOrigins(const TileGroup& a_Group);
    // How good the group is where it stands; false when it may not go down there.
    bool Rate(const TileGroup& a_Group, int& a_Score) const;

private:
    struct Lane {
        // Route cells where a shot still comes in time: every cell but the crystal's.
        std::vector<std::pair<int, int>> m_Cells;
        // The coming wave's total health.
        float m_Threat = 0.0f;
        // Route cells that built towers cover, counted once per tower.
        int m_Cover = 0;
    };

    // The route cells of each lane a tower's range covers, counted once per tower and lane.
    std::vector<int> CountCover(const TileTower& a_Tower) const;
    // What a tower group adds to the defence where it stands.
    int RateTowers(const TileGroup& a_Group) const;

    std::vector<Lane> m_Lanes;
};

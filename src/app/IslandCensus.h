#pragma once

#include <string>

// What a screenshot holds, in one line a test can read: the screen, and in a run the island's
// crystals, islands, ground cells, tiles and enemies, the tutorial page, what the held group
// reaches and spends, and the run's end.
//   "screen in game; crystals 1, islands 1, ground 29, tiles 2, enemies 0; tutorial page 1 of 3"
std::string DescribeScreen();

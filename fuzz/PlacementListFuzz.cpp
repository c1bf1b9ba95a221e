/*
 * Reads each input as a placement list under small limits and checks both outcomes: a refusal must
 * name a line and carry a message, and an accepted list must hold only placements within the
 * ranges below.
 */
#include <cstdlib>

#include "NumberRange.h"
#include "PlacementList.h"
#include "SimReadersFuzz.h"

// A placement list for `sim map --place`.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_Data, std::size_t a_Size) {
    const std::string_view text = fuzz::AsText(a_Data, a_Size);
    std::istringstream input{std::string(text)};
    const PlacementListRead read = ReadPlacementList(input, fuzz::SmallLimits());
    // Does nothing when the list was read, so it can stand before the branch.
    fuzz::RequireFailure(read.m_Failure, fuzz::CountLines(text));
    if (read.m_Failure) {
        return 0;
    }
    fuzz::Require(!read.m_Placements.empty(), "a list that reads has a placement");
    for (const Placement& placement : read.m_Placements) {
        // The reach counts both ways from zero, the limit itself included.
        fuzz::Require(std::abs(placement.m_Cell.x) <= kMaxCellReach &&
                          std::abs(placement.m_Cell.y) <= kMaxCellReach,
                      "every cell is within reach");
        fuzz::Require(placement.m_Turns >= 0 && placement.m_Turns <= 3, "turns are 0 to 3");
        fuzz::Require(!placement.m_TileGroup.empty(), "every placement names a group");
    }
    return 0;
}

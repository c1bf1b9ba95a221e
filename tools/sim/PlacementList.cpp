/*
 * Reads a list of tile group placements, one per line, and hands back either all of them or one
 * failure with no placements. ReadPlacementList pulls lines from the reader and skips blanks and
 * comments; the parser takes three checked numbers off the front of a line and keeps the rest as
 * the name.
 */
#include "PlacementList.h"

#include "NumberRange.h"

namespace {

constexpr const char* kPlacementFormat = "expected \"X Y TURNS TILE GROUP NAME\"";

// The placement a line writes; none, with the reason in a_Error, when it writes none.
std::optional<Placement> ParsePlacement(std::string_view a_Line, std::string& a_Error) {
    struct Field {
        const char* m_Name;
        NumberRange m_Range;
        std::int64_t m_Value = 0;
    };
    Field fields[] = {{"X", kCellRange}, {"Y", kCellRange}, {"TURNS", kQuarterTurnRange}};
    std::string_view rest = a_Line;
    // The order of the array is the order on the line; what the three words leave in rest becomes
    // the name, spaces and all.
    for (Field& field : fields) {
        const std::string_view word = TakeWord(rest);
        if (word.empty()) {
            a_Error = std::string(kPlacementFormat) + ", the line ends before " + field.m_Name;
            return std::nullopt;
        }
        std::string error;
        const std::optional<std::int64_t> value = field.m_Range.Parse(word, error);
        if (!value) {
            a_Error = std::string(kPlacementFormat) + ": " + field.m_Name + " " + error;
            return std::nullopt;
        }
        field.m_Value = *value;
    }
    Placement placement;
    // The ranges checked above keep these casts exact: cells stay within 1000 of zero and turns
    // within 0 to 3.
    placement.m_Cell = {static_cast<int>(fields[0].m_Value), static_cast<int>(fields[1].m_Value)};
    placement.m_Turns = static_cast<int>(fields[2].m_Value);
    placement.m_TileGroup = std::string(TrimBlanks(rest));
    if (placement.m_TileGroup.empty()) {
        a_Error = std::string(kPlacementFormat) + ", the line ends before the TILE GROUP NAME";
        return std::nullopt;
    }
    return placement;
}

}  // namespace

PlacementListRead ReadPlacementList(std::istream& a_Input, const InputLimits& a_Limits) {
    PlacementListRead list;
    TextLineReader reader(a_Input, a_Limits);
    for (std::string line; reader.Next(line);) {
        const std::string_view text = TrimBlanks(line);
        if (text.empty() || text.front() == '#') {
            continue;
        }
        std::string error;
        std::optional<Placement> placement = ParsePlacement(text, error);
        if (!placement) {
            reader.Fail(error);
            break;
        }
        placement->m_Line = reader.GetLineNumber();
        list.m_Placements.push_back(std::move(*placement));
    }
    // Picks up both a line refused in the loop and a failure the reader met itself, which ends the
    // loop like the end of the input.
    list.m_Failure = reader.GetFailure();
    if (!list.m_Failure && list.m_Placements.empty()) {
        list.m_Failure =
            InputFailure{0, "holds no placement: " + std::string(kPlacementFormat) + " on a line"};
    }
    // Lines read before the failure are dropped, so a caller cannot place half a list.
    if (list.m_Failure) {
        list.m_Placements.clear();
    }
    return list;
}

/*
 * Reads fields that hold several numbers: cells, lists of cells and colours. The public functions
 * hand the reader a number list preset to a value that marks an unread field, then check what came
 * back. Both cell functions share one path, through ToCell for the count of numbers and RefuseCell
 * for the allowed range or steps. A refused value is reported through the reader under the field's
 * name and does not reach the caller's variable.
 */
#include "content/ValueFields.h"

#include <algorithm>
#include <optional>
#include <string>

#include "content/ContentFieldRules.h"

namespace {

std::string DescribeCell(GridPosition a_Cell) {
    return "[" + std::to_string(a_Cell.x) + ", " + std::to_string(a_Cell.y) + "]";
}

std::string DescribeSteps(const GridPosition* a_Begin, const GridPosition* a_End) {
    std::string text;
    for (const GridPosition* step = a_Begin; step != a_End; ++step) {
        // The text is empty only before the first step, so the separator goes between cells and
        // not in front: "[0, 1], [1, 0]".
        text += (text.empty() ? "" : ", ") + DescribeCell(*step);
    }
    return text;
}

// Why a_Cell cannot be played as a_Kind, or nothing when it can.
std::optional<std::string> RefuseCell(GridPosition a_Cell, CellKind a_Kind) {
    if (a_Kind == CellKind::Offset) {
        // Compared before any negation: the smallest int has no positive counterpart.
        const auto inReach = [](int a_Value) {
            return a_Value >= -kMaxCellReach && a_Value <= kMaxCellReach;
        };
        if (inReach(a_Cell.x) && inReach(a_Cell.y)) {
            return std::nullopt;
        }
        return "cell " + DescribeCell(a_Cell) +
               " lies too far from its origin (allowed: " + std::to_string(-kMaxCellReach) +
               " to " + std::to_string(kMaxCellReach) + " on each axis)";
    }
    const auto& steps = Direction::kSidesAndDiagonals;
    // This relies on kSidesAndDiagonals listing the sides first. The Side kind searches only that
    // leading part, and the error text below lists the same range, so the message matches what was
    // accepted.
    const auto end =
        a_Kind == CellKind::Side ? steps.begin() + Direction::kSides.size() : steps.end();
    if (std::find(steps.begin(), end, a_Cell) != end) {
        return std::nullopt;
    }
    return "direction " + DescribeCell(a_Cell) +
           " is not a step to a neighbour (allowed: " + DescribeSteps(steps.begin(), end) + ")";
}

std::optional<GridPosition> ToCell(EntryReader& a_Reader, const std::string& a_Name,
                                   const std::vector<int>& a_Pair, CellKind a_Kind) {
    // The count must be checked before the two elements are indexed below.
    if (a_Pair.size() != 2) {
        a_Reader.Error(a_Name, "expected a cell as [x, y], found " + std::to_string(a_Pair.size()) +
                                   " numbers");
        return std::nullopt;
    }
    const GridPosition cell{a_Pair[0], a_Pair[1]};
    if (const std::optional<std::string> problem = RefuseCell(cell, a_Kind)) {
        a_Reader.Error(a_Name, *problem);
        return std::nullopt;
    }
    return cell;
}

// The reader leaves a value alone when the field is absent or unreadable; a list of three
// numbers marks that case, as no cell is written that way. An empty list is read, and refused.
const std::vector<int> kNotRead{0, 0, 0};

}  // namespace

void CellField(EntryReader& a_Reader, std::string_view a_Name, GridPosition& a_Cell,
               CellKind a_Kind, FieldRule a_Rule) {
    std::vector<int> pair = kNotRead;
    a_Reader.Field(a_Name, pair, a_Rule);
    if (pair != kNotRead) {
        // A refused cell falls back to the value a_Cell already holds, so a default set by the
        // caller survives an error.
        a_Cell = ToCell(a_Reader, std::string(a_Name), pair, a_Kind).value_or(a_Cell);
    }
}

void CellsField(EntryReader& a_Reader, std::string_view a_Name, std::vector<GridPosition>& a_Cells,
                CellKind a_Kind, FieldRule a_Rule) {
    // The preset is a list with one unreadable cell, because an empty list is a legal value here:
    // it gets past the check below and empties a_Cells.
    std::vector<std::vector<int>> pairs{kNotRead};
    a_Reader.Field(a_Name, pairs, a_Rule);
    if (pairs == std::vector<std::vector<int>>{kNotRead}) {
        return;
    }
    std::vector<GridPosition> cells;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Errors name the entry by its zero-based position, so the second cell of a field "cells"
        // is reported as "cells[1]".
        const std::string name = std::string(a_Name) + "[" + std::to_string(i) + "]";
        if (const std::optional<GridPosition> cell = ToCell(a_Reader, name, pairs[i], a_Kind)) {
            cells.push_back(*cell);
        }
    }
    // Refused entries are left out and the others replace the old list: of three cells with one
    // bad, two are stored and one error is reported.
    a_Cells = std::move(cells);
}

void ColourField(EntryReader& a_Reader, std::string_view a_Name, platform::Colour& a_Colour) {
    std::vector<float> parts;
    a_Reader.Field(a_Name, parts);
    // Here an empty list marks the unread field, so a colour written as [] also keeps the old
    // value, without an error.
    if (parts.empty()) {
        return;
    }
    if (parts.size() != 3 && parts.size() != 4) {
        a_Reader.Error(a_Name, "expected a colour as [r, g, b] or [r, g, b, a], found " +
                                   std::to_string(parts.size()) + " numbers");
        return;
    }
    for (const float part : parts) {
        if (part < 0.0f || part > 1.0f) {
            a_Reader.Error(a_Name, "a colour part is outside 0 to 1");
            return;
        }
    }
    // Assigned only after the parts have been checked, so a_Colour is never half changed. Three
    // numbers give an opaque colour, with alpha 1.
    a_Colour = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1.0f};
}

#include "content/ValueFields.h"

#include <optional>
#include <string>

namespace {

std::optional<GridPosition> ToCell(EntryReader& a_Reader, const std::string& a_Name,
                                   const std::vector<int>& a_Pair) {
    if (a_Pair.size() != 2) {
        a_Reader.Error(a_Name, "expected a cell as [x, y], found " + std::to_string(a_Pair.size()) +
                                   " numbers");
        return std::nullopt;
    }
    return GridPosition{a_Pair[0], a_Pair[1]};
}

// The reader leaves a value alone when the field is absent or unreadable; a list of three
// numbers marks that case, as no cell is written that way. An empty list is read, and refused.
const std::vector<int> kNotRead{0, 0, 0};

}  // namespace

void CellField(EntryReader& a_Reader, std::string_view a_Name, GridPosition& a_Cell,
               FieldRule a_Rule) {
    std::vector<int> pair = kNotRead;
    a_Reader.Field(a_Name, pair, a_Rule);
    if (pair != kNotRead) {
        a_Cell = ToCell(a_Reader, std::string(a_Name), pair).value_or(a_Cell);
    }
}

void CellsField(EntryReader& a_Reader, std::string_view a_Name, std::vector<GridPosition>& a_Cells,
                FieldRule a_Rule) {
    std::vector<std::vector<int>> pairs{kNotRead};
    a_Reader.Field(a_Name, pairs, a_Rule);
    if (pairs == std::vector<std::vector<int>>{kNotRead}) {
        return;
    }
    std::vector<GridPosition> cells;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::string name = std::string(a_Name) + "[" + std::to_string(i) + "]";
        if (const std::optional<GridPosition> cell = ToCell(a_Reader, name, pairs[i])) {
            cells.push_back(*cell);
        }
    }
    a_Cells = std::move(cells);
}

void ColourField(EntryReader& a_Reader, std::string_view a_Name, platform::Colour& a_Colour) {
    std::vector<float> parts;
    a_Reader.Field(a_Name, parts);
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
    a_Colour = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1.0f};
}

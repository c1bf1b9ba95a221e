#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A comma-separated sheet as a grid of cells, indexed [column][line]. A cell that no field of its
// line reaches is null, which is not the same as an empty field. The grid has one column more
// than the widest line and one line more than the text, both always null.
struct CsvGrid {
    std::vector<std::vector<std::optional<std::string>>> m_Cells;

    int GetWidth() const { return static_cast<int>(m_Cells.size()); }
    int GetHeight() const { return m_Cells.empty() ? 0 : static_cast<int>(m_Cells[0].size()); }
    // Null outside the grid as well.
    const std::optional<std::string>& At(int a_Column, int a_Line) const;
};

// The fields of one line, as the sheet's authoring tool writes them: an empty field before a
// comma or a line end, a quoted field (which may hold commas, its doubled quotes kept doubled),
// or a run of anything else. A trailing comma adds no field; a carriage return adds an empty one.
std::vector<std::string> SplitCsvLine(std::string_view a_Line);

// Lines end at line feeds only, so a carriage return stays on its line; a final line feed leaves
// an empty last line. Doubled quotes in a cell become one.
CsvGrid SplitCsvGrid(std::string_view a_Text);

// The cells of the grid, row by row, each followed by "|": for the log.
std::string DescribeCsvGrid(const CsvGrid& a_Grid);

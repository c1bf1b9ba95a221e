#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A comma-separated sheet as a grid of cells. A cell that no field of its line reaches is null,
// which is not the same as an empty field. The grid has one column more than the widest line and
// one line more than the text, both always null.
struct CsvGrid {
    // The fields line by line, each line only as long as it is: one long line over many short
    // ones must not cost the square of the sheet.
    std::vector<std::vector<std::optional<std::string>>> m_Lines;
    int m_Width = 0;

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Lines.empty() ? 0 : static_cast<int>(m_Lines.size()) + 1; }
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

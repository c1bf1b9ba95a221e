#pragma once

#include <string>
#include <vector>

#include "combat/CsvGrid.h"

// Something in a budget sheet that the import would silently turn into a budget of 0.
struct WaveBudgetProblem {
    // The line of the sheet, counted from 1 as an editor shows it.
    int m_Line = 0;
    std::string m_Problem;
};

// The budget of a path by its age: line 0 is a header, column 0 free for labels, and entry k is
// the number in column 1 of line k + 1, or 0 when that cell is missing or no whole number. A sheet
// that ends with a line feed thus gets a last entry 0 from its empty last line.
std::vector<int> ImportWaveBudget(const CsvGrid& a_Grid,
                                  std::vector<WaveBudgetProblem>* a_Problems = nullptr);

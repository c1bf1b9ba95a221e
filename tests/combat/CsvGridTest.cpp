#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "combat/CsvGrid.h"
#include "combat/WaveBudgetSheet.h"

namespace {

struct LineCase {
    const char* m_Line;
    std::vector<std::string> m_Fields;
};

void PrintTo(const LineCase& a_Case, std::ostream* a_Out) {
    *a_Out << testing::PrintToString(std::string(a_Case.m_Line));
}

class CsvLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(CsvLineTest, SplitsIntoFields) {
    EXPECT_EQ(SplitCsvLine(GetParam().m_Line), GetParam().m_Fields) << GetParam().m_Line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CsvLineTest,
    testing::Values(LineCase{"a,b", {"a", "b"}}, LineCase{"a,,b", {"a", "", "b"}},
                    LineCase{",b", {"", "b"}}, LineCase{"a,", {"a"}},
                    LineCase{"a,b\r", {"a", "b", ""}}, LineCase{"", {}},
                    LineCase{"\"x,y\",z", {"x,y", "z"}},
                    // Too short for the quoted form: read as plain text, collapsed by the grid.
                    LineCase{"\"\"", {"\"\""}},
                    // Doubled quotes stay doubled in a field.
                    LineCase{"\"a\"\"b\",c", {"a\"\"b", "c"}},
                    // An unclosed quote gives back its doubled quote, which closes the field.
                    LineCase{"\"a\"\"b", {"a", "\"b"}}, LineCase{"\"open", {"\"open"}},
                    LineCase{" a , b ", {" a ", " b "}}, LineCase{"a\r\rb", {"a", "", "", "b"}}),
    // Numbered: the default name prints the case's bytes, which differ from run to run.
    [](const testing::TestParamInfo<LineCase>& a_Info) {
        return "Case" + std::to_string(a_Info.index);
    });

TEST(CsvGridTest, LinesEndAtLineFeedsAndCellsOutsideTheFieldsAreNull) {
    const CsvGrid grid = SplitCsvGrid("h,v\r\n1,\"a\"\"b\"\n2");
    // Widest line "h,v\r" has three fields; one spare column, one spare line.
    ASSERT_EQ(grid.GetWidth(), 4);
    ASSERT_EQ(grid.GetHeight(), 4);
    EXPECT_EQ(grid.At(0, 0), "h");
    EXPECT_EQ(grid.At(2, 0), "");
    EXPECT_EQ(grid.At(1, 1), "a\"b");
    EXPECT_EQ(grid.At(0, 2), "2");
    EXPECT_EQ(grid.At(1, 2), std::nullopt);
    EXPECT_EQ(grid.At(3, 0), std::nullopt);
    EXPECT_EQ(grid.At(0, 3), std::nullopt);
    EXPECT_EQ(grid.At(-1, 0), std::nullopt);
    EXPECT_EQ(DescribeCsvGrid(grid), "h|v||\n1|a\"b||\n2|||\n");
}

struct SheetCase {
    const char* m_Name;
    const char* m_Text;
    std::vector<int> m_Budget;
    // Lines the import would quietly read as 0.
    std::vector<int> m_ProblemLines;
};

class WaveBudgetSheetTest : public testing::TestWithParam<SheetCase> {};

TEST_P(WaveBudgetSheetTest, ImportsColumnOneBelowTheHeader) {
    std::vector<WaveBudgetProblem> problems;
    EXPECT_EQ(ImportWaveBudget(SplitCsvGrid(GetParam().m_Text), &problems), GetParam().m_Budget);
    std::vector<int> lines;
    for (const WaveBudgetProblem& problem : problems) {
        lines.push_back(problem.m_Line);
    }
    EXPECT_EQ(lines, GetParam().m_ProblemLines);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, WaveBudgetSheetTest,
    testing::Values(
        SheetCase{"FinalLineFeed", "age,budget\n1,3\n2,5\n", {3, 5, 0}, {}},
        SheetCase{"NoFinalLineFeed", "age,budget\n1,3\n2,5", {3, 5}, {}},
        SheetCase{"CarriageReturns", "age,budget\r\n1,3\r\n2,5\r\n", {3, 5, 0}, {}},
        SheetCase{"QuotedAndSigned", "age,budget\n\"one, first\",\" 7 \"\n2,+4", {7, 4}, {}},
        SheetCase{"HeaderOnly", "age,budget", {}, {}}, SheetCase{"Empty", "", {}, {}},
        SheetCase{"NotANumber", "age,budget\n1,lots\n2,2.5\n3,9\n", {0, 0, 9, 0}, {2, 3}},
        SheetCase{"MissingAndNegative", "age,budget\n1\n2,-3\n\n4,8", {0, -3, 0, 8}, {2, 3, 4}},
        SheetCase{"TooLarge", "age,budget\n1,99999999999\n", {0, 0}, {2}},
        // No column holds a budget at all: nothing is read, and nothing is read past the grid.
        SheetCase{"OnlyEmptyLines", "\n\n\n", {}, {}},
        SheetCase{"OneColumn", "age\n1\n2\n", {}, {1}}),
    [](const testing::TestParamInfo<SheetCase>& a_Info) { return a_Info.param.m_Name; });

}  // namespace

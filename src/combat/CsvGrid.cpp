#include "combat/CsvGrid.h"

#include <algorithm>

namespace {

bool IsFieldEnd(char a_Char) {
    return a_Char == ',' || a_Char == '\r' || a_Char == '\n';
}

// A quoted field starting at a_Start: the end of its closing quote and its inner text, or none.
// A run of characters and doubled quotes is taken greedily; when no quote closes it, the run gives
// back one piece at a time, so a doubled quote inside may close the field after all.
std::optional<std::size_t> MatchQuoted(std::string_view a_Line, std::size_t a_Start,
                                       std::string_view& a_Inner) {
    if (a_Line[a_Start] != '"') {
        return std::nullopt;
    }
    std::vector<std::size_t> pieceEnds;
    std::size_t at = a_Start + 1;
    while (at < a_Line.size()) {
        if (a_Line[at] != '"') {
            at += 1;
        } else if (at + 1 < a_Line.size() && a_Line[at + 1] == '"') {
            at += 2;
        } else {
            break;
        }
        pieceEnds.push_back(at);
    }
    for (auto end = pieceEnds.rbegin(); end != pieceEnds.rend(); ++end) {
        if (*end < a_Line.size() && a_Line[*end] == '"') {
            a_Inner = a_Line.substr(a_Start + 1, *end - a_Start - 1);
            return *end + 1;
        }
    }
    return std::nullopt;
}

std::string CollapseQuotes(std::string_view a_Field) {
    std::string cell;
    for (std::size_t i = 0; i < a_Field.size(); ++i) {
        cell += a_Field[i];
        if (a_Field[i] == '"' && i + 1 < a_Field.size() && a_Field[i + 1] == '"') {
            ++i;
        }
    }
    return cell;
}

}  // namespace

const std::optional<std::string>& CsvGrid::At(int a_Column, int a_Line) const {
    static const std::optional<std::string> kNull;
    if (a_Column < 0 || a_Line < 0 || static_cast<std::size_t>(a_Line) >= m_Lines.size()) {
        return kNull;
    }
    const auto& line = m_Lines[static_cast<std::size_t>(a_Line)];
    return static_cast<std::size_t>(a_Column) < line.size()
               ? line[static_cast<std::size_t>(a_Column)]
               : kNull;
}

std::vector<std::string> SplitCsvLine(std::string_view a_Line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < a_Line.size()) {
        std::string_view field;
        std::size_t end = at;
        if (IsFieldEnd(a_Line[at])) {
            // An empty field: nothing taken but the comma, if there is one.
        } else if (const std::optional<std::size_t> quoted = MatchQuoted(a_Line, at, field)) {
            end = *quoted;
        } else {
            while (end < a_Line.size() && !IsFieldEnd(a_Line[end])) {
                ++end;
            }
            field = a_Line.substr(at, end - at);
        }
        if (end < a_Line.size() && a_Line[end] == ',') {
            ++end;
        }
        fields.emplace_back(field);
        // A field that took nothing moves the search on by one character.
        at = end == at ? at + 1 : end;
    }
    return fields;
}

CsvGrid SplitCsvGrid(std::string_view a_Text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t feed = a_Text.find('\n', start);
        lines.push_back(SplitCsvLine(a_Text.substr(start, feed - start)));
        if (feed == std::string_view::npos) {
            break;
        }
        start = feed + 1;
    }
    CsvGrid grid;
    std::size_t width = 0;
    for (const auto& fields : lines) {
        width = std::max(width, fields.size());
        auto& cells = grid.m_Lines.emplace_back();
        for (const std::string& field : fields) {
            cells.emplace_back(CollapseQuotes(field));
        }
    }
    grid.m_Width = static_cast<int>(width) + 1;
    return grid;
}

std::string DescribeCsvGrid(const CsvGrid& a_Grid) {
    std::string text;
    for (int y = 0; y + 1 < a_Grid.GetHeight(); ++y) {
        for (int x = 0; x + 1 < a_Grid.GetWidth(); ++x) {
            text += a_Grid.At(x, y).value_or("");
            text += '|';
        }
        text += '\n';
    }
    return text;
}

/*
 * Turns a placement's bridge and bomb counts into ready label lines, bridges first, and gives an
 * empty list while the indicator is not shown.
 */
#include "presentation/PlacementUsage.h"

#include "presentation/UiStrings.h"

namespace PlacementUsage {

namespace {

// A count of one has its own text, fetched without a number to fill in; zero or a negative count
// adds no line.
void AddCount(int a_Count, const char* a_OneKey, const char* a_ManyKey,
              std::vector<std::string>& a_Lines) {
    if (a_Count == 1) {
        a_Lines.push_back(UiStrings::Get(a_OneKey));
    } else if (a_Count > 1) {
        a_Lines.push_back(UiStrings::Format(a_ManyKey, a_Count));
    }
}

}  // namespace

std::vector<std::string> Describe(const TileGroup::BridgeUsageIndicator& a_Indicator) {
    std::vector<std::string> lines;
    if (!a_Indicator.m_Shown) {
        return lines;
    }
    AddCount(a_Indicator.m_NumBridges, "UI_Label_UsesOneBridge", "UI_Label_UsesBridges", lines);
    AddCount(a_Indicator.m_NumBombs, "UI_Label_UsesOneBomb", "UI_Label_UsesBombs", lines);
    return lines;
}

}  // namespace PlacementUsage

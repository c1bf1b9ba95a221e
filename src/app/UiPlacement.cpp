#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

#include "app/UiScreens.h"
#include "app/ViewCamera.h"
#include "core/flow/GameManager.h"
#include "grid/TileGroup.h"
#include "presentation/PlacementUsage.h"

// The label beside the held group that says what putting it down there spends.

void UiScreens::DrawPlacementUsage(const ViewCamera& a_Camera) {
    if (!GameManager::HasInstance()) {
        return;
    }
    const TileGroup* group = GameManager::Instance().m_TileGroupToBePlaced.Get();
    if (!group) {
        return;
    }
    const std::vector<std::string> lines = PlacementUsage::Describe(group->m_BridgeUsageIndicator);
    if (lines.empty()) {
        return;
    }
    // To the right of the group and above it, clear of the cells it covers.
    const std::optional<platform::Vec3> at =
        a_Camera.WorldToScreen(group->GetPosition() + platform::Vec3{0.9f, 0.8f, 0.0f});
    if (!at) {
        return;
    }
    std::string label;
    for (const std::string& line : lines) {
        label += (label.empty() ? "" : "\n") + line;
    }
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const ImVec2 size = ImGui::CalcTextSize(label.c_str());
    const ImVec2 min{at->x, at->y - size.y * 0.5f - 3.0f};
    draw->AddRectFilled(min, {min.x + size.x + 12.0f, min.y + size.y + 6.0f},
                        IM_COL32(45, 32, 20, 215), 4.0f);
    draw->AddText({min.x + 6.0f, min.y + 3.0f}, IM_COL32(255, 230, 170, 255), label.c_str());
}

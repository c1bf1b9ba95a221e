/*
 * Draws a reward card as an ImGui panel with its title, rarity, price, optional description and
 * tile shape, and a button or a refusal at its foot. Hovering the panel opens a tooltip that
 * repeats the text and adds a colour key for the shape. The picture and its key take their colours
 * from the same place, so they agree. Nothing here carries out the purchase: a press is handed
 * back to the caller as a bool.
 */
#include <imgui.h>

#include <algorithm>
#include <string>

#include "app/UiScreens.h"
#include "app/UiWidgets.h"
#include "presentation/RewardViewers.h"
#include "presentation/UiStrings.h"

// A card as a small panel, the same in the hand and in an encounter: a player reads what it is,
// what it costs, what it lays and why it cannot be taken before pressing it.

namespace {

using ShapeKind = TileGroupShapeView::Kind;

// Caps the cells of small groups; without it a single cell would fill the strip at 58 pixels.
constexpr float kMaxCellSize = 18.0f;
constexpr float kShapeHeight = 58.0f;
constexpr ImU32 kGroundColour = IM_COL32(70, 110, 60, 255);
constexpr ImU32 kRoadColour = IM_COL32(215, 190, 135, 255);
constexpr ImU32 kCrystalColour = IM_COL32(90, 200, 230, 255);
constexpr ImU32 kEdgeColour = IM_COL32(20, 20, 20, 200);
const ImVec4 kRefusalColour{1.0f, 0.62f, 0.45f, 1.0f};

ImU32 GetCellColour(ShapeKind a_Kind) {
    switch (a_Kind) {
        case ShapeKind::Road:
            // The ground beneath the road; DrawRoad paints the road itself on top.
            return kGroundColour;
        case ShapeKind::Tower:
            return IM_COL32(150, 125, 215, 255);
        case ShapeKind::Building:
            return IM_COL32(215, 135, 70, 255);
        case ShapeKind::Water:
            return IM_COL32(60, 130, 220, 255);
        case ShapeKind::Trap:
            return IM_COL32(200, 60, 60, 255);
        case ShapeKind::Flag:
            return IM_COL32(235, 210, 70, 255);
        // Leaves the switch for the grey below. With no default case, a compiler that checks enums
        // can point out a kind that was added but not handled.
        case ShapeKind::Empty:
            break;
    }
    return IM_COL32(120, 120, 120, 255);
}

// These are keys for UiStrings, not text to show; a new kind needs a key here, a colour above and
// a place in the list in DrawShapeKey.
const char* GetKindKey(ShapeKind a_Kind) {
    switch (a_Kind) {
        case ShapeKind::Road:
            return "UI_Label_TileKind_Road";
        case ShapeKind::Tower:
            return "UI_Label_TileKind_Tower";
        case ShapeKind::Building:
            return "UI_Label_TileKind_Building";
        case ShapeKind::Water:
            return "UI_Label_TileKind_Water";
        case ShapeKind::Trap:
            return "UI_Label_TileKind_Trap";
        case ShapeKind::Flag:
            return "UI_Label_TileKind_Flag";
        case ShapeKind::Empty:
            break;
    }
    return "UI_Label_TileKind_Empty";
}

// A road cell: a patch of ground with the road running from its middle out of each open side.
void DrawRoad(ImDrawList& a_List, const TileGroupShapeView::Cell& a_Cell, ImVec2 a_Min,
              float a_Size) {
    const float half = a_Size * 0.5f;
    // This is half the road's width: an 18 pixel cell gives 3.24, so a road about 6.5 pixels wide.
    // The floor of 2 keeps roads visible in cells under about 11 pixels.
    const float width = std::max(2.0f, a_Size * 0.18f);
    const ImVec2 centre{a_Min.x + half, a_Min.y + half};
    // The middle square joins the arms at bends and crossings, and is all that shows when no side
    // is open.
    a_List.AddRectFilled({centre.x - width, centre.y - width}, {centre.x + width, centre.y + width},
                         kRoadColour);
    if (a_Cell.m_OpenUp) {
        a_List.AddRectFilled({centre.x - width, a_Min.y}, {centre.x + width, centre.y},
                             kRoadColour);
    }
    if (a_Cell.m_OpenDown) {
        a_List.AddRectFilled({centre.x - width, centre.y}, {centre.x + width, a_Min.y + a_Size},
                             kRoadColour);
    }
    if (a_Cell.m_OpenLeft) {
        a_List.AddRectFilled({a_Min.x, centre.y - width}, {centre.x, centre.y + width},
                             kRoadColour);
    }
    if (a_Cell.m_OpenRight) {
        a_List.AddRectFilled({centre.x, centre.y - width}, {a_Min.x + a_Size, centre.y + width},
                             kRoadColour);
    }
}

// The group's cells as little squares in its own layout, centred in a strip a_Width wide.
void DrawShape(const TileGroupShapeView& a_Shape, float a_Width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    // Draw list calls do not move ImGui's cursor, so the space is reserved by hand, after the
    // origin is read because Dummy moves the cursor on. An empty shape still takes up the strip,
    // which keeps the layout the same.
    ImGui::Dummy({a_Width, kShapeHeight});
    if (a_Shape.m_Cells.empty()) {
        return;
    }
    // The tightest of three limits wins: a group 3 wide and 4 high in a 200 pixel strip gets
    // min(18, 66.7, 14.5) = 14.5. Width and height must be above zero here.
    const float size = std::min({kMaxCellSize, a_Width / static_cast<float>(a_Shape.m_Width),
                                 kShapeHeight / static_cast<float>(a_Shape.m_Height)});
    const ImVec2 min{
        origin.x + (a_Width - size * static_cast<float>(a_Shape.m_Width)) * 0.5f,
        origin.y + (kShapeHeight - size * static_cast<float>(a_Shape.m_Height)) * 0.5f};
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // In a group 3 high, an offset y of 0 lands in the bottom row, 2, and an offset of 2 in the
    // top row, 0. Offsets are expected to start at zero and stay below the width and height, or
    // squares would leave the strip.
    for (const TileGroupShapeView::Cell& cell : a_Shape.m_Cells) {
        // The island's y runs up, the screen's down.
        const ImVec2 cellMin{
            min.x + size * static_cast<float>(cell.m_Offset.x),
            min.y + size * static_cast<float>(a_Shape.m_Height - 1 - cell.m_Offset.y)};
        const ImVec2 cellMax{cellMin.x + size, cellMin.y + size};
        list.AddRectFilled(cellMin, cellMax, GetCellColour(cell.m_Kind));
        if (cell.m_Kind == ShapeKind::Road) {
            DrawRoad(list, cell, cellMin, size);
        }
        if (cell.m_HasCrystal) {
            const ImVec2 centre{cellMin.x + size * 0.5f, cellMin.y + size * 0.5f};
            // The diamond spans 64% of the cell, leaving the kind's colour visible around it.
            const float reach = size * 0.32f;
            list.AddQuadFilled({centre.x, centre.y - reach}, {centre.x + reach, centre.y},
                               {centre.x, centre.y + reach}, {centre.x - reach, centre.y},
                               kCrystalColour);
        }
        // The edge comes last, since road arms reach the cell's border and would cover it.
        list.AddRect(cellMin, cellMax, kEdgeColour);
    }
}

// What each colour of the picture stands for, for the kinds the shape holds.
void DrawShapeKey(const TileGroupShapeView& a_Shape) {
    // Fixes the order of the key, whatever order the cells come in.
    constexpr ShapeKind kKinds[] = {ShapeKind::Road,  ShapeKind::Tower, ShapeKind::Building,
                                    ShapeKind::Water, ShapeKind::Trap,  ShapeKind::Flag,
                                    ShapeKind::Empty};
    const float size = ImGui::GetTextLineHeight() * 0.7f;
    bool isFirst = true;
    for (const ShapeKind kind : kKinds) {
        const bool isHeld = std::any_of(
            a_Shape.m_Cells.begin(), a_Shape.m_Cells.end(),
            [kind](const TileGroupShapeView::Cell& a_Cell) { return a_Cell.m_Kind == kind; });
        if (!isHeld) {
            continue;
        }
        // SameLine before the first entry would pull the key up onto the line of whatever was
        // drawn before it.
        if (!isFirst) {
            ImGui::SameLine();
        }
        isFirst = false;
        const ImVec2 at = ImGui::GetCursorScreenPos();
        // Centres the square on its line: text 20 pixels high gives a square of 14 and an inset of
        // 3.
        const float inset = (ImGui::GetTextLineHeight() - size) * 0.5f;
        const ImVec2 min{at.x, at.y + inset};
        // Road is keyed by the colour of the road, as GetCellColour would give the ground under
        // it.
        ImGui::GetWindowDrawList()->AddRectFilled(
            min, {min.x + size, min.y + size},
            kind == ShapeKind::Road ? kRoadColour : GetCellColour(kind));
        ImGui::Dummy({size, ImGui::GetTextLineHeight()});
        ImGui::SameLine();
        ImGui::TextUnformatted(UiStrings::Get(GetKindKey(kind)).c_str());
    }
}

// The rarity in its own colour, then the price.
void DrawRarityAndPrice(const RewardCardView& a_Card, float a_WrapWidth) {
    // A price of zero or below reads as free.
    const std::string price = a_Card.m_Price > 0
                                  ? UiStrings::Format("UI_Label_CardPrice", a_Card.m_Price)
                                  : UiStrings::Get("UI_Label_CardFree");
    // Without a colour the tag is left out, so DrawRichText never gets an empty one.
    const std::string rarity =
        a_Card.m_RarityColour.empty()
            ? a_Card.m_Rarity
            : "<color=" + a_Card.m_RarityColour + ">" + a_Card.m_Rarity + "</color>";
    DrawRichText(rarity + " - " + price, a_WrapWidth);
}

void DrawCardTooltip(const RewardCardView& a_Card) {
    constexpr float kWidth = 320.0f;
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(a_Card.m_Title.c_str());
    DrawRarityAndPrice(a_Card, kWidth);
    ImGui::Separator();
    DrawRichText(a_Card.m_Description, kWidth);
    if (a_Card.m_Kind == RewardCardView::Kind::TileGroup) {
        DrawShapeKey(a_Card.m_Shape);
    }
    DrawHint(a_Card.m_Refusal, kWidth);
    ImGui::EndTooltip();
}

}  // namespace

// True in the frame the take button is pressed. A refused card has no button, so it cannot report
// a press. a_Id must differ between cards shown together, since it names both the child window and
// the button.
bool UiScreens::DrawCard(const RewardCardView& a_Card, const std::string& a_Id, ImVec2 a_Size,
                         bool a_ShowsDescription) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // Takes off the padding on both sides: a card 230 wide with a padding of 8 leaves 214.
    const float textWidth = a_Size.x - 2.0f * style.WindowPadding.x;
    const bool isRefused = !a_Card.m_Refusal.empty();
    bool isPressed = false;
    // The border matters to the layout: ImGui pads a bordered child, and textWidth counts on that
    // padding.
    ImGui::BeginChild((a_Id + " panel").c_str(), a_Size, true, ImGuiWindowFlags_NoScrollbar);
    ImGui::BeginDisabled(isRefused);
    // The wrap position is an x within the window, not a width, hence the cursor's x is added.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + textWidth);
    ImGui::TextUnformatted(a_Card.m_Title.c_str());
    ImGui::PopTextWrapPos();
    DrawRarityAndPrice(a_Card, textWidth);
    ImGui::Separator();
    if (a_ShowsDescription) {
        DrawRichText(a_Card.m_Description, textWidth);
    }
    if (a_Card.m_Kind == RewardCardView::Kind::TileGroup) {
        DrawShape(a_Card.m_Shape, textWidth);
    }
    ImGui::EndDisabled();
    // The press or the refusal sits at the foot of the card, level across the row; a refusal
    // stays bright, as it is what the player needs to read.
    const float footHeight =
        isRefused ? ImGui::CalcTextSize(a_Card.m_Refusal.c_str(), nullptr, false, textWidth).y
                  : ImGui::GetFrameHeight();
    // Measured up from the bottom edge, whatever the body's length: a card 200 high with padding 8
    // and a foot of 19 starts it at 173. A refusal that wraps starts higher and ends at the same
    // level.
    ImGui::SetCursorPosY(a_Size.y - style.WindowPadding.y - footHeight);
    if (isRefused) {
        ImGui::PushStyleColor(ImGuiCol_Text, kRefusalColour);
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + textWidth);
        ImGui::TextUnformatted(a_Card.m_Refusal.c_str());
        ImGui::PopTextWrapPos();
        ImGui::PopStyleColor();
    } else {
        // ImGui hides what follows "##" but counts it in the button's identity, which keeps the
        // equal labels of several cards apart.
        isPressed = Button(UiStrings::Get("UI_Button_TakeCard") + "##" + a_Id, textWidth);
    }
    ImGui::EndChild();
    // Right after EndChild the last item is the whole panel, so the name and the hover test below
    // apply to the card; another item drawn in between would take both.
    NameLastItem(a_Id + " panel");
    // The flag keeps the tooltip working when a caller draws the card inside a disabled block.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        DrawCardTooltip(a_Card);
    }
    return isPressed;
}

/*
 * Draws the shared pieces at ImGui's current cursor. Text goes through ImGui's own items, which
 * advance the layout, while flags and crests are painted on the window's draw list and then
 * reserve their space. Colours and wrap positions pushed here are popped in the same function,
 * whereas BeginCentred leaves its window open for the caller to end.
 */
#include "app/UiWidgets.h"

#include <string>

#include "presentation/RichText.h"
#include "presentation/RichTextRuns.h"

namespace {

const ImVec4 kHintColour{0.72f, 0.72f, 0.66f, 1.0f};

// Takes 0xRRGGBB: 0xFF8000 gives red 255 / 255 = 1, green 128 / 255 = 0.5 and blue 0, opaque.
ImVec4 ToColour(std::uint32_t a_Rgb) {
    return {static_cast<float>((a_Rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((a_Rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(a_Rgb & 0xFF) / 255.0f, 1.0f};
}

}  // namespace

void BeginCentred(const char* a_Name) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // Set each frame with the pivot in the window's middle, so the panel stays centred as its size
    // follows its content.
    ImGui::SetNextWindowPos({viewport->WorkPos.x + viewport->WorkSize.x * 0.5f,
                             viewport->WorkPos.y + viewport->WorkSize.y * 0.5f},
                            ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::Begin(a_Name, nullptr, kPanelFlags);
}

// Word by word, since a wrapped ImGui text keeps one colour.
void DrawRichText(std::string_view a_Text, float a_WrapWidth) {
    // Kept across runs, so that a change of colour in mid-line does not break the line.
    float lineWidth = 0.0f;
    bool isLineStart = true;
    for (const RichText::ColouredRun& run : RichText::SplitColourRuns(a_Text)) {
        if (run.m_Colour) {
            ImGui::PushStyleColor(ImGuiCol_Text, ToColour(*run.m_Colour));
        }
        const std::string_view text = run.m_Text;
        std::size_t at = 0;
        while (at < text.size()) {
            if (text[at] == '\n') {
                // A drawn word already ended its line, so the first break after it adds nothing;
                // of two breaks in a row, the second draws the empty line.
                if (isLineStart) {
                    ImGui::NewLine();
                }
                isLineStart = true;
                lineWidth = 0.0f;
                ++at;
                continue;
            }
            // A word with the spaces after it.
            std::size_t end = text.find_first_of(" \n", at);
            // In "to be" the space is found at 2 and the next word at 3, so the piece is "to "
            // with its space; at the text's end both searches fall back to the size.
            end = end == std::string_view::npos ? text.size() : text.find_first_not_of(' ', end);
            end = end == std::string_view::npos ? text.size() : end;
            const std::string word(text.substr(at, end - at));
            const float width = ImGui::CalcTextSize(word.c_str()).x;
            // Without SameLine ImGui starts a new line: at 80 of 100 pixels, a word 30 wide wraps.
            // A word wider than the limit stays whole on a line of its own.
            if (!isLineStart && lineWidth + width > a_WrapWidth) {
                lineWidth = 0.0f;
            } else if (!isLineStart) {
                ImGui::SameLine(0.0f, 0.0f);
            }
            ImGui::TextUnformatted(word.c_str());
            lineWidth += width;
            isLineStart = false;
            at = end;
        }
        if (run.m_Colour) {
            ImGui::PopStyleColor();
        }
    }
}

void DrawHint(std::string_view a_Text, float a_WrapWidth) {
    const std::string plain = RichText::ToPlainText(a_Text);
    if (plain.empty()) {
        return;
    }
    ImGui::PushStyleColor(ImGuiCol_Text, kHintColour);
    // The wrap position counts from the window's left edge, so the cursor's offset is added.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + a_WrapWidth);
    ImGui::TextUnformatted(plain.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

void DrawFlags(const std::vector<bool>& a_Flags) {
    constexpr float kSize = 10.0f;
    constexpr float kGap = 4.0f;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    // Centred on the row of buttons they stand beside.
    const float top = origin.y + (ImGui::GetFrameHeight() - kSize) * 0.5f;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    for (std::size_t i = 0; i < a_Flags.size(); ++i) {
        const ImVec2 min{origin.x + static_cast<float>(i) * (kSize + kGap), top};
        const ImVec2 max{min.x + kSize, min.y + kSize};
        if (a_Flags[i]) {
            draw->AddRectFilled(min, max, IM_COL32(235, 200, 90, 255), 2.0f);
        } else {
            draw->AddRect(min, max, IM_COL32(150, 150, 140, 255), 2.0f);
        }
    }
    // Draw list shapes take no room in the layout; without this the next item would cover them.
    // Three flags reserve 3 * 14 = 42 pixels.
    ImGui::Dummy({static_cast<float>(a_Flags.size()) * (kSize + kGap), ImGui::GetFrameHeight()});
}

void DrawCrest(const Guild::Crest& a_Crest, float a_Height, bool a_IsDimmed) {
    const float width = a_Height * 0.8f;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float shade = a_IsDimmed ? 0.45f : 1.0f;
    const ImU32 fill = ImGui::ColorConvertFloat4ToU32(
        {a_Crest.m_Colour.r * shade, a_Crest.m_Colour.g * shade, a_Crest.m_Colour.b * shade, 1.0f});
    const ImU32 rim = IM_COL32(235, 225, 200, a_IsDimmed ? 110 : 230);
    // A square top over a point: the shield's outline, drawn as one convex shape.
    const float shoulder = origin.y + a_Height * 0.55f;
    // Listed clockwise, as ImGui's filled shapes expect. At height 100 the shield is 80 wide, with
    // its shoulders 55 down and its point at 40, 100.
    const ImVec2 outline[] = {{origin.x, origin.y},
                              {origin.x + width, origin.y},
                              {origin.x + width, shoulder},
                              {origin.x + width * 0.5f, origin.y + a_Height},
                              {origin.x, shoulder}};
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddConvexPolyFilled(outline, 5, fill);
    draw->AddPolyline(outline, 5, rim, ImDrawFlags_Closed, 1.5f);
    if (!a_Crest.m_Emblem.empty()) {
        const float fontSize = a_Height * 0.5f;
        // The measure stops at the crest's width, so the centring offset never turns negative.
        const ImVec2 size =
            ImGui::GetFont()->CalcTextSizeA(fontSize, width, 0.0f, a_Crest.m_Emblem.c_str());
        draw->AddText(ImGui::GetFont(), fontSize,
                      {origin.x + (width - size.x) * 0.5f, origin.y + a_Height * 0.12f}, rim,
                      a_Crest.m_Emblem.c_str());
    }
    ImGui::Dummy({width, a_Height});
}

#include "app/UiWidgets.h"

#include <string>

#include "presentation/RichText.h"
#include "presentation/RichTextRuns.h"

namespace {

const ImVec4 kHintColour{0.72f, 0.72f, 0.66f, 1.0f};

ImVec4 ToColour(std::uint32_t a_Rgb) {
    return {static_cast<float>((a_Rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((a_Rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(a_Rgb & 0xFF) / 255.0f, 1.0f};
}

}  // namespace

void BeginCentred(const char* a_Name) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos({viewport->WorkPos.x + viewport->WorkSize.x * 0.5f,
                             viewport->WorkPos.y + viewport->WorkSize.y * 0.5f},
                            ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::Begin(a_Name, nullptr, kPanelFlags);
}

// Word by word, since a wrapped ImGui text keeps one colour.
void DrawRichText(std::string_view a_Text, float a_WrapWidth) {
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
            end = end == std::string_view::npos ? text.size() : text.find_first_not_of(' ', end);
            end = end == std::string_view::npos ? text.size() : end;
            const std::string word(text.substr(at, end - at));
            const float width = ImGui::CalcTextSize(word.c_str()).x;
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
    ImGui::Dummy({static_cast<float>(a_Flags.size()) * (kSize + kGap), ImGui::GetFrameHeight()});
}

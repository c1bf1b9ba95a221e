#include <imgui.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/UiScreens.h"
#include "app/ViewCamera.h"
#include "presentation/EffectTimings.h"
#include "presentation/EffectsManager.h"
#include "presentation/RichText.h"

// The effects of EffectsManager as the window shows them; the model says where and how long.

namespace {

// Interface space: the first message at y = 2.5 sits this far below the top of the screen.
constexpr float kPixelsPerUnit = 40.0f;
constexpr float kMessageTopPixels = 60.0f;
constexpr float kInterfaceTopY = 2.5f;
constexpr float kParticleRise = 0.6f;
constexpr float kParticleSpread = 0.5f;

ImU32 ToImColour(platform::Colour a_Colour, float a_Opacity) {
    return ImGui::ColorConvertFloat4ToU32(
        {a_Colour.r, a_Colour.g, a_Colour.b, a_Colour.a * a_Opacity});
}

float Age(double a_StartSeconds) {
    return static_cast<float>(EffectsManager::Now() - a_StartSeconds);
}

void DrawParticle(ImDrawList* a_Draw, const ViewCamera& a_Camera, platform::Vec3 a_World,
                  platform::Colour a_Colour, float a_Age, float a_Size) {
    const float left = 1.0f - std::clamp(a_Age / EffectsManager::kParticleSeconds, 0.0f, 1.0f);
    const std::optional<platform::Vec3> at = a_Camera.WorldToScreen(a_World);
    if (!at || left <= 0.0f) {
        return;
    }
    const float half = a_Size * (0.5f + 0.5f * left);
    a_Draw->AddRectFilled({at->x - half, at->y - half}, {at->x + half, at->y + half},
                          ToImColour(a_Colour, left));
}

void DrawBursts(ImDrawList* a_Draw, const ViewCamera& a_Camera, const EffectsManager& a_Effects) {
    for (const EffectsManager::ParticleBurst& burst : a_Effects.m_Bursts) {
        const float age = Age(burst.m_StartSeconds);
        const bool isRing = burst.m_Kind == BurstKind::Shockwave;
        if (isRing) {
            if (const std::optional<platform::Vec3> at = a_Camera.WorldToScreen(burst.m_Position)) {
                const float grown = std::clamp(age / EffectsManager::kParticleSeconds, 0.0f, 1.0f);
                a_Draw->AddCircle({at->x, at->y}, 6.0f + 40.0f * grown,
                                  ToImColour(burst.m_Colour, 1.0f - grown), 24, 3.0f);
            }
            continue;
        }
        const float size = burst.m_Kind == BurstKind::Hit ? 10.0f : 6.0f;
        for (const platform::Vec3& velocity : burst.m_Velocities) {
            const platform::Vec3 offset{velocity.x * kParticleSpread * age,
                                        velocity.y * kParticleRise * age,
                                        velocity.z * kParticleSpread * age};
            DrawParticle(a_Draw, a_Camera, burst.m_Position + offset, burst.m_Colour, age, size);
        }
    }
}

void DrawSweeps(ImDrawList* a_Draw, const ViewCamera& a_Camera, const EffectsManager& a_Effects) {
    for (const EffectsManager::PathSweep& sweep : a_Effects.m_PathSweeps) {
        const float age = Age(sweep.m_StartSeconds);
        for (std::size_t i = 0; i < sweep.m_Points.size(); ++i) {
            const float emitted = EffectsManager::kSweepStepSeconds * static_cast<float>(i);
            if (age >= emitted) {
                DrawParticle(a_Draw, a_Camera, sweep.m_Points[i], sweep.m_Colour, age - emitted,
                             6.0f);
            }
        }
    }
}

void DrawPopups(ImDrawList* a_Draw, const ViewCamera& a_Camera, const EffectsManager& a_Effects) {
    for (const EffectsManager::ResourcePopup& popup : a_Effects.m_ResourcePopups) {
        const EffectTimings::ResourcePopupLook look = EffectTimings::GetResourcePopupLook(
            Age(popup.m_StartSeconds), popup.m_ExtraSeconds, popup.m_Drift);
        const std::optional<platform::Vec3> at = a_Camera.WorldToScreen(
            popup.m_WorldPosition + platform::Vec3{look.m_DriftX, look.m_RiseY + 0.4f, 0.0f});
        if (!at || look.m_Scale <= 0.0f) {
            continue;
        }
        const std::string text = RichText::ToPlainText(popup.m_Text);
        const float fontSize = ImGui::GetFontSize() * (0.6f + 0.6f * look.m_Scale);
        const ImVec2 size = ImGui::GetFont()->CalcTextSizeA(fontSize, 1e9f, 0.0f, text.c_str());
        a_Draw->AddText(nullptr, fontSize, {at->x - size.x * 0.5f, at->y - size.y * 0.5f},
                        IM_COL32(255, 215, 80, 255), text.c_str());
    }
}

void DrawVignette(ImDrawList* a_Draw, const EffectsManager& a_Effects) {
    if (!a_Effects.IsVignetteShown()) {
        return;
    }
    const float opacity = EffectTimings::GetVignetteOpacity(Age(a_Effects.m_VignetteStartSeconds));
    if (opacity <= 0.0f) {
        return;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const ImVec2 min = viewport->Pos;
    const ImVec2 max{min.x + viewport->Size.x, min.y + viewport->Size.y};
    const float bar = std::min(viewport->Size.x, viewport->Size.y) * 0.06f;
    const ImU32 solid = ToImColour(a_Effects.m_VignetteColour, opacity);
    const ImU32 clear = ToImColour(a_Effects.m_VignetteColour, 0.0f);
    // The four bars, each fading towards the middle of the screen.
    a_Draw->AddRectFilledMultiColor(min, {max.x, min.y + bar}, solid, solid, clear, clear);
    a_Draw->AddRectFilledMultiColor({min.x, max.y - bar}, max, clear, clear, solid, solid);
    a_Draw->AddRectFilledMultiColor(min, {min.x + bar, max.y}, solid, clear, clear, solid);
    a_Draw->AddRectFilledMultiColor({max.x - bar, min.y}, max, clear, solid, solid, clear);
}

}  // namespace

void UiScreens::DrawEffects(const ViewCamera& a_Camera) {
    if (!EffectsManager::HasInstance()) {
        return;
    }
    const EffectsManager& effects = EffectsManager::Instance();
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    DrawSweeps(draw, a_Camera, effects);
    DrawBursts(draw, a_Camera, effects);
    DrawPopups(draw, a_Camera, effects);
    DrawVignette(ImGui::GetForegroundDrawList(), effects);
}

void UiScreens::DrawMessages() {
    if (!EffectsManager::HasInstance()) {
        return;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const float centreX = viewport->WorkPos.x + viewport->WorkSize.x * 0.5f;
    for (const EffectsManager::FloatingMessage& message :
         EffectsManager::Instance().m_FloatingMessages) {
        const EffectTimings::FloatingMessageLook look =
            EffectTimings::GetFloatingMessageLook(Age(message.m_StartSeconds), message.m_Duration);
        const std::string text = RichText::ToPlainText(message.m_Text);
        const ImVec2 size = ImGui::CalcTextSize(text.c_str());
        const float x = centreX + (message.m_Position.x + look.m_ShakeX) * kPixelsPerUnit;
        const float y = viewport->WorkPos.y + kMessageTopPixels +
                        (kInterfaceTopY - message.m_Position.y - look.m_RiseY) * kPixelsPerUnit;
        const float bannerHalf = (size.x * 0.5f + 16.0f) * look.m_BannerWidth;
        draw->AddRectFilled({centreX - bannerHalf, y - 4.0f},
                            {centreX + bannerHalf, y + size.y + 4.0f},
                            IM_COL32(30, 20, 20, static_cast<int>(200 * look.m_Opacity)), 4.0f);
        draw->AddText({x - size.x * 0.5f, y},
                      ImGui::ColorConvertFloat4ToU32({1.0f, 0.95f, 0.75f, look.m_Opacity}),
                      text.c_str());
    }
}

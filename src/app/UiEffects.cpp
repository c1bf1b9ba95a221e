/*
 * Paints the running effects through ImGui draw lists: path sweeps, particle bursts, resource
 * popups, the vignette and floating messages. EffectsManager is only read, and each look is worked
 * out afresh from the effect's age, so no animation state is kept here between frames. Effects in
 * the world are projected by ViewCamera and drawn behind the windows. The vignette and the
 * messages are placed by the viewport and drawn in front.
 */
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
// Rise scales a particle's vertical velocity and spread its two horizontal ones; a burst style can
// replace both.
constexpr float kParticleRise = 0.6f;
constexpr float kParticleSpread = 0.5f;

// Opacity multiplies the colour's own alpha, so a colour that is already translucent stays so as
// it fades.
ImU32 ToImColour(platform::Colour a_Colour, float a_Opacity) {
    return ImGui::ColorConvertFloat4ToU32(
        {a_Colour.r, a_Colour.g, a_Colour.b, a_Colour.a * a_Opacity});
}

// Subtracts in double and narrows afterwards, so a large clock value does not cost the short age
// its precision.
float Age(double a_StartSeconds) {
    return static_cast<float>(EffectsManager::Now() - a_StartSeconds);
}

enum class Shape { Square, Ring, Cross, Streak, Dot };

// How a kind's particles look: their shape, size in pixels and how far they fly.
struct BurstStyle {
    Shape m_Shape = Shape::Square;
    // Half the width of a new square or the radius of a new dot, in pixels; for a ring, how far
    // its radius grows.
    float m_Size = 6.0f;
    float m_Spread = kParticleSpread;
    float m_Rise = kParticleRise;
};

// Values left out of a case keep the defaults of BurstStyle, so a kind without a case bursts into
// plain squares of size 6.
BurstStyle GetBurstStyle(BurstKind a_Kind) {
    switch (a_Kind) {
        case BurstKind::Shockwave:
            return {Shape::Ring, 40.0f};
        case BurstKind::WaveSpawn:
            // The spread and rise here serve the sparks, as a wave's spawn is the one ring kind
            // that also throws particles.
            return {Shape::Ring, 28.0f, 0.8f, 1.2f};
        case BurstKind::Tap:
            return {Shape::Ring, 14.0f};
        case BurstKind::Hit:
            return {Shape::Square, 10.0f};
        case BurstKind::Death:
            return {Shape::Square, 9.0f, 0.9f, 0.9f};
        case BurstKind::TileDrag:
            return {Shape::Square, 4.0f, 0.3f, 0.2f};
        case BurstKind::PlacementDust:
            return {Shape::Square, 5.0f, 1.0f, 0.15f};
        case BurstKind::Ice:
            return {Shape::Cross, 8.0f, 0.3f, 0.4f};
        case BurstKind::BallistaImpact:
            return {Shape::Streak, 7.0f, 1.1f, 0.5f};
        case BurstKind::BlinkGhost:
            return {Shape::Dot, 9.0f, 0.05f, 0.1f};
        default:
            return {};
    }
}

void DrawParticle(ImDrawList* a_Draw, const ViewCamera& a_Camera, platform::Vec3 a_World,
                  platform::Colour a_Colour, float a_Age, float a_Size,
                  Shape a_Shape = Shape::Square, platform::Vec3 a_Velocity = {}) {
    // The share of the particle's life that remains, 1 at birth and 0 from kParticleSeconds on. It
    // drives both the fade and the shrinking.
    const float left = 1.0f - std::clamp(a_Age / EffectsManager::kParticleSeconds, 0.0f, 1.0f);
    const std::optional<platform::Vec3> at = a_Camera.WorldToScreen(a_World);
    // Skips points the camera gives no screen position for, and particles whose time is up.
    if (!at || left <= 0.0f) {
        return;
    }
    // Shrinks to half and no further: a size of 10 goes from 10 to 5 while the opacity fades to
    // nothing.
    const float half = a_Size * (0.5f + 0.5f * left);
    const ImU32 colour = ToImColour(a_Colour, left);
    const ImVec2 centre{at->x, at->y};
    switch (a_Shape) {
        case Shape::Cross:
            // A snowflake: a plus and a cross over each other.
            a_Draw->AddLine({centre.x - half, centre.y}, {centre.x + half, centre.y}, colour, 2.0f);
            a_Draw->AddLine({centre.x, centre.y - half}, {centre.x, centre.y + half}, colour, 2.0f);
            a_Draw->AddLine({centre.x - half * 0.7f, centre.y - half * 0.7f},
                            {centre.x + half * 0.7f, centre.y + half * 0.7f}, colour, 1.5f);
            a_Draw->AddLine({centre.x - half * 0.7f, centre.y + half * 0.7f},
                            {centre.x + half * 0.7f, centre.y - half * 0.7f}, colour, 1.5f);
            break;
        case Shape::Streak:
            // A splinter thrown outwards, along its flight on screen.
            a_Draw->AddLine(
                centre,
                {centre.x + a_Velocity.x * half * 2.0f, centre.y - a_Velocity.y * half * 2.0f},
                colour, 2.5f);
            break;
        case Shape::Dot:
            a_Draw->AddCircleFilled(centre, half, colour, 16);
            break;
        case Shape::Square:
        // Reached for the sparks of a ring kind, which are drawn as squares; DrawBursts draws the
        // ring itself.
        case Shape::Ring:
            a_Draw->AddRectFilled({centre.x - half, centre.y - half},
                                  {centre.x + half, centre.y + half}, colour);
            break;
    }
}

void DrawBursts(ImDrawList* a_Draw, const ViewCamera& a_Camera, const EffectsManager& a_Effects) {
    for (const EffectsManager::ParticleBurst& burst : a_Effects.m_Bursts) {
        const float age = Age(burst.m_StartSeconds);
        const BurstStyle style = GetBurstStyle(burst.m_Kind);
        if (style.m_Shape == Shape::Ring) {
            if (const std::optional<platform::Vec3> at = a_Camera.WorldToScreen(burst.m_Position)) {
                // A shockwave's radius goes from 4 to 44 pixels; halfway it is 24, at half
                // opacity. The size is in pixels, so the camera's distance does not change it.
                const float grown = std::clamp(age / EffectsManager::kParticleSeconds, 0.0f, 1.0f);
                a_Draw->AddCircle({at->x, at->y}, 4.0f + style.m_Size * grown,
                                  ToImColour(burst.m_Colour, 1.0f - grown), 24, 3.0f);
            }
            // A wave's spawn also sends sparks up out of its ring.
            if (burst.m_Kind != BurstKind::WaveSpawn) {
                continue;
            }
        }
        for (const platform::Vec3& velocity : burst.m_Velocities) {
            // Straight flight with no gravity: half a second into a Hit, a velocity of (1, 1, 0)
            // has moved the particle by (0.25, 0.3, 0).
            const platform::Vec3 offset{velocity.x * style.m_Spread * age,
                                        velocity.y * style.m_Rise * age,
                                        velocity.z * style.m_Spread * age};
            // For a ring kind m_Size is the growth of the ring, 28 for a wave's spawn, so the
            // sparks take a fixed 5 instead.
            DrawParticle(a_Draw, a_Camera, burst.m_Position + offset, burst.m_Colour, age,
                         style.m_Shape == Shape::Ring ? 5.0f : style.m_Size, style.m_Shape,
                         velocity);
        }
    }
}

void DrawSweeps(ImDrawList* a_Draw, const ViewCamera& a_Camera, const EffectsManager& a_Effects) {
    for (const EffectsManager::PathSweep& sweep : a_Effects.m_PathSweeps) {
        const float age = Age(sweep.m_StartSeconds);
        for (std::size_t i = 0; i < sweep.m_Points.size(); ++i) {
            // Each point lights up one step after the one before and then lives a full particle
            // life. If the step were 0.1 seconds, point 3 would start at 0.3 and be 0.2 old at
            // 0.5.
            const float emitted = EffectsManager::kSweepStepSeconds * static_cast<float>(i);
            // Without this test a point whose turn has not come would have a negative age, which
            // DrawParticle clamps to new, and the whole path would light up at once.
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
        // Drift and rise are added in world units before projecting, so the popup keeps its place
        // over the island when the camera moves.
        const std::optional<platform::Vec3> at = a_Camera.WorldToScreen(
            popup.m_WorldPosition + platform::Vec3{look.m_DriftX, look.m_RiseY + 0.4f, 0.0f});
        if (!at || look.m_Scale <= 0.0f) {
            continue;
        }
        // AddText draws characters as they are, so the markup has to go first.
        const std::string text = RichText::ToPlainText(popup.m_Text);
        // A full scale of 1 gives 1.2 times the normal font size. The text is then measured at
        // that size, as centring by the normal size would put it off centre.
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
    // Six percent of the shorter side, the same for all four bars: 43.2 pixels on a 1280 by 720
    // screen.
    const float bar = std::min(viewport->Size.x, viewport->Size.y) * 0.06f;
    const ImU32 solid = ToImColour(a_Effects.m_VignetteColour, opacity);
    // The same colour at zero alpha, so the blend changes the opacity and not the tint.
    const ImU32 clear = ToImColour(a_Effects.m_VignetteColour, 0.0f);
    // The four bars, each fading towards the middle of the screen.
    a_Draw->AddRectFilledMultiColor(min, {max.x, min.y + bar}, solid, solid, clear, clear);
    // Corner colours go clockwise from the upper left, so the bottom bar has its last two solid,
    // and the side bars below follow the same order.
    a_Draw->AddRectFilledMultiColor({min.x, max.y - bar}, max, clear, clear, solid, solid);
    a_Draw->AddRectFilledMultiColor(min, {min.x + bar, max.y}, solid, clear, clear, solid);
    a_Draw->AddRectFilledMultiColor({max.x - bar, min.y}, max, clear, solid, solid, clear);
}

}  // namespace

void UiScreens::DrawEffects(const ViewCamera& a_Camera) {
    // Instance is asked for only once one is known to exist; without one there is nothing to draw.
    if (!EffectsManager::HasInstance()) {
        return;
    }
    const EffectsManager& effects = EffectsManager::Instance();
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    // Within one list later shapes cover earlier ones, so popups stay readable over sweeps and
    // bursts.
    DrawSweeps(draw, a_Camera, effects);
    DrawBursts(draw, a_Camera, effects);
    DrawPopups(draw, a_Camera, effects);
    DrawVignette(ImGui::GetForegroundDrawList(), effects);
}

// Needs no camera: message positions are in interface units, measured from the middle of the work
// area.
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
        // Up is positive in interface units, so it is subtracted: a message at y = 1.5 with no
        // rise stands 60 + 40 = 100 pixels below the top of the work area.
        const float y = viewport->WorkPos.y + kMessageTopPixels +
                        (kInterfaceTopY - message.m_Position.y - look.m_RiseY) * kPixelsPerUnit;
        // The banner is centred on the screen, not on the text, so it holds still while the text
        // shakes. Text 100 pixels wide gets a half width of 66 once the banner is fully open.
        const float bannerHalf = (size.x * 0.5f + 16.0f) * look.m_BannerWidth;
        // At full opacity the banner's alpha is 200 of 255, so the scene still shows through a
        // little.
        draw->AddRectFilled({centreX - bannerHalf, y - 4.0f},
                            {centreX + bannerHalf, y + size.y + 4.0f},
                            IM_COL32(30, 20, 20, static_cast<int>(200 * look.m_Opacity)), 4.0f);
        draw->AddText({x - size.x * 0.5f, y},
                      ImGui::ColorConvertFloat4ToU32({1.0f, 0.95f, 0.75f, look.m_Opacity}),
                      text.c_str());
    }
}

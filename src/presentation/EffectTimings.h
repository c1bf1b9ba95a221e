#pragma once

#include "core/flow/LayerGuard.h"

// How the short feedback pieces move over their lives, as pure functions of their age in seconds,
// so the window draws and the tests check the same curves.
namespace EffectTimings {

// A floating message: its banner's width (0..1), the text's sideways shake, its rise and opacity.
struct FloatingMessageLook {
    float m_BannerWidth = 0.0f;
    float m_ShakeX = 0.0f;
    float m_RiseY = 0.0f;
    float m_Opacity = 0.0f;
};
FloatingMessageLook GetFloatingMessageLook(float a_Age, float a_Duration);

// A resource pop-up: its scale, rise and sideways drift. a_Extra is its drawn extra time (0 to
// 0.15 s), a_Drift its drawn sideways distance.
struct ResourcePopupLook {
    float m_Scale = 0.0f;
    float m_RiseY = 0.0f;
    float m_DriftX = 0.0f;
};
inline constexpr float kPopupBaseSeconds = 0.8f;
ResourcePopupLook GetResourcePopupLook(float a_Age, float a_Extra, float a_Drift);

// The life-loss frame: in over 0.075 s to half opacity, held 0.15 s, out over 0.4 s.
inline constexpr float kVignetteFadeIn = 0.075f;
inline constexpr float kVignetteHold = 0.15f;
inline constexpr float kVignetteFadeOut = 0.4f;
inline constexpr float kVignetteSeconds = kVignetteFadeIn + kVignetteHold + kVignetteFadeOut;
float GetVignetteOpacity(float a_Age);

}  // namespace EffectTimings

/*
 * Computes the size, offset and opacity of feedback pieces from their age alone, with no state
 * between calls. The curves build on Fraction, a clamped progress through one stretch of time.
 * Before its start and from its end on, a piece gets an all-zero look.
 */
#include "presentation/EffectTimings.h"

#include <algorithm>
#include <cmath>

namespace EffectTimings {
namespace {

float Fraction(float a_Age, float a_Start, float a_Length) {
    // A stretch without length becomes a step at its start, which also avoids dividing by zero.
    if (a_Length <= 0.0f) {
        return a_Age >= a_Start ? 1.0f : 0.0f;
    }
    return std::clamp((a_Age - a_Start) / a_Length, 0.0f, 1.0f);
}

}  // namespace

FloatingMessageLook GetFloatingMessageLook(float a_Age, float a_Duration) {
    constexpr float kGrowSeconds = 0.3f;
    constexpr float kShrinkSeconds = 0.2f;
    constexpr float kShakeSeconds = 0.15f;
    constexpr float kShakeDistance = 0.075f;
    constexpr float kRiseSeconds = 1.8f;
    constexpr float kRiseDistance = 0.2f;
    FloatingMessageLook look;
    if (a_Age < 0.0f || a_Age >= a_Duration) {
        return look;
    }
    const float grown = Fraction(a_Age, 0.0f, kGrowSeconds);
    const float shrunk = Fraction(a_Age, a_Duration - kShrinkSeconds, kShrinkSeconds);
    // The smaller of the two curves rules: with a duration of 1.5 the banner is half wide at age
    // 0.15 and again at 1.4. A message shorter than 0.5 s never reaches full width.
    look.m_BannerWidth = std::min(grown, 1.0f - shrunk);
    if (a_Age < kShakeSeconds) {
        // Three swings that die out.
        const float swing = std::sin(a_Age / kShakeSeconds * 6.2831853f * 3.0f);
        look.m_ShakeX = kShakeDistance * swing * (1.0f - a_Age / kShakeSeconds);
    }
    look.m_RiseY = kRiseDistance * Fraction(a_Age, 0.0f, kRiseSeconds);
    look.m_Opacity = 1.0f - shrunk;
    return look;
}

ResourcePopupLook GetResourcePopupLook(float a_Age, float a_Extra, float a_Drift) {
    constexpr float kScaleInSeconds = 0.3f;
    constexpr float kScaleOutSeconds = 0.15f;
    constexpr float kScaleOutAfter = 0.65f;
    constexpr float kRiseDistance = 0.6f;
    ResourcePopupLook look;
    const float lifetime = kPopupBaseSeconds + a_Extra;
    if (a_Age < 0.0f || a_Age >= lifetime) {
        return look;
    }
    const float scaledIn = Fraction(a_Age, 0.0f, kScaleInSeconds);
    // The extra time delays the shrinking: with 0.1 extra it runs from 0.75 to 0.9, just when the
    // lifetime ends.
    const float scaledOut = Fraction(a_Age, kScaleOutAfter + a_Extra, kScaleOutSeconds);
    look.m_Scale = std::min(scaledIn, 1.0f - scaledOut);
    const float moved = Fraction(a_Age, 0.0f, lifetime);
    look.m_RiseY = kRiseDistance * moved;
    look.m_DriftX = a_Drift * moved;
    return look;
}

float GetVignetteOpacity(float a_Age) {
    constexpr float kPeak = 0.5f;
    if (a_Age < 0.0f || a_Age >= kVignetteSeconds) {
        return 0.0f;
    }
    if (a_Age < kVignetteFadeIn) {
        return kPeak * a_Age / kVignetteFadeIn;
    }
    // Fraction stays 0 during the hold, so opacity stays at 0.5 until age 0.225; at 0.425 half the
    // fade is done and 0.25 is left.
    return kPeak * (1.0f - Fraction(a_Age, kVignetteFadeIn + kVignetteHold, kVignetteFadeOut));
}

}  // namespace EffectTimings

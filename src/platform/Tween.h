#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Clock.h"
#include "platform/Handle.h"
#include "platform/Transform.h"

namespace platform {

// Easing curves: 0 at the start, 1 at the end. The back curves overshoot (pull back first, or go
// past the end and settle). Only products and sums, so every machine gets the same values.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutQuart,
    InBack,
    OutBack,
    OutBounce,
};

// The curve's value at a_T, which is clamped to [0, 1].
float Evaluate(Ease a_Ease, float a_T);

using TweenId = std::uint32_t;
inline constexpr TweenId kNoTween = 0;

enum class TweenProperty : std::uint8_t { Position, Scale, Colour };

// A tween being written: one property of one object, from its value at the start to a target.
//
//   Tween::ScaleTo(body, {1.0f, 1.0f, 1.0f}, 0.3f).SetEase(Ease::OutBack).Start();
//
// To animate from a given value, set it on the object before starting.
class Tween {
public:
    static Tween MoveTo(Object& a_Object, Vec3 a_Target, float a_Duration);
    static Tween ScaleTo(Object& a_Object, Vec3 a_Target, float a_Duration);
    static Tween ColourTo(Object& a_Object, Colour a_Target, float a_Duration);

    Tween& SetEase(Ease a_Ease);
    // Follows the combat clock instead of frame time.
    Tween& UseCombatTime();
    // Runs once the target is reached; never for a cancelled or replaced tween.
    Tween& OnComplete(std::function<void()> a_Function);

    // Hands the tween to Tweens::Get(); see Tweens::Start.
    TweenId Start();

    // A property's value as plain numbers; position and scale use the first three.
    struct Values {
        float m_Values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    };

private:
    friend class Tweens;

    Tween(Object& a_Object, TweenProperty a_Property, Values a_Target, float a_Duration);

    Handle<Object> m_Object;
    TweenProperty m_Property = TweenProperty::Position;
    Values m_Target;
    float m_Duration = 0.0f;
    Ease m_Ease = Ease::Linear;
    TimeBase m_TimeBase = TimeBase::Frame;
    std::function<void()> m_OnComplete;
};

// Runs every started tween, in start order, when the clock advances their time base.
class Tweens {
public:
    static Tweens& Get();

    // The tween takes the property's current value as its start, and replaces a running tween of
    // the same property on the same object. An object not in the scene is refused (logged) and gets
    // kNoTween.
    TweenId Start(Tween a_Tween);

    // A cancelled tween leaves the value where it was and calls nothing. Destroying the object
    // cancels its tweens.
    void Cancel(TweenId a_Id);
    void CancelAll(const Object& a_Object);

    bool IsRunning(TweenId a_Id) const;
    std::size_t GetRunningCount() const;

    // One pass over the tweens on this clock; called by the clock. Tweens started during the pass
    // (by a completion) wait for the next one.
    void Advance(TimeBase a_TimeBase);

    // Drops every tween without completing it; safe from inside a completion.
    void Clear();

private:
    struct Running {
        TweenId m_Id = kNoTween;
        Tween m_Tween;
        Tween::Values m_From;
        std::int64_t m_StartMicroseconds = 0;
        bool m_IsFinished = false;
    };

    std::vector<Running> m_Running;
    TweenId m_NextId = 1;
    std::uint64_t m_ClearCount = 0;
    bool m_IsAdvancing = false;
};

}  // namespace platform

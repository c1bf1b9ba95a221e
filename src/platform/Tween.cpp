/*
 * A Tween describes a change of one property of one object, and Start hands it to the runner,
 * which reads the property's present value as the starting point. Each pass of the tween's clock
 * works out the elapsed share of the duration, bends it with the easing curve and writes the blend
 * of start and target. Finished, cancelled and replaced tweens are only marked during a pass and
 * erased at its end. Positions, scales and colours share one form of four floats, so the blending
 * needs no cases.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/Object.h"

namespace platform {

namespace {

// The usual back-curve constant: an overshoot of about 10 %.
constexpr float kBack = 1.70158f;
// One more than kBack, so that the cubic and the square term differ by exactly 1 at the curve's
// end: 2.70158 - 1.70158 = 1.
constexpr float kBackCubic = kBack + 1.0f;

// Four parabolas, each reaching 1 where it meets the next. The first rises from 0 to 1 at 1 /
// 2.75; the others dip to 0.75, 0.9375 and 0.984375 and climb back, the last one reaching 1 at t =
// 1.
float OutBounce(float a_T) {
    constexpr float kStrength = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (a_T < 1.0f / kSpan) {
        return kStrength * a_T * a_T;
    }
    if (a_T < 2.0f / kSpan) {
        const float t = a_T - 1.5f / kSpan;
        return kStrength * t * t + 0.75f;
    }
    if (a_T < 2.5f / kSpan) {
        const float t = a_T - 2.25f / kSpan;
        return kStrength * t * t + 0.9375f;
    }
    const float t = a_T - 2.625f / kSpan;
    return kStrength * t * t + 0.984375f;
}

// Position and scale fill three values and leave the fourth at 0, which WriteProperty ignores for
// them.
Tween::Values ReadProperty(const Object& a_Object, TweenProperty a_Property) {
    switch (a_Property) {
        case TweenProperty::Position: {
            const Vec3 v = a_Object.GetPosition();
            return {{v.x, v.y, v.z, 0.0f}};
        }
        case TweenProperty::Scale: {
            const Vec3 v = a_Object.GetScale();
            return {{v.x, v.y, v.z, 0.0f}};
        }
        case TweenProperty::Colour: {
            const Colour c = a_Object.GetColour();
            return {{c.r, c.g, c.b, c.a}};
        }
    }
    return {};
}

void WriteProperty(Object& a_Object, TweenProperty a_Property, const Tween::Values& a_Values) {
    const float* v = a_Values.m_Values;
    switch (a_Property) {
        case TweenProperty::Position:
            a_Object.SetPosition({v[0], v[1], v[2]});
            break;
        case TweenProperty::Scale:
            a_Object.SetScale({v[0], v[1], v[2]});
            break;
        case TweenProperty::Colour:
            a_Object.SetColour({v[0], v[1], v[2], v[3]});
            break;
    }
}

}  // namespace

float Evaluate(Ease a_Ease, float a_T) {
    // Input outside 0 to 1 is held at the ends; the result may still leave that range with the
    // back curves.
    const float t = std::clamp(a_T, 0.0f, 1.0f);
    switch (a_Ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) {
                return 2.0f * t * t;
            }
            // The second half mirrors the first, and both give 0.5 in the middle. At t = 0.75, u
            // is 0.5 and the result 0.875.
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * 0.5f;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) {
                return 8.0f * t * t * t * t;
            }
            // Same mirroring with the fourth power: t = 0.75 gives u = 0.5 and 1 - 0.0625 / 2 =
            // 0.96875.
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u * u * 0.5f;
        }
        case Ease::InBack:
            // Falls below 0 before it rises: at t = 0.5 it is about -0.088, so the value first
            // moves away from its target.
            return kBackCubic * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            // InBack turned around: at t = 0.5 it is about 1.088, past the target, and it settles
            // back to 1.
            return 1.0f + kBackCubic * u * u * u + kBack * u * u;
        }
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

Tween::Tween(Object& a_Object, TweenProperty a_Property, Values a_Target, float a_Duration)
    : m_Object(&a_Object), m_Property(a_Property), m_Target(a_Target), m_Duration(a_Duration) {}

Tween Tween::MoveTo(Object& a_Object, Vec3 a_Target, float a_Duration) {
    return Tween(a_Object, TweenProperty::Position, {{a_Target.x, a_Target.y, a_Target.z, 0.0f}},
                 a_Duration);
}

Tween Tween::ScaleTo(Object& a_Object, Vec3 a_Target, float a_Duration) {
    return Tween(a_Object, TweenProperty::Scale, {{a_Target.x, a_Target.y, a_Target.z, 0.0f}},
                 a_Duration);
}

Tween Tween::ColourTo(Object& a_Object, Colour a_Target, float a_Duration) {
    return Tween(a_Object, TweenProperty::Colour,
                 {{a_Target.r, a_Target.g, a_Target.b, a_Target.a}}, a_Duration);
}

Tween& Tween::SetEase(Ease a_Ease) {
    m_Ease = a_Ease;
    return *this;
}

Tween& Tween::UseCombatTime() {
    m_TimeBase = TimeBase::Combat;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> a_Function) {
    m_OnComplete = std::move(a_Function);
    return *this;
}

TweenId Tween::Start() {
    return Tweens::Get().Start(std::move(*this));
}

Tweens& Tweens::Get() {
    static Tweens s_Tweens;
    return s_Tweens;
}

TweenId Tweens::Start(Tween a_Tween) {
    const Object* object = a_Tween.m_Object.Get();
    if (!object) {
        Log::Warning(
            "Tweens: a tween was started for an object that is not in the scene; "
            "it does not run");
        return kNoTween;
    }
    // One tween at a time drives a property of an object. The older one ends where it stands and
    // its completion is not called, even if it runs on the other clock; tweens of the object's
    // other properties go on.
    for (Running& running : m_Running) {
        if (running.m_Tween.m_Object == a_Tween.m_Object &&
            running.m_Tween.m_Property == a_Tween.m_Property) {
            running.m_IsFinished = true;
        }
    }
    const TweenId id = m_NextId++;
    if (m_NextId == kNoTween) {
        m_NextId = 1;
    }
    // Read at the start and not when the tween was built, so a replacing tween goes on from
    // wherever the old one left the property, without a jump.
    const Tween::Values from = ReadProperty(*object, a_Tween.m_Property);
    const std::int64_t start = Clock::Get().GetMicroseconds(a_Tween.m_TimeBase);
    m_Running.push_back(Running{id, std::move(a_Tween), from, start, false});
    return id;
}

// The property keeps the value it has reached, and the completion is not called. The binary search
// relies on entries being added in id order.
void Tweens::Cancel(TweenId a_Id) {
    auto found = std::lower_bound(
        m_Running.begin(), m_Running.end(), a_Id,
        [](const Running& a_Running, TweenId a_Wanted) { return a_Running.m_Id < a_Wanted; });
    if (found != m_Running.end() && found->m_Id == a_Id) {
        found->m_IsFinished = true;
    }
}

void Tweens::CancelAll(const Object& a_Object) {
    for (Running& running : m_Running) {
        if (running.m_Tween.m_Object.GetId() == a_Object.GetId()) {
            running.m_IsFinished = true;
        }
    }
}

bool Tweens::IsRunning(TweenId a_Id) const {
    auto found = std::lower_bound(
        m_Running.begin(), m_Running.end(), a_Id,
        [](const Running& a_Running, TweenId a_Wanted) { return a_Running.m_Id < a_Wanted; });
    // A tween whose object has been destroyed is reported as over even before a pass marks it.
    return found != m_Running.end() && found->m_Id == a_Id && !found->m_IsFinished &&
           found->m_Tween.m_Object.IsAlive();
}

std::size_t Tweens::GetRunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Running.begin(), m_Running.end(), [](const Running& a_Running) {
            return !a_Running.m_IsFinished && a_Running.m_Tween.m_Object.IsAlive();
        }));
}

void Tweens::Advance(TimeBase a_TimeBase) {
    if (m_IsAdvancing) {
        Log::Error("Tweens::Advance called from inside a completion; ignored");
        return;
    }
    m_IsAdvancing = true;
    const std::int64_t now = Clock::Get().GetMicroseconds(a_TimeBase);
    const std::uint64_t clearCount = m_ClearCount;
    // Tweens started by a completion lie beyond this count and wait for the next pass. If a
    // completion clears the list, the changed clear count ends the loop, even when new tweens have
    // been added since.
    const std::size_t count = m_Running.size();
    for (std::size_t i = 0; i < count && m_ClearCount == clearCount; ++i) {
        Running& running = m_Running[i];
        if (running.m_IsFinished || running.m_Tween.m_TimeBase != a_TimeBase) {
            continue;
        }
        const Tween& tween = running.m_Tween;
        Object* object = tween.m_Object.Get();
        // The object was destroyed meanwhile: the tween ends without its completion.
        if (!object) {
            running.m_IsFinished = true;
            continue;
        }
        const std::int64_t duration = SecondsToMicroseconds(tween.m_Duration);
        const std::int64_t elapsed = now - running.m_StartMicroseconds;
        // A duration of 0 ends here at its first pass, so the division below is not reached with
        // it.
        if (elapsed >= duration) {
            // The end is the target itself, not the curve's value near 1.
            WriteProperty(*object, tween.m_Property, tween.m_Target);
            running.m_IsFinished = true;
            // Moved into a local because the completion may grow or clear the list, which would
            // destroy the function while it runs.
            const std::function<void()> onComplete = std::move(running.m_Tween.m_OnComplete);
            // The completion may start tweens, which can move the list: `running` is done with.
            if (onComplete) {
                onComplete();
            }
            continue;
        }
        // Divided as doubles, since a float cannot hold every microsecond count beyond about 16.8
        // seconds.
        const float progress =
            static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(duration));
        const float eased = Evaluate(tween.m_Ease, progress);
        Tween::Values value;
        for (int k = 0; k < 4; ++k) {
            const float from = running.m_From.m_Values[k];
            // From 10 to 20 with OutQuad at half time, the eased share is 0.75 and the value 17.5.
            value.m_Values[k] = from + (tween.m_Target.m_Values[k] - from) * eased;
        }
        WriteProperty(*object, tween.m_Property, value);
    }
    std::erase_if(m_Running, [](const Running& a_Running) { return a_Running.m_IsFinished; });
    m_IsAdvancing = false;
}

// Drops the tweens where they stand, with no completion called. The raised count tells an Advance
// further up the stack that its index no longer fits the list.
void Tweens::Clear() {
    m_Running.clear();
    ++m_ClearCount;
}

}  // namespace platform

#pragma once

#include <string>

#include "modifiers/Encounter.h"
#include "platform/Handle.h"
#include "platform/Object.h"

// The title bar over the running encounter: its name, the darkened scene behind it, and the
// button that hides the encounter to look at the island, usable after a moment so a tap meant for
// the encounter does not hide it.
class EncounterHeader : public platform::Object {
public:
    PLATFORM_OBJECT(EncounterHeader)
    using Object::Object;

    static constexpr float kHideButtonDelay = 1.0f;

    platform::Handle<Encounter> m_Encounter;
    std::string m_Title;
    bool m_DarkenBackground = false;
    bool m_ShowsHideButton = false;
    bool m_IsShown = true;
    float m_SecondsShown = 0.0f;

    void SetEncounter(const Encounter& a_Encounter);
    bool IsHideButtonUsable() const {
        return m_ShowsHideButton && m_SecondsShown >= kHideButtonDelay;
    }

    SceneHooks GetSceneHooks() const override { return {.m_Frame = true}; }
    void OnFrame(float a_FrameTime) override { m_SecondsShown += a_FrameTime; }
};

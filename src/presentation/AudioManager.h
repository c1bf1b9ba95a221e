#pragma once

#include "core/flow/LayerGuard.h"

#include <memory>
#include <string>
#include <vector>

#include "core/ResourceListener.h"
#include "core/SoundKind.h"
#include "platform/AudioBackend.h"
#include "platform/Random.h"
#include "platform/Singleton.h"
#include "platform/VolumeFade.h"

// The game's sounds: one-shot clips, the ambience and the battle drums. It holds no game state,
// and its random picks come from a generator of its own, so whether sound plays, is muted or
// there is no device at all never changes a run.
class AudioManager : public platform::Singleton<AudioManager>, public ResourceListener {
public:
    PLATFORM_OBJECT(AudioManager)

    static constexpr float kAmbienceScale = 0.3f;
    static constexpr float kDrumFadeSeconds = 1.5f;
    static constexpr float kCrossFadeSeconds = 1.4f;
    // Preference keys of the mute switches (0 or 1).

    // The instance, listening to resource sounds and with its drums paused on first use.
    static AudioManager& Get();

    // Where sound goes for every instance; none (headless) plays nothing and picks nothing.
    static void SetBackend(std::shared_ptr<platform::AudioBackend> a_Backend);
    static platform::AudioBackend* GetBackend();
    // The folder of the clips; empty names them bare (the silent backend needs no files).
    static void SetSoundFolder(std::string a_Folder);
    static std::string GetClipPath(std::string_view a_File);

    SceneHooks GetSceneHooks() const override { return {.m_Frame = true}; }
    void OnFrame(float a_FrameTime) override;

    // Starts the drums paused: they wait for a wave.
    void OnCreated();

    // One clip of the kind, picked uniformly; nothing, and no draw, while sounds are muted.
    void PlaySound(SoundKind a_Kind);
    // The same where a backend plays; headless the manager is not even made, so a run without
    // sound has no trace of it in the scene.
    static void PlayIfHeard(SoundKind a_Kind);
    // After a_Delay seconds of frame time, unless muted now or then.
    void PlaySound(SoundKind a_Kind, float a_Delay);
    void PlayClip(const std::string& a_Clip);

    // Reads the ambience level of the preferences and sets the ambience and drums to it.
    void SetAmbienceLevel();
    void SetDrumLoopEnabled(bool a_Enabled);
    void CrossFadeAmbience(const std::string& a_Clip);

    // The switches, stored in the preferences.
    void SetMuteSounds(bool a_Mute);
    void SetMuteAmbience(bool a_Mute);
    // Both switches from the preferences, then the volumes.
    void LoadPreferences();

    float GetAmbienceLevel() const { return m_AmbienceLevel; }
    float GetDrumVolume() const { return m_DrumVolume; }
    bool IsDrumLoopEnabled() const { return m_DrumsEnabled; }
    const std::string& GetAmbienceClip() const { return m_AmbienceClip; }

    void OnResourceSound(ResourceSound a_Sound) override;

    bool m_MuteSounds = false;
    bool m_MuteAmbience = false;
    float m_AmbienceLevel = kAmbienceScale;

private:
    struct DelayedSound {
        SoundKind m_Kind = SoundKind::Button;
        float m_Remaining = 0.0f;
    };

    static float GetLevelFraction(int a_Level);
    float GetDrumTarget() const;
    float GetAmbienceTarget() const;
    void ApplyAmbienceVolume();
    void AdvanceFades(float a_Seconds);
    platform::AudioLoop GetOldAmbienceLoop() const;

    platform::Random m_Random{0x50d5};
    std::vector<DelayedSound> m_DelayedSounds;
    std::string m_AmbienceClip;
    platform::AudioLoop m_AmbienceLoop = platform::AudioLoop::AmbienceA;
    platform::VolumeFade m_CrossFadeIn;
    platform::VolumeFade m_CrossFadeOut;
    platform::VolumeFade m_DrumFade;
    float m_DrumVolume = 0.0f;
    bool m_DrumsEnabled = false;
    bool m_IsCreated = false;
};

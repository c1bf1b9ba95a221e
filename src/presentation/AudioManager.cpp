/*
 * Plays one-shot clips through a shared backend and fades two kinds of loop: the ambience, which
 * alternates between two players, and the drums. Changes of level, mute or track start a fade,
 * redirect a running one or set a volume directly; OnFrame then steps the fades and after that
 * plays the delayed sounds that are due. Backend and folder are static and belong in place before
 * the first Get, because OnCreated loads the drum loop only once. Without a backend the fades and
 * the stored volumes still move on.
 */
#include "presentation/AudioManager.h"

#include <algorithm>
#include <utility>

#include "persistence/InventoryManager.h"
#include "persistence/PreferencesSaveData.h"

namespace {

std::shared_ptr<platform::AudioBackend>& BackendSlot() {
    static std::shared_ptr<platform::AudioBackend> s_Backend;
    return s_Backend;
}

std::string& SoundFolderSlot() {
    static std::string s_Folder;
    return s_Folder;
}

SoundKind GetResourceSoundKind(ResourceSound a_Sound) {
    switch (a_Sound) {
        case ResourceSound::CoinLost:
            return SoundKind::CoinsLost;
        case ResourceSound::CoinGained:
            return SoundKind::CoinsGained;
        case ResourceSound::LifeLost:
            return SoundKind::LifeLost;
        case ResourceSound::LifeGained:
            return SoundKind::LifeGained;
        case ResourceSound::BridgeGained:
            return SoundKind::BridgeGained;
    }
    // A value that none of the cases names ends here and sounds like gained coins.
    return SoundKind::CoinsGained;
}

}  // namespace

// The set-up hangs on this call: Instance alone returns the manager without running OnCreated.
AudioManager& AudioManager::Get() {
    AudioManager& manager = Instance();
    if (!manager.m_IsCreated) {
        manager.OnCreated();
    }
    return manager;
}

void AudioManager::SetBackend(std::shared_ptr<platform::AudioBackend> a_Backend) {
    BackendSlot() = std::move(a_Backend);
}

platform::AudioBackend* AudioManager::GetBackend() {
    return BackendSlot().get();
}

void AudioManager::SetSoundFolder(std::string a_Folder) {
    SoundFolderSlot() = std::move(a_Folder);
}

std::string AudioManager::GetClipPath(std::string_view a_File) {
    const std::string& folder = SoundFolderSlot();
    return folder.empty() ? std::string(a_File) : folder + "/" + std::string(a_File);
}

void AudioManager::OnCreated() {
    // Set before the rest, so that a call to Get from within the steps below would not run the
    // set-up again.
    m_IsCreated = true;
    StartListeningToResources();
    if (platform::AudioBackend* backend = GetBackend()) {
        // The loop is loaded silent and paused at once, because SetDrumLoopEnabled only resumes it
        // and never loads the clip.
        backend->PlayLoop(platform::AudioLoop::Drums, GetClipPath(kDrumLoopClip), 0.0f);
        backend->PauseLoop(platform::AudioLoop::Drums);
    }
}

void AudioManager::OnFrame(float a_FrameTime) {
    // The fades come before the early return, so they also move on frames with no sound waiting.
    AdvanceFades(a_FrameTime);
    if (m_DelayedSounds.empty()) {
        return;
    }
    // Sounds queued by a sound that just played wait for the next frame.
    std::vector<DelayedSound> due;
    // erase gives the next element, so the loop steps forward only when it keeps one, and sounds
    // due together play in the order they were queued. A delay of 0.5 s with frames of 0.2 s
    // leaves 0.3, 0.1 and then -0.1, so it plays on the third frame.
    for (auto it = m_DelayedSounds.begin(); it != m_DelayedSounds.end();) {
        it->m_Remaining -= a_FrameTime;
        if (it->m_Remaining <= 0.0f) {
            due.push_back(*it);
            it = m_DelayedSounds.erase(it);
        } else {
            ++it;
        }
    }
    for (const DelayedSound& sound : due) {
        PlaySound(sound.m_Kind);
    }
}

void AudioManager::PlaySound(SoundKind a_Kind) {
    platform::AudioBackend* backend = GetBackend();
    if (m_MuteSounds || !backend || a_Kind == SoundKind::Count) {
        return;
    }
    const int variant = m_Random.Range(0, kSoundVariants);
    // A kind named Coin with variant 2 plays Coin_2.wav, so each kind needs a file for every
    // variant that can be drawn.
    PlayClip(std::string(GetSoundKindName(a_Kind)) + "_" + std::to_string(variant) + ".wav");
}

void AudioManager::PlayIfHeard(SoundKind a_Kind) {
    if (GetBackend()) {
        Get().PlaySound(a_Kind);
    }
}

void AudioManager::PlaySound(SoundKind a_Kind, float a_Delay) {
    if (m_MuteSounds || !GetBackend()) {
        return;
    }
    // Even a delay of zero waits for the next OnFrame, as nothing is played from here.
    m_DelayedSounds.push_back({a_Kind, a_Delay});
}

void AudioManager::PlayClip(const std::string& a_Clip) {
    platform::AudioBackend* backend = GetBackend();
    if (m_MuteSounds || !backend) {
        return;
    }
    // The volume is read at each play, so a changed setting counts from the next clip on.
    backend->PlayClip(GetClipPath(a_Clip), InventoryManager::Instance().GetEffectsVolume());
}

// The casts prevent an integer division, which would give 0 for every level below the maximum. The
// clamp keeps a stored level outside the range from giving a volume below 0 or above 1.
float AudioManager::GetLevelFraction(int a_Level) {
    return std::clamp(
        static_cast<float>(a_Level) / static_cast<float>(PreferencesSaveData::kMaxVolumeLevel),
        0.0f, 1.0f);
}

float AudioManager::GetAmbienceTarget() const {
    return m_MuteAmbience ? 0.0f : m_AmbienceLevel;
}

// The drums take the level unscaled, while the ambience is multiplied by kAmbienceScale: at half
// level the drums aim for 0.5 and the ambience for 0.15.
float AudioManager::GetDrumTarget() const {
    return m_MuteAmbience ? 0.0f
                          : GetLevelFraction(
                                InventoryManager::Instance().m_PreferencesSaveData.m_AmbianceLevel);
}

// The ambience player that is not current: the outgoing one during a cross-fade, and the free one
// that takes the next track otherwise.
platform::AudioLoop AudioManager::GetOldAmbienceLoop() const {
    return m_AmbienceLoop == platform::AudioLoop::AmbienceA ? platform::AudioLoop::AmbienceB
                                                            : platform::AudioLoop::AmbienceA;
}

void AudioManager::SetAmbienceLevel() {
    m_AmbienceLevel =
        GetLevelFraction(InventoryManager::Instance().m_PreferencesSaveData.m_AmbianceLevel) *
        kAmbienceScale;
    ApplyAmbienceVolume();
}

void AudioManager::ApplyAmbienceVolume() {
    platform::AudioBackend* backend = GetBackend();
    if (m_CrossFadeIn.m_Running) {
        // A running fade gets a new end instead of a direct volume, which the next frame would
        // overwrite. Halfway towards 0.3 the volume is 0.15; with the end moved to 0 it becomes 0
        // on the next step.
        m_CrossFadeIn.m_To = GetAmbienceTarget();
    } else if (backend && !m_AmbienceClip.empty()) {
        backend->SetLoopVolume(m_AmbienceLoop, GetAmbienceTarget());
    }
    // The level is the end of a fade in but the start of a fade out, so the matching side is
    // replaced. Drums that are off and not fading need nothing, since the next enabling reads the
    // level again.
    if (m_DrumFade.m_Running) {
        (m_DrumsEnabled ? m_DrumFade.m_To : m_DrumFade.m_From) = GetDrumTarget();
    } else if (m_DrumsEnabled) {
        m_DrumVolume = GetDrumTarget();
        if (backend) {
            backend->SetLoopVolume(platform::AudioLoop::Drums, m_DrumVolume);
        }
    }
}

void AudioManager::SetDrumLoopEnabled(bool a_Enabled) {
    platform::AudioBackend* backend = GetBackend();
    const float target = GetDrumTarget();
    m_DrumsEnabled = a_Enabled;
    if (a_Enabled) {
        if (backend) {
            backend->ResumeLoop(platform::AudioLoop::Drums);
        }
        m_DrumFade = platform::VolumeFade::Start(0.0f, target, kDrumFadeSeconds);
    } else {
        // Switching off only starts the fade; the loop plays on until AdvanceFades pauses it at
        // the end.
        m_DrumFade = platform::VolumeFade::Start(target, 0.0f, kDrumFadeSeconds);
    }
    // No time has passed in the new fade, so this is its start value: 0 when switching on, the
    // target when switching off.
    m_DrumVolume = m_DrumFade.GetVolume();
    if (backend) {
        backend->SetLoopVolume(platform::AudioLoop::Drums, m_DrumVolume);
    }
}

void AudioManager::CrossFadeAmbience(const std::string& a_Clip) {
    // Asking again for the current clip changes nothing, even in mid-fade, so callers may repeat
    // the request.
    if (a_Clip == m_AmbienceClip) {
        return;
    }
    platform::AudioBackend* backend = GetBackend();
    const platform::AudioLoop oldLoop = m_AmbienceLoop;
    // Has to be read before m_AmbienceLoop changes below, since it depends on which player is
    // current.
    const platform::AudioLoop newLoop = GetOldAmbienceLoop();
    // A fade still running loses its outgoing track at once: only two players take part.
    float oldVolume = m_CrossFadeIn.m_Running ? m_CrossFadeIn.GetVolume() : GetAmbienceTarget();
    // Before the first track there is nothing to fade out, so the outgoing side stays at 0.
    if (m_AmbienceClip.empty()) {
        oldVolume = 0.0f;
    }
    m_AmbienceClip = a_Clip;
    m_AmbienceLoop = newLoop;
    m_CrossFadeIn = platform::VolumeFade::Start(0.0f, GetAmbienceTarget(), kCrossFadeSeconds);
    m_CrossFadeOut = platform::VolumeFade::Start(oldVolume, 0.0f, kCrossFadeSeconds);
    if (backend) {
        backend->PlayLoop(newLoop, GetClipPath(a_Clip), 0.0f);
        backend->SetLoopVolume(oldLoop, oldVolume);
    }
}

void AudioManager::AdvanceFades(float a_Seconds) {
    platform::AudioBackend* backend = GetBackend();
    if (m_DrumFade.m_Running) {
        m_DrumVolume = m_DrumFade.Advance(a_Seconds);
        if (backend) {
            backend->SetLoopVolume(platform::AudioLoop::Drums, m_DrumVolume);
        }
        // The pause waits for the end of the fade, so the drums are not cut off. m_DrumsEnabled
        // tells a finished fade out from a finished fade in.
        if (m_DrumFade.IsDone()) {
            m_DrumFade.m_Running = false;
            if (!m_DrumsEnabled && backend) {
                backend->PauseLoop(platform::AudioLoop::Drums);
            }
        }
    }
    if (m_CrossFadeIn.m_Running) {
        const float in = m_CrossFadeIn.Advance(a_Seconds);
        const float out = m_CrossFadeOut.Advance(a_Seconds);
        if (backend) {
            backend->SetLoopVolume(m_AmbienceLoop, in);
            backend->SetLoopVolume(GetOldAmbienceLoop(), out);
        }
        // Both fades start together with the same length and take the same steps, so the end of
        // one is the end of both.
        if (m_CrossFadeIn.IsDone()) {
            m_CrossFadeIn.m_Running = false;
            m_CrossFadeOut.m_Running = false;
            if (backend) {
                backend->StopLoop(GetOldAmbienceLoop());
            }
        }
    }
}

void AudioManager::SetMuteSounds(bool a_Mute) {
    m_MuteSounds = a_Mute;
    if (a_Mute) {
        // Without this, a sound queued before a short mute could still play after it.
        m_DelayedSounds.clear();
    }
    // The settings screen's switch: one place keeps it.
    InventoryManager::Instance().SetEffectsMuted(a_Mute);
}

void AudioManager::SetMuteAmbience(bool a_Mute) {
    m_MuteAmbience = a_Mute;
    InventoryManager::Instance().SetAmbianceMuted(a_Mute);
    // Comes after the flag is set, because both targets read it.
    ApplyAmbienceVolume();
}

void AudioManager::LoadPreferences() {
    const PreferencesSaveData& preferences = InventoryManager::Instance().m_PreferencesSaveData;
    m_MuteSounds = preferences.m_EffectsMuted;
    if (m_MuteSounds) {
        m_DelayedSounds.clear();
    }
    m_MuteAmbience = preferences.m_AmbianceMuted;
    // Comes last, because the volumes it applies depend on the mute flag just loaded.
    SetAmbienceLevel();
}

void AudioManager::OnResourceSound(ResourceSound a_Sound) {
    PlaySound(GetResourceSoundKind(a_Sound));
}

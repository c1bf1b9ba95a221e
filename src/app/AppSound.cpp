/*
 * Connects the audio manager to the window's life. Start sets the folder and the backend, Follow
 * picks the ambience from the screen shown, and Stop takes the callback and the backend away.
 * s_PreferencesRead links them: until Follow has loaded the preferences once, volume changes are
 * ignored.
 */
#include "app/AppSound.h"

#include <string>

#include "app/MixerAudioBackend.h"
#include "core/SoundKind.h"
#include "persistence/InventoryManager.h"
#include "presentation/AudioManager.h"

namespace AppSound {

namespace {
bool s_PreferencesRead = false;
}  // namespace

void Start() {
    AudioManager::SetSoundFolder(SHOREGUARD_SOUND_DIR);
    AudioManager::SetBackend(MixerAudioBackend::Open());
    AudioManager::Get();
    // Cleared here so that a Start after a Stop reads the preferences again.
    s_PreferencesRead = false;
    // A switch or level changed on the settings screen is heard at once.
    InventoryManager::Instance().m_ApplyAudioVolumes = [](float, float) {
        if (s_PreferencesRead) {
            AudioManager::Get().LoadPreferences();
        }
    };
}

void Follow(ScreenHooks::Screen a_Screen) {
    if (a_Screen == ScreenHooks::Screen::None) {
        return;
    }
    AudioManager& audio = AudioManager::Get();
    if (!s_PreferencesRead) {
        s_PreferencesRead = true;
        audio.LoadPreferences();
    }
    audio.CrossFadeAmbience(std::string(
        a_Screen == ScreenHooks::Screen::InGame ? kRunAmbienceClip : kMenuAmbienceClip));
}

void Stop() {
    // The callback goes first, so a later settings change no longer reaches the audio manager
    // through it.
    InventoryManager::Instance().m_ApplyAudioVolumes = nullptr;
    AudioManager::SetBackend(nullptr);
}

}  // namespace AppSound

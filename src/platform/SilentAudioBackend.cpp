/*
 * Appends each one-shot clip to a list and keeps a single record per loop, which holds just the
 * latest clip, volume and pause state.
 */
#include "platform/SilentAudioBackend.h"

namespace platform {

void SilentAudioBackend::PlayClip(const std::string& a_Clip, float a_Volume) {
    m_PlayedClips.push_back({a_Clip, a_Volume});
}

void SilentAudioBackend::PlayLoop(AudioLoop a_Loop, const std::string& a_Clip, float a_Volume) {
    // Replaces the whole record, so a loop that was paused starts unpaused.
    At(a_Loop) = {a_Clip, a_Volume, false};
}

void SilentAudioBackend::SetLoopVolume(AudioLoop a_Loop, float a_Volume) {
    At(a_Loop).m_Volume = a_Volume;
}

void SilentAudioBackend::PauseLoop(AudioLoop a_Loop) {
    At(a_Loop).m_Paused = true;
}

void SilentAudioBackend::ResumeLoop(AudioLoop a_Loop) {
    At(a_Loop).m_Paused = false;
}

void SilentAudioBackend::StopLoop(AudioLoop a_Loop) {
    At(a_Loop) = {};
}

}  // namespace platform

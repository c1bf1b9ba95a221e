#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

namespace platform {

// Plays nothing and keeps what it was asked: for tests, headless runs and machines without a
// sound device.
class SilentAudioBackend : public AudioBackend {
public:
    struct Clip {
        std::string m_Clip;
        float m_Volume = 0.0f;
    };
    struct Loop {
        // Empty when stopped.
        std::string m_Clip;
        float m_Volume = 0.0f;
        bool m_Paused = false;
    };

    void PlayClip(const std::string& a_Clip, float a_Volume) override;
    void PlayLoop(AudioLoop a_Loop, const std::string& a_Clip, float a_Volume) override;
    void SetLoopVolume(AudioLoop a_Loop, float a_Volume) override;
    void PauseLoop(AudioLoop a_Loop) override;
    void ResumeLoop(AudioLoop a_Loop) override;
    void StopLoop(AudioLoop a_Loop) override;

    const std::vector<Clip>& GetPlayedClips() const { return m_PlayedClips; }
    const Loop& GetLoop(AudioLoop a_Loop) const { return m_Loops[static_cast<int>(a_Loop)]; }

private:
    Loop& At(AudioLoop a_Loop) { return m_Loops[static_cast<int>(a_Loop)]; }

    std::vector<Clip> m_PlayedClips;
    std::array<Loop, static_cast<int>(AudioLoop::Count)> m_Loops;
};

}  // namespace platform

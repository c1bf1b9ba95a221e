#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/AudioBackend.h"

struct Mix_Chunk;

// Sound through SDL2_mixer: each loop on a channel of its own, one-shot clips on the others.
class MixerAudioBackend : public platform::AudioBackend {
public:
    // The mixer on the default device; with no device, the silent backend (logged).
    static std::shared_ptr<platform::AudioBackend> Open();

    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void PlayClip(const std::string& a_Clip, float a_Volume) override;
    void PlayLoop(platform::AudioLoop a_Loop, const std::string& a_Clip, float a_Volume) override;
    void SetLoopVolume(platform::AudioLoop a_Loop, float a_Volume) override;
    void PauseLoop(platform::AudioLoop a_Loop) override;
    void ResumeLoop(platform::AudioLoop a_Loop) override;
    void StopLoop(platform::AudioLoop a_Loop) override;

private:
    // Loaded once; a clip that cannot load is logged once and stays silent.
    Mix_Chunk* GetChunk(const std::string& a_Clip);

    std::map<std::string, Mix_Chunk*> m_Chunks;
};

#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The looping players: two for the ambience, so one can fade out while the other fades in, and
// the drums.
enum class AudioLoop : std::uint8_t { AmbienceA, AmbienceB, Drums, Count };

// Where sound goes. Clips are WAV files named by path; volumes are 0 to 1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void PlayClip(const std::string& a_Clip, float a_Volume) = 0;
    // Starts a_Clip looping on the player, from its start, replacing what played there.
    virtual void PlayLoop(AudioLoop a_Loop, const std::string& a_Clip, float a_Volume) = 0;
    virtual void SetLoopVolume(AudioLoop a_Loop, float a_Volume) = 0;
    // A paused loop resumes where it was.
    virtual void PauseLoop(AudioLoop a_Loop) = 0;
    virtual void ResumeLoop(AudioLoop a_Loop) = 0;
    virtual void StopLoop(AudioLoop a_Loop) = 0;
};

}  // namespace platform

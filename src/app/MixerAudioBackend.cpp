/*
 * Plays the game's sounds through SDL_mixer, or hands back a silent backend when no device opens.
 * Each loop owns a fixed channel, and one-shot clips share the rest. Clips are loaded on first use
 * and kept until the backend is destroyed.
 */
#include "app/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/SilentAudioBackend.h"

namespace {

constexpr int kNumChannels = 16;
constexpr int kFrequency = 22050;

// The loop's enum value is its channel number, which fits because Open reserves the first Count
// channels.
int GetChannel(platform::AudioLoop a_Loop) {
    return static_cast<int>(a_Loop);
}

int ToMixerVolume(float a_Volume) {
    // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6 and becomes 90.
    return static_cast<int>(std::clamp(a_Volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::shared_ptr<platform::AudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        platform::Log::Warning(std::string("No sound device, the game plays silent: ") +
                               SDL_GetError());
        return std::make_shared<platform::SilentAudioBackend>();
    }
    Mix_AllocateChannels(kNumChannels);
    // The loops' channels are never taken by a one-shot clip.
    Mix_ReserveChannels(static_cast<int>(platform::AudioLoop::Count));
    return std::make_shared<MixerAudioBackend>();
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops first, as a playing channel still reads its chunk; the chunks go before the
    // mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : m_Chunks) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::GetChunk(const std::string& a_Clip) {
    const auto found = m_Chunks.find(a_Clip);
    if (found != m_Chunks.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(a_Clip.c_str());
    if (!chunk) {
        platform::Log::Warning("A sound clip cannot load: " + a_Clip + ": " + Mix_GetError());
    }
    // A failed load is stored as null too, so a missing clip is tried and logged once.
    m_Chunks.emplace(a_Clip, chunk);
    return chunk;
}

void MixerAudioBackend::PlayClip(const std::string& a_Clip, float a_Volume) {
    if (Mix_Chunk* chunk = GetChunk(a_Clip)) {
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        // With no free channel the result is -1 and the clip is dropped. Passed on to Mix_Volume,
        // -1 would change all channels, loops included.
        if (channel >= 0) {
            Mix_Volume(channel, ToMixerVolume(a_Volume));
        }
    }
}

void MixerAudioBackend::PlayLoop(platform::AudioLoop a_Loop, const std::string& a_Clip,
                                 float a_Volume) {
    const int channel = GetChannel(a_Loop);
    // The old loop stops even if the new clip fails to load, which leaves the channel silent.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, ToMixerVolume(a_Volume));
    if (Mix_Chunk* chunk = GetChunk(a_Clip)) {
        // -1 repeats without end.
        Mix_PlayChannel(channel, chunk, -1);
    }
}

void MixerAudioBackend::SetLoopVolume(platform::AudioLoop a_Loop, float a_Volume) {
    Mix_Volume(GetChannel(a_Loop), ToMixerVolume(a_Volume));
}

// Keeps the position for ResumeLoop, whereas StopLoop gives it up.
void MixerAudioBackend::PauseLoop(platform::AudioLoop a_Loop) {
    Mix_Pause(GetChannel(a_Loop));
}

void MixerAudioBackend::ResumeLoop(platform::AudioLoop a_Loop) {
    Mix_Resume(GetChannel(a_Loop));
}

void MixerAudioBackend::StopLoop(platform::AudioLoop a_Loop) {
    Mix_HaltChannel(GetChannel(a_Loop));
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The game's sound clips, synthesised from sines, squares and noise under short envelopes. The
// same program always makes the same bytes, so the clips need not be kept in the repository.
namespace soundgen {

inline constexpr int kSampleRate = 22050;

struct SoundFile {
    std::string m_Name;
    std::vector<std::uint8_t> m_Bytes;
};

// Mono 16-bit PCM; samples are clamped to [-1, 1].
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& a_Samples);

// Every kind's variants, the two ambience loops and the drum loop.
std::vector<SoundFile> MakeSoundSet();

// Writes the set into a_Folder (made when missing); false with a message on stderr when a file
// could not be written.
bool WriteSoundSet(const std::string& a_Folder);

}  // namespace soundgen

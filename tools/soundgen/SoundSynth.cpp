#include "SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/SoundKind.h"

namespace soundgen {

namespace {

constexpr float kTwoPi = 6.28318530718f;

enum class Wave { Sine, Square, Triangle, Noise };

// One short sound: a tone gliding from one pitch to another, with some noise mixed in; with more
// than one note, the tone steps up (or down) by a ratio at each.
struct Recipe {
    Wave m_Wave = Wave::Sine;
    float m_StartHz = 440.0f;
    float m_EndHz = 440.0f;
    float m_Seconds = 0.1f;
    float m_Noise = 0.0f;
    int m_Notes = 1;
    float m_NoteRatio = 1.0f;
};

// In the order of SoundKind.
constexpr std::array<Recipe, kNumSoundKinds> kRecipes = {{
    {Wave::Sine, 520, 560, 0.06f},                      // tile move
    {Wave::Triangle, 640, 760, 0.08f},                  // tile rotate
    {Wave::Square, 180, 90, 0.18f, 0.3f},               // tile placement
    {Wave::Square, 300, 150, 0.15f},                    // placement cancel
    {Wave::Sine, 700, 800, 0.05f},                      // tile group press
    {Wave::Sine, 800, 650, 0.06f},                      // tile group release
    {Wave::Triangle, 400, 900, 0.14f, 0.1f},            // next tile
    {Wave::Square, 220, 110, 0.35f, 0.2f},              // life lost
    {Wave::Sine, 440, 520, 0.3f, 0.0f, 3, 1.26f},       // life gained
    {Wave::Triangle, 900, 500, 0.15f},                  // coins lost
    {Wave::Square, 1200, 1300, 0.12f, 0.0f, 2, 1.33f},  // coins gained
    {Wave::Triangle, 330, 360, 0.25f, 0.0f, 2, 1.5f},   // bridge gained
    {Wave::Sine, 300, 600, 0.3f, 0.15f},                // shield
    {Wave::Noise, 2500, 1200, 0.06f, 1.0f},             // hit
    {Wave::Square, 160, 60, 0.2f, 0.6f},                // death
    {Wave::Sine, 120, 240, 0.2f, 0.3f},                 // spawn
    {Wave::Sine, 1200, 300, 0.25f},                     // teleport
    {Wave::Square, 523, 523, 0.5f, 0.0f, 4, 1.26f},     // fanfares
    {Wave::Square, 400, 380, 0.1f, 0.4f},               // buckler
    {Wave::Sine, 900, 900, 0.04f},                      // button
    {Wave::Sine, 700, 700, 0.05f},                      // alternative button
    {Wave::Sine, 1400, 1400, 0.025f},                   // button hover
    {Wave::Triangle, 500, 700, 0.1f},                   // menu change
    {Wave::Noise, 400, 3000, 0.3f, 1.0f},               // whoosh
    {Wave::Sine, 660, 700, 0.15f, 0.0f, 2, 1.5f},       // floating message
    {Wave::Triangle, 523, 523, 0.45f, 0.0f, 3, 1.26f},  // wave complete
    {Wave::Square, 659, 659, 0.4f, 0.0f, 3, 1.19f},     // blueprint complete
    {Wave::Triangle, 2000, 1500, 0.05f, 0.7f},          // card deal
    {Wave::Sine, 600, 1200, 0.12f},                     // card reveal
    {Wave::Triangle, 330, 330, 0.4f, 0.0f, 2, 0.75f},   // game-end panel
    {Wave::Square, 330, 320, 0.7f, 0.0f, 3, 0.84f},     // defeat
    {Wave::Square, 523, 523, 0.7f, 0.0f, 4, 1.19f},     // victory
    {Wave::Sine, 880, 880, 0.4f, 0.0f, 3, 1.5f},        // new unlock
    {Wave::Triangle, 392, 392, 0.35f, 0.0f, 2, 1.33f},  // encounter
    {Wave::Square, 250, 300, 0.12f, 0.2f},              // flag
    {Wave::Square, 900, 400, 0.1f, 0.5f},               // spike trap
    {Wave::Sine, 300, 200, 0.3f, 0.7f},                 // water
    {Wave::Sine, 500, 300, 0.12f},                      // pickup drop
}};

// Each variant a little higher or lower, and a little shorter or longer.
constexpr std::array<float, kSoundVariants> kVariantPitch = {1.0f, 1.06f, 0.94f};
constexpr std::array<float, kSoundVariants> kVariantLength = {1.0f, 0.95f, 1.05f};

// Noise that is the same on every run: xorshift32.
class Noise {
public:
    float Next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return static_cast<float>(m_State & 0xffff) / 32767.5f - 1.0f;
    }

private:
    std::uint32_t m_State = 0x2545f491u;
};

float Oscillate(Wave a_Wave, float a_Phase) {
    switch (a_Wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * a_Phase);
        case Wave::Square:
            return a_Phase < 0.5f ? 0.6f : -0.6f;
        case Wave::Triangle:
            return a_Phase < 0.5f ? 4.0f * a_Phase - 1.0f : 3.0f - 4.0f * a_Phase;
        case Wave::Noise:
            return 0.0f;
    }
    return 0.0f;
}

int SampleCount(float a_Seconds) {
    return static_cast<int>(a_Seconds * static_cast<float>(kSampleRate));
}

std::vector<float> Synthesise(const Recipe& a_Recipe, float a_Pitch, float a_Length) {
    const int count = SampleCount(a_Recipe.m_Seconds * a_Length);
    const int notes = std::max(a_Recipe.m_Notes, 1);
    const int perNote = std::max(count / notes, 1);
    std::vector<float> samples(static_cast<std::size_t>(count));
    Noise noise;
    float phase = 0.0f;
    float filtered = 0.0f;
    for (int i = 0; i < count; ++i) {
        const int note = std::min(i / perNote, notes - 1);
        const float t = static_cast<float>(i - note * perNote) / static_cast<float>(perNote);
        const float hz = (a_Recipe.m_StartHz + (a_Recipe.m_EndHz - a_Recipe.m_StartHz) * t) *
                         a_Pitch * std::pow(a_Recipe.m_NoteRatio, static_cast<float>(note));
        phase += hz / static_cast<float>(kSampleRate);
        phase -= std::floor(phase);
        // Noise through a one-pole low-pass that follows the pitch.
        const float alpha = std::clamp(kTwoPi * hz / static_cast<float>(kSampleRate), 0.01f, 1.0f);
        filtered += alpha * (noise.Next() - filtered);
        const float tone = Oscillate(a_Recipe.m_Wave, phase);
        const float mix = tone * (1.0f - a_Recipe.m_Noise) + filtered * a_Recipe.m_Noise;
        // A few milliseconds of attack, then a quadratic fall to silence at the note's end.
        const float attack = std::min(t * 40.0f, 1.0f);
        const float decay = (1.0f - t) * (1.0f - t);
        samples[static_cast<std::size_t>(i)] = 0.5f * mix * attack * decay;
    }
    return samples;
}

// Four seconds whose every part repeats a whole number of times, so the loop has no seam.
std::vector<float> MakeAmbience(bool a_Island) {
    const int count = SampleCount(4.0f);
    std::vector<float> samples(static_cast<std::size_t>(count));
    Noise noise;
    float filtered = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
        float value = 0.0f;
        if (a_Island) {
            // Surf: slow swells of low noise over a quiet hum.
            filtered += 0.02f * (noise.Next() - filtered);
            const float swell = 0.5f + 0.5f * std::sin(kTwoPi * 0.5f * t);
            value = 2.0f * filtered * swell + 0.05f * std::sin(kTwoPi * 110.0f * t);
        } else {
            // A soft held chord that breathes once per loop.
            const float breath = 0.6f + 0.4f * std::sin(kTwoPi * 0.25f * t);
            value = breath * 0.12f *
                    (std::sin(kTwoPi * 220.0f * t) + std::sin(kTwoPi * 277.5f * t) +
                     std::sin(kTwoPi * 330.0f * t));
        }
        samples[static_cast<std::size_t>(i)] = value;
    }
    return samples;
}

// Two seconds at 120 beats a minute: a kick on every beat, a snare of noise on the second and
// fourth; every hit dies away before the next.
std::vector<float> MakeDrumLoop() {
    const int count = SampleCount(2.0f);
    const int beat = count / 4;
    std::vector<float> samples(static_cast<std::size_t>(count));
    Noise noise;
    for (int i = 0; i < count; ++i) {
        const int index = i / beat;
        const float t = static_cast<float>(i % beat) / static_cast<float>(kSampleRate);
        const float kickHz = 45.0f + 45.0f * std::max(0.0f, 1.0f - t / 0.15f);
        float value = 0.7f * std::sin(kTwoPi * kickHz * t) * std::max(0.0f, 1.0f - t / 0.3f);
        if (index % 2 == 1) {
            value += 0.3f * noise.Next() * std::max(0.0f, 1.0f - t / 0.12f);
        }
        samples[static_cast<std::size_t>(i)] = value;
    }
    return samples;
}

void PutLittleEndian(std::vector<std::uint8_t>& a_Bytes, std::uint32_t a_Value, int a_Size) {
    for (int i = 0; i < a_Size; ++i) {
        a_Bytes.push_back(static_cast<std::uint8_t>((a_Value >> (8 * i)) & 0xff));
    }
}

void PutText(std::vector<std::uint8_t>& a_Bytes, const char* a_Text) {
    for (int i = 0; i < 4; ++i) {
        a_Bytes.push_back(static_cast<std::uint8_t>(a_Text[i]));
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& a_Samples) {
    const auto dataSize = static_cast<std::uint32_t>(a_Samples.size() * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    PutText(bytes, "RIFF");
    PutLittleEndian(bytes, 36 + dataSize, 4);
    PutText(bytes, "WAVE");
    PutText(bytes, "fmt ");
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, 1, 2);  // mono
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, kSampleRate * 2, 4);
    PutLittleEndian(bytes, 2, 2);
    PutLittleEndian(bytes, 16, 2);
    PutText(bytes, "data");
    PutLittleEndian(bytes, dataSize, 4);
    for (const float sample : a_Samples) {
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        PutLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }
    return bytes;
}

std::vector<SoundFile> MakeSoundSet() {
    std::vector<SoundFile> files;
    for (int kind = 0; kind < kNumSoundKinds; ++kind) {
        for (int variant = 0; variant < kSoundVariants; ++variant) {
            files.push_back(
                {std::string(kSoundKindNames[static_cast<std::size_t>(kind)]) + "_" +
                     std::to_string(variant) + ".wav",
                 EncodeWav(Synthesise(kRecipes[static_cast<std::size_t>(kind)],
                                      kVariantPitch[static_cast<std::size_t>(variant)],
                                      kVariantLength[static_cast<std::size_t>(variant)]))});
        }
    }
    files.push_back({std::string(kMenuAmbienceClip), EncodeWav(MakeAmbience(false))});
    files.push_back({std::string(kRunAmbienceClip), EncodeWav(MakeAmbience(true))});
    files.push_back({std::string(kDrumLoopClip), EncodeWav(MakeDrumLoop())});
    return files;
}

bool WriteSoundSet(const std::string& a_Folder) {
    std::error_code error;
    std::filesystem::create_directories(a_Folder, error);
    for (const SoundFile& file : MakeSoundSet()) {
        const std::string path = a_Folder + "/" + file.m_Name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.m_Bytes.data()),
                  static_cast<std::streamsize>(file.m_Bytes.size()));
        if (!out) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace soundgen

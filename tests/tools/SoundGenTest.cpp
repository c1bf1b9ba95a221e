/*
 * Makes the whole sound set in memory and checks it without playing or writing anything. One test
 * reads the header fields of each file and looks up the clip names the game's sound kinds and
 * loops need; the other makes the set twice and compares the bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "SoundSynth.h"
#include "core/SoundKind.h"

namespace {

std::uint32_t ReadLittleEndian(const std::vector<std::uint8_t>& a_Bytes, std::size_t a_At) {
    // The top byte is widened to unsigned first, since shifting a value of 128 or more by 24 would
    // not fit a signed int. The caller must leave four bytes from a_At on.
    return a_Bytes[a_At] | (a_Bytes[a_At + 1] << 8) | (a_Bytes[a_At + 2] << 16) |
           (static_cast<std::uint32_t>(a_Bytes[a_At + 3]) << 24);
}

TEST(SoundGenTest, EveryKindHasItsClipsAndTheLoopsAreThere) {
    const std::vector<soundgen::SoundFile> files = soundgen::MakeSoundSet();
    std::set<std::string> names;
    std::size_t total = 0;
    for (const soundgen::SoundFile& file : files) {
        SCOPED_TRACE(file.m_Name);
        names.insert(file.m_Name);
        total += file.m_Bytes.size();
        ASSERT_GT(file.m_Bytes.size(), 44u);
        EXPECT_EQ(std::string(file.m_Bytes.begin(), file.m_Bytes.begin() + 4), "RIFF");
        // The RIFF size leaves out the first 8 bytes and the data size the 44 of the header: a
        // file of 1044 bytes holds 1036 at offset 4 and 1000 at offset 40.
        EXPECT_EQ(ReadLittleEndian(file.m_Bytes, 4), file.m_Bytes.size() - 8);
        EXPECT_EQ(ReadLittleEndian(file.m_Bytes, 24), std::uint32_t{soundgen::kSampleRate});
        EXPECT_EQ(ReadLittleEndian(file.m_Bytes, 40), file.m_Bytes.size() - 44);
    }
    for (int kind = 0; kind < kNumSoundKinds; ++kind) {
        for (int variant = 0; variant < kSoundVariants; ++variant) {
            const std::string name = std::string(GetSoundKindName(static_cast<SoundKind>(kind))) +
                                     "_" + std::to_string(variant) + ".wav";
            EXPECT_TRUE(names.count(name)) << name;
        }
    }
    for (const std::string_view loop : {kMenuAmbienceClip, kRunAmbienceClip, kDrumLoopClip}) {
        EXPECT_TRUE(names.count(std::string(loop))) << loop;
    }
    // A name used twice would make the set smaller than the list.
    EXPECT_EQ(names.size(), files.size());
    EXPECT_LT(total, 2u * 1024u * 1024u);
}

TEST(SoundGenTest, TheSameProgramMakesTheSameBytes) {
    const std::vector<soundgen::SoundFile> first = soundgen::MakeSoundSet();
    const std::vector<soundgen::SoundFile> second = soundgen::MakeSoundSet();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].m_Bytes, second[i].m_Bytes) << first[i].m_Name;
    }
}

}  // namespace

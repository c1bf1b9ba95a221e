/*
 * Checks that IsFlatPicture notices a single differing byte wherever it lies, using four pixels of
 * three bytes each.
 */
#include "app/FlatPicture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FlatPictureTest, OnlyAPictureOfOneColourIsFlat) {
    const std::vector<unsigned char> sea = {26, 56, 92, 26, 56, 92, 26, 56, 92, 26, 56, 92};
    struct Case {
        const char* m_Name;
        std::size_t m_Byte;
        bool m_IsFlat;
    };
    // Each case changes one byte of the sea-blue picture (past the end: none).
    for (const Case& c :
         {Case{"all one colour", sea.size(), true},
          Case{"the last pixel's blue", sea.size() - 1, false},
          Case{"the second pixel's red", 3, false}, Case{"the first pixel", 1, false}}) {
        SCOPED_TRACE(c.m_Name);
        std::vector<unsigned char> picture = sea;
        if (c.m_Byte < picture.size()) {
            // Flips the lowest bit, the smallest change a byte can have: 92 becomes 93.
            picture[c.m_Byte] ^= 1;
        }
        EXPECT_EQ(IsFlatPicture(picture), c.m_IsFlat);
    }
    // A picture without pixels counts as flat.
    EXPECT_TRUE(IsFlatPicture({}));
}

}  // namespace

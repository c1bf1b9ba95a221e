#pragma once

#include <cstddef>
#include <span>

// True when every pixel of a_Rgb (three bytes each) has the first one's colour: a picture where
// nothing was drawn over the clear colour. An empty picture counts as flat.
inline bool IsFlatPicture(std::span<const unsigned char> a_Rgb) {
    for (std::size_t i = 3; i + 2 < a_Rgb.size(); i += 3) {
        if (a_Rgb[i] != a_Rgb[0] || a_Rgb[i + 1] != a_Rgb[1] || a_Rgb[i + 2] != a_Rgb[2]) {
            return false;
        }
    }
    return true;
}

#pragma once

#include <vector>

// A small black-and-white picture that marks cells: the start ground of a guild. Pixel (i, j) is
// column i from the left and row j from the bottom.
struct ShapeTexture {
    int m_Width = 0;
    int m_Height = 0;
    // Row by row from the bottom; true for a bright pixel.
    std::vector<bool> m_Pixels;

    bool IsBright(int a_Column, int a_Row) const {
        return m_Pixels[static_cast<std::size_t>(a_Row * m_Width + a_Column)];
    }
};

#pragma once

namespace platform {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vec3 operator+(Vec3 a_A, Vec3 a_B) {
        return {a_A.x + a_B.x, a_A.y + a_B.y, a_A.z + a_B.z};
    }
    friend Vec3 operator-(Vec3 a_A, Vec3 a_B) {
        return {a_A.x - a_B.x, a_A.y - a_B.y, a_A.z - a_B.z};
    }
    friend Vec3 operator*(Vec3 a_A, float a_S) { return {a_A.x * a_S, a_A.y * a_S, a_A.z * a_S}; }
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Colour {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Colour&, const Colour&) = default;
};

// World placement of a scene object. World y is height; the grid lies in x and z.
struct Transform {
    Vec3 m_Position;
    Vec3 m_Scale{1.0f, 1.0f, 1.0f};
    Colour m_Colour;
};

}  // namespace platform

/*
 * Builds the 4x4 matrices that place, view and project 3D points, and applies them. Each builder
 * starts from the identity that a new Mat4 holds and overwrites the entries it needs. Products
 * read right to left: in A * B a point meets B first, then A. LookAt is defined below the struct
 * because it leans on the vector helpers declared after it.
 */
#pragma once

#include <cmath>

#include "platform/Transform.h"

// Column-major 4x4 matrices, as OpenGL reads them.
struct Mat4 {
    // Row r of column c sits at m[c * 4 + r], which puts the translation in m[12] to m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Translation(platform::Vec3 a_T) {
        Mat4 r;
        r.m[12] = a_T.x;
        r.m[13] = a_T.y;
        r.m[14] = a_T.z;
        return r;
    }
    static Mat4 Scale(platform::Vec3 a_S) {
        Mat4 r;
        r.m[0] = a_S.x;
        r.m[5] = a_S.y;
        r.m[10] = a_S.z;
        return r;
    }
    // A quarter turn takes +z to +x and +x to -z.
    static Mat4 RotationY(float a_Radians) {
        Mat4 r;
        const float c = std::cos(a_Radians);
        const float s = std::sin(a_Radians);
        r.m[0] = c;
        r.m[2] = -s;
        r.m[8] = s;
        r.m[10] = c;
        return r;
    }
    // Depth runs from -1 at the near plane to 1 at the far one: with near 1 and far 3, m[10] is -2
    // and m[14] is -3, so z = -3 gives (6 - 3) / 3 = 1. The aspect must not be zero, and near and
    // far must differ.
    static Mat4 Perspective(float a_FovYRadians, float a_Aspect, float a_Near, float a_Far) {
        Mat4 r;
        const float f = 1.0f / std::tan(a_FovYRadians * 0.5f);
        r.m[0] = f / a_Aspect;
        r.m[5] = f;
        r.m[10] = (a_Far + a_Near) / (a_Near - a_Far);
        // Puts -z into w, so the later divide shrinks what is farther away.
        r.m[11] = -1.0f;
        r.m[14] = 2.0f * a_Far * a_Near / (a_Near - a_Far);
        r.m[15] = 0.0f;
        return r;
    }
    static Mat4 LookAt(platform::Vec3 a_Eye, platform::Vec3 a_Target, platform::Vec3 a_Up);

    friend Mat4 operator*(const Mat4& a_A, const Mat4& a_B) {
        Mat4 r;
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) {
                    sum += a_A.m[k * 4 + row] * a_B.m[column * 4 + k];
                }
                r.m[column * 4 + row] = sum;
            }
        }
        return r;
    }
    // The point transformed with the perspective divide.
    platform::Vec3 TransformPoint(platform::Vec3 a_P, float* a_W = nullptr) const {
        const float x = m[0] * a_P.x + m[4] * a_P.y + m[8] * a_P.z + m[12];
        const float y = m[1] * a_P.x + m[5] * a_P.y + m[9] * a_P.z + m[13];
        const float z = m[2] * a_P.x + m[6] * a_P.y + m[10] * a_P.z + m[14];
        const float w = m[3] * a_P.x + m[7] * a_P.y + m[11] * a_P.z + m[15];
        if (a_W) {
            *a_W = w;
        }
        // A w of zero skips the divide. A point behind a perspective camera has a negative w and
        // still gets divided, so a caller that cares must look at a_W.
        return w != 0.0f ? platform::Vec3{x / w, y / w, z / w} : platform::Vec3{x, y, z};
    }
};

inline float Dot(platform::Vec3 a_A, platform::Vec3 a_B) {
    return a_A.x * a_B.x + a_A.y * a_B.y + a_A.z * a_B.z;
}
inline platform::Vec3 Cross(platform::Vec3 a_A, platform::Vec3 a_B) {
    return {a_A.y * a_B.z - a_A.z * a_B.y, a_A.z * a_B.x - a_A.x * a_B.z,
            a_A.x * a_B.y - a_A.y * a_B.x};
}
inline platform::Vec3 Normalised(platform::Vec3 a_V) {
    const float length = std::sqrt(Dot(a_V, a_V));
    // A zero vector comes back unchanged instead of dividing by zero.
    return length > 0.0f ? a_V * (1.0f / length) : a_V;
}

// The rows are the camera's right, up and backward axes, so the eye lands on the origin and the
// target on negative z. a_Up must not be parallel to the line of sight, or s and u collapse to
// zero.
inline Mat4 Mat4::LookAt(platform::Vec3 a_Eye, platform::Vec3 a_Target, platform::Vec3 a_Up) {
    const platform::Vec3 f = Normalised(a_Target - a_Eye);
    const platform::Vec3 s = Normalised(Cross(f, a_Up));
    const platform::Vec3 u = Cross(s, f);
    Mat4 r;
    r.m[0] = s.x;
    r.m[4] = s.y;
    r.m[8] = s.z;
    r.m[1] = u.x;
    r.m[5] = u.y;
    r.m[9] = u.z;
    r.m[2] = -f.x;
    r.m[6] = -f.y;
    r.m[10] = -f.z;
    r.m[12] = -Dot(s, a_Eye);
    r.m[13] = -Dot(u, a_Eye);
    r.m[14] = Dot(f, a_Eye);
    return r;
}

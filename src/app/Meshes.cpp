/*
 * Builds four unit shapes as plain triangle lists and keeps each in its own GL vertex array. The
 * Make functions return six floats per vertex, Upload sends them to the GPU, and Draw picks a
 * shape by its enum value. Create must run with a GL context before Draw, and Destroy while that
 * context is still there.
 */
#include "app/Meshes.h"

#include <cmath>

#include "app/RenderMath.h"

namespace {

using platform::Vec3;

// Appends one flat-shaded triangle: position and normal per vertex.
void AddTriangle(std::vector<float>& a_Out, Vec3 a_A, Vec3 a_B, Vec3 a_C) {
    // The order of the corners sets the normal's direction: (B - A) x (C - A). All three vertices
    // carry the same normal, which gives the flat look.
    const Vec3 normal = Normalised(Cross(a_B - a_A, a_C - a_A));
    for (const Vec3 point : {a_A, a_B, a_C}) {
        a_Out.insert(a_Out.end(), {point.x, point.y, point.z, normal.x, normal.y, normal.z});
    }
}

// Corners go round the edge in order, as the split runs from A to C.
void AddQuad(std::vector<float>& a_Out, Vec3 a_A, Vec3 a_B, Vec3 a_C, Vec3 a_D) {
    AddTriangle(a_Out, a_A, a_B, a_C);
    AddTriangle(a_Out, a_A, a_C, a_D);
}

// Centred on the origin, from -0.5 to 0.5, so callers raise it by half its height to stand it on
// something.
std::vector<float> MakeCube() {
    std::vector<float> v;
    const float h = 0.5f;
    AddQuad(v, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});
    AddQuad(v, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});
    AddQuad(v, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});
    AddQuad(v, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});
    AddQuad(v, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});
    AddQuad(v, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});
    return v;
}

// Also centred on the origin. Upper and lower triangles take the ring in opposite order, so both
// sets of normals point outwards.
std::vector<float> MakeDiamond() {
    std::vector<float> v;
    const Vec3 top{0.0f, 0.5f, 0.0f};
    const Vec3 bottom{0.0f, -0.5f, 0.0f};
    const Vec3 ring[4] = {
        {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.5f}};
    for (int i = 0; i < 4; ++i) {
        AddTriangle(v, top, ring[(i + 1) % 4], ring[i]);
        AddTriangle(v, bottom, ring[i], ring[(i + 1) % 4]);
    }
    return v;
}

// Stands on y 0 and reaches y 1, unlike the cube.
std::vector<float> MakePrism() {
    constexpr int kSides = 8;
    std::vector<float> v;
    for (int i = 0; i < kSides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSides;
        // For the last side i + 1 is 8, a full turn, which closes the ring.
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSides;
        const Vec3 p0{0.5f * std::cos(a0), 0.0f, 0.5f * std::sin(a0)};
        const Vec3 p1{0.5f * std::cos(a1), 0.0f, 0.5f * std::sin(a1)};
        const Vec3 lift{0.0f, 1.0f, 0.0f};
        AddQuad(v, p0, p0 + lift, p1 + lift, p1);
        // lift is also the centre of the top face; the empty braces below are the centre of the
        // bottom one.
        AddTriangle(v, lift, p1 + lift, p0 + lift);
        AddTriangle(v, {}, p0, p1);
    }
    return v;
}

// Stands on y 0 with its tip at y 1, like the prism.
std::vector<float> MakePyramid() {
    std::vector<float> v;
    const Vec3 apex{0.0f, 1.0f, 0.0f};
    const Vec3 base[4] = {
        {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        AddTriangle(v, apex, base[(i + 1) % 4], base[i]);
    }
    AddQuad(v, base[0], base[1], base[2], base[3]);
    return v;
}

}  // namespace

Meshes::Mesh Meshes::Upload(const std::vector<float>& a_Vertices) {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.m_Vao);
    glGenBuffers(1, &mesh.m_Vbo);
    glBindVertexArray(mesh.m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.m_Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(a_Vertices.size() * sizeof(float)),
                 a_Vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers these settings and the bound buffer, so Draw binds nothing else.
    // The stride is six floats, with the normal after the first three.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    // Six floats make a vertex: the cube's 216 floats give 36.
    mesh.m_VertexCount = static_cast<GLsizei>(a_Vertices.size() / 6);
    glBindVertexArray(0);
    return mesh;
}

// A new MeshShape needs its upload here, or its entry stays empty. Calling this twice without
// Destroy would overwrite the names of live buffers.
void Meshes::Create() {
    m_Meshes[static_cast<int>(MeshShape::Cube)] = Upload(MakeCube());
    m_Meshes[static_cast<int>(MeshShape::Diamond)] = Upload(MakeDiamond());
    m_Meshes[static_cast<int>(MeshShape::Prism)] = Upload(MakePrism());
    m_Meshes[static_cast<int>(MeshShape::Pyramid)] = Upload(MakePyramid());
}

void Meshes::Destroy() {
    for (Mesh& mesh : m_Meshes) {
        glDeleteBuffers(1, &mesh.m_Vbo);
        glDeleteVertexArrays(1, &mesh.m_Vao);
        // Zeroed names make a second Destroy do nothing.
        mesh = {};
    }
}

void Meshes::Draw(MeshShape a_Shape) const {
    const Mesh& mesh = m_Meshes[static_cast<int>(a_Shape)];
    glBindVertexArray(mesh.m_Vao);
    glDrawArrays(GL_TRIANGLES, 0, mesh.m_VertexCount);
}

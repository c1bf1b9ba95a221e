#pragma once

#include <vector>

#include "app/Gl.h"

// The few shapes the island is drawn with, uploaded once. Every shape spans about one unit.
enum class MeshShape { Cube, Diamond, Prism, Pyramid, Count };

class Meshes {
public:
    void Create();
    void Destroy();
    // Binds and draws the shape with the current program and uniforms.
    void Draw(MeshShape a_Shape) const;

private:
    struct Mesh {
        GLuint m_Vao = 0;
        GLuint m_Vbo = 0;
        GLsizei m_VertexCount = 0;
    };

    static Mesh Upload(const std::vector<float>& a_Vertices);

    Mesh m_Meshes[static_cast<int>(MeshShape::Count)];
};

#pragma once

#include "content/kit/Pen.h"
#include "engine/render/RenderTypes.h"

#include <array>
#include <string>

namespace Zavrinto::Content {

/// Which of a drawing's faces its mesh keeps.
enum class Faces {
    All,
    /// Those turned to the world camera or to the sun: for meshes whose object is never rotated.
    Seen,
};

/// Collects what pens draw, and makes one mesh of it.
class MeshBuilder {
public:
    struct Triangle {
        std::array<Engine::Vector3, 3> Corners;
        Engine::Vector3 Normal;
        Engine::Color Color;
    };

    /// How the world camera is turned.
    static Engine::Quaternion ViewRotation();

    Pen Origin() { return Pen(*this); }
    /// One without an area is left out.
    void AddTriangle(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Color color);
    const std::vector<Triangle>& Triangles() const { return _triangles; }
    Engine::MeshPtr Build(std::string name, Faces faces = Faces::All) const;

private:
    std::vector<Triangle> _triangles;
};

} // namespace Zavrinto::Content

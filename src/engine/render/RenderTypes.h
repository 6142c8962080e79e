#pragma once

#include <memory>

namespace Engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Shader;
class Texture;
class VertexBuffer;

// Drawing resources are shared, live in main memory, and reach the graphics device when they are first drawn.
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;
using ShaderPtr = std::shared_ptr<const Shader>;
using TexturePtr = std::shared_ptr<Texture>;

enum class ShadowCastingMode { Off, On, ShadowsOnly };

} // namespace Engine

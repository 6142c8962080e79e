#pragma once

#include "engine/core/Signal.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layers.h"

#include <cstddef>
#include <filesystem>

namespace Engine {

/// What the last frame drew.
struct DrawStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
    /// Not counted in the two above.
    int ShadowDrawCalls = 0;
    int ShadowTriangles = 0;
    /// Bytes of vertices and indices sent to the device, which gets only what changed; shadows included.
    std::size_t GeometryBytesSent = 0;
};

struct GraphicsSettings {
    /// Off, a frame draws nothing, and pictures are made only when asked for. A window turns it on.
    bool DrawEveryFrame = false;
    /// Off, no context is opened for such a picture either: it stays blank.
    bool AllowHeadlessContext = true;
    /// Four samples a pixel, for the cameras that ask for it.
    bool AntiAliasing = true;
    /// How many of its largest levels a texture with mip maps skips in a camera's picture. Blits skip none.
    int GlobalMipLimit = 0;
};

/// One instanced draw. Everything is copied or shared, so nothing needs to outlast the call.
struct InstancedDraw {
    MeshPtr Geometry;
    int SubMesh = 0;
    MaterialPtr Surface;
    std::span<const Matrix4x4> Matrices;
    const MaterialPropertyBlock* Properties = nullptr;
    ShadowCastingMode CastShadows = ShadowCastingMode::On;
    bool ReceiveShadows = true;
    int Layer = Layers::Default;
    /// Null for every camera.
    Camera* Target = nullptr;
    /// What InstancesBounds gives for the mesh and matrices, where the caller keeps it; computed when null.
    const Bounds* WorldBounds = nullptr;
    /// Not 0: the caller's promise that draws with this version have the same matrices and properties, so that what
    /// was copied and sent for an earlier one serves again. Take a new one from NewVersion whenever they change.
    std::uint64_t Version = 0;
};

/// The frame's drawing: each enabled camera by depth, then the overlay, then the developer overlay.
namespace Graphics {

inline constexpr std::size_t MaxInstancesPerDraw = 1023;

GraphicsSettings& Settings();
const DrawStatistics& Statistics();

/// Before a camera chooses what it sees: the time for DrawMeshInstanced.
Signal<Camera&>& PreCull();
/// For drawing that has no Renderer, such as a canvas. The listener checks Camera::SeesLayer itself, and changes no
/// scene object.
Signal<Camera&, DrawList&>& CollectingForCamera();
/// Likewise, above every camera. Units are screen pixels from the lower left, and z does not matter.
Signal<DrawList&>& CollectingOverlay();

/// Draws in this frame only; from PreCull, in that camera's pass only. Throws above MaxInstancesPerDraw.
void DrawMeshInstanced(const InstancedDraw& draw);
/// A number that no earlier call returned, for the versions of what is drawn.
std::uint64_t NewVersion();
/// The world bounds of a copy of `mesh` at each of `matrices`, which must not be empty.
Bounds InstancesBounds(const Mesh& mesh, std::span<const Matrix4x4> matrices);
/// Fills `target` with `source`, which a material gets as its "_MainTex".
void Blit(Texture& source, RenderTexture& target, const Material* material = nullptr);

/// Whether pictures can be drawn. Without a window, this opens a headless context.
bool CanDraw();
/// Draws the scene as it is now. Throws InvalidOperationException when nothing can be drawn.
TexturePtr CaptureScreen();
/// The same as a PNG file. Also throws FileException.
void SaveScreenshot(const std::filesystem::path& file);

} // namespace Graphics
} // namespace Engine

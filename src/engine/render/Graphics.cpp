/*
 * Gives the rest of the engine a set of free functions over the one RenderPipeline. Settings,
 * statistics and signals are references into that instance, so changes through them act on it
 * directly. Blit and CaptureScreen first ask CanDraw, which may open a context; without one, Blit
 * does nothing and CaptureScreen throws.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Exceptions.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/storage/Files.h"

namespace Engine::Graphics {

GraphicsSettings& Settings()
{
    return RenderPipeline::Instance().Settings;
}

const DrawStatistics& Statistics()
{
    return RenderPipeline::Instance().Statistics;
}

Signal<Camera&>& PreCull()
{
    return RenderPipeline::Instance().PreCull;
}

Signal<Camera&, DrawList&>& CollectingForCamera()
{
    return RenderPipeline::Instance().CollectingForCamera;
}

Signal<DrawList&>& CollectingOverlay()
{
    return RenderPipeline::Instance().CollectingOverlay;
}

void DrawMeshInstanced(const InstancedDraw& draw)
{
    RenderPipeline::Instance().Queue(draw);
}

std::uint64_t NewVersion()
{
    // Counts for the whole process, because a vertex buffer needs no Runtime.
    static std::uint64_t last = 0;
    // The first number is 1, so 0 stays free to mean that a draw has no version.
    return ++last;
}

Bounds InstancesBounds(const Mesh& mesh, std::span<const Matrix4x4> matrices)
{
    // Starts from the first copy's box, so that the world's origin is not drawn into the union;
    // this is why `matrices` must not be empty.
    Bounds bounds = mesh.LocalBounds().Transformed(matrices.front());
    for (const Matrix4x4& matrix : matrices)
        bounds.Encapsulate(mesh.LocalBounds().Transformed(matrix));
    return bounds;
}

void Blit(Texture& source, RenderTexture& target, const Material* material)
{
    // OpenGL ES leaves the result undefined when a texture is read while it is being drawn to.
    if (&source == &target)
        throw InvalidOperationException("A texture can't be copied onto itself.");
    // Without a context the target is left as it was.
    if (!CanDraw())
        return;
    const Material copy(Shader::Find("Copy"));
    const VertexBuffer& quad = Mesh::Quad()->Buffer();
    // Blits turn depth off, so whatever depth the target holds can't hide the copy.
    const Gl::PassView view{.TargetSize = target.Size(), .UsesDepth = false};
    target.BindAsTarget();
    Gl::Painter(view).Draw({.Geometry = &quad,
                            .IndexCount = quad.IndexCount(),
                            .Surface = material ? material : &copy,
                            .MainTexture = &source,
                            .Transform = Trs({0, 0, 0}, NoRotation, {2, 2, 1})});
}

bool CanDraw()
{
    return Gl::Context::Instance().EnsureOpen();
}

TexturePtr CaptureScreen()
{
    if (!CanDraw())
        throw InvalidOperationException("The screen can't be captured without an OpenGL ES 3 context.");
    RenderPipeline& pipeline = RenderPipeline::Instance();
    // Draws a fresh frame first, so the picture shows the scene as it is now and not as it was
    // last presented.
    pipeline.DrawFrame();
    TexturePtr picture = pipeline.ScreenTarget().ReadBack();

    // A window ignores what cameras leave in the alpha channel.
    const std::span<std::uint8_t> bytes = picture->EditPixels();
    // Alpha is the fourth byte of each pixel, so the loop sets bytes 3, 7, 11 and so on to opaque.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        bytes[alpha] = 0xFF;
    return picture;
}

void SaveScreenshot(const std::filesystem::path& file)
{
    // The picture is captured and encoded before the write begins, so a capture that throws leaves
    // the file untouched.
    Files::WriteAtomically(std::filesystem::absolute(file), CaptureScreen()->EncodeToPng());
}

} // namespace Engine::Graphics

/*
 * Makes meshes, textures and render textures through the engine's factories and names each before
 * the caller sees it. The caller holds the shared pointer and gives it up through the header's
 * Destroy.
 */
#include "modules/helpers/GeneratedAssetsHelper.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace Zavrinto::Modules::GeneratedAssetsHelper {

using namespace Engine;

MeshPtr CreateMesh(std::string name)
{
    return Mesh::Create(std::move(name));
}

TexturePtr CreateTexture2D(std::string name, int width, int height, TextureFormat format, bool mipChain)
{
    TexturePtr texture = Texture::Create(width, height, {.Format = format, .MipMaps = mipChain});
    // The name is set separately, as the create call takes only size and options.
    texture->SetName(std::move(name));
    return texture;
}

RenderTexturePtr CreateRenderTexture(std::string name, int width, int height, int depthBits, FilterMode filter)
{
    RenderTexturePtr target = RenderTexture::Create(width, height, depthBits, {.Filter = filter});
    target->SetName(std::move(name));
    return target;
}

} // namespace Zavrinto::Modules::GeneratedAssetsHelper

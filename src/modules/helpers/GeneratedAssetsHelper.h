#pragma once

#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"

namespace Zavrinto::Modules::GeneratedAssetsHelper {

// Named assets that are made while the game runs.

Engine::MeshPtr CreateMesh(std::string name);
Engine::TexturePtr CreateTexture2D(std::string name, int width, int height, Engine::TextureFormat format,
                                   bool mipChain);
Engine::RenderTexturePtr CreateRenderTexture(std::string name, int width, int height, int depthBits,
                                             Engine::FilterMode filter);

/// Clears the reference now, and lets go of the asset at the frame's next safe point.
template <class Asset>
void Destroy(std::shared_ptr<Asset>& asset)
{
    std::shared_ptr<Asset> released = std::exchange(asset, nullptr);
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent(); runtime && released)
        runtime->ReleaseLater(std::move(released));
}

} // namespace Zavrinto::Modules::GeneratedAssetsHelper

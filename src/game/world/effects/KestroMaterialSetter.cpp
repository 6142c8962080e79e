/*
 * Stores two textures and writes them to the property block of the object's renderer, again after
 * each change.
 */
#include "game/world/effects/KestroMaterialSetter.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

using namespace Engine;

void KestroMaterialSetter::SetMainMap(TexturePtr texture)
{
    _mainMap = std::move(texture);
    Apply();
}

void KestroMaterialSetter::SetAmbientOcclusionMap(TexturePtr texture)
{
    _ambientOcclusionMap = std::move(texture);
    Apply();
}

void KestroMaterialSetter::Apply()
{
    auto* renderer = Object().GetComponent<Renderer>();
    if (!renderer)
        return;
    // A null main map is skipped, leaving whatever the block or the material already has, whereas
    // missing ambient occlusion is replaced by plain white.
    if (_mainMap)
        renderer->propertyBlock.SetTexture("_MainTex", _mainMap);
    renderer->propertyBlock.SetTexture("_AmbientOcclusionTex",
                                       _ambientOcclusionMap ? _ambientOcclusionMap : Texture::White());
}

} // namespace Zavrinto::Game

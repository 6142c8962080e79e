/*
 * Draws height data as a mesh built once, with foliage that can be hidden.
 */
#include "engine/render/Terrain.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// The base comes first, so BuildMesh runs before `data` is moved.
Terrain::Terrain(TerrainDataPtr data, MaterialPtr material)
    : MeshRenderer(Require(data, "A terrain's data").BuildMesh(), std::move(material)), _data(std::move(data))
{}

void Terrain::SetDrawsTreesAndFoliage(bool draws)
{
    _drawsTreesAndFoliage = draws;
    if (foliage)
        foliage->SetActive(draws);
}

} // namespace Engine

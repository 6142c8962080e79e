/*
 * Writes a sprite's place in its texture into an image's vertices, recomputing it only when the
 * sprite changes.
 */
#include "game/ui/effects/FxUiAtlasCoords.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/VertexHelper.h"

namespace Zavrinto::Game {

using namespace Engine;

void FxUiAtlasCoords::ModifyMesh(VertexHelper& mesh)
{
    for (UiVertex& vertex : mesh.Vertices()) {
        vertex.Uv1 = _xValues;
        vertex.Uv2 = _yValues;
    }
}

void FxUiAtlasCoords::Update()
{
    if (!target || !target->GetSprite() || target->GetSprite() == _lastSprite)
        return;
    _lastSprite = target->GetSprite();
    const Rect& part = _lastSprite->TextureRect();
    // Start and size become fractions of the texture: X 256 and Width 128 in a texture 1024 wide
    // give 0.25 and 0.125.
    _xValues = Vector2(part.X, part.Width) / _lastSprite->TextureSize().x;
    _yValues = Vector2(part.Y, part.Height) / _lastSprite->TextureSize().y;
    // Asks for a mesh rebuild, so ModifyMesh can write the new values.
    target->SetVerticesDirty();
}

} // namespace Zavrinto::Game

/*
 * Wraps a given texture in an unpacked sprite and draws it as one quad over the object's
 * rectangle, tinted by the graphic's colour.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

std::shared_ptr<Texture> RawImage::GetTexture() const
{
    return _sprite ? _sprite->GetTexture() : nullptr;
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture)
{
    // FromTexture requires a texture, so null clears the sprite instead.
    _sprite = texture ? Sprite::FromTexture({}, std::move(texture)) : nullptr;
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& uv)
{
    _uvRect = uv;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh)
{
    mesh.AddQuad(GetRectTransform().GetRect(), _uvRect, GetColor());
}

} // namespace Engine

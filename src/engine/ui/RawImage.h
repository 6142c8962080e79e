#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

/// Shows a texture, such as a download or what a camera rendered, at the price of a draw call.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> GetTexture() const;
    /// Without a texture it shows plain colour.
    void SetTexture(std::shared_ptr<Texture> texture);
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv);

    const Sprite* MainSprite() const override { return _sprite.get(); }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace Engine

#pragma once

#include "content/theme/Theme.h"
#include "engine/ui/Image.h"

namespace Zavrinto::Content {

/// A rounded shape of any size with its lip, rim and shadow, in the image's colour. It asks its layout for no room.
/// As a filled image it is the fill of a bar; given a sprite, it shows that instead.
class Surface final : public Engine::Image {
public:
    void SetStyle(const Theme::SurfaceStyle& style);

    float PreferredSize(int) const override { return -1; }

private:
    void OnPopulateMesh(Engine::VertexHelper& mesh) override;
    Engine::Rect ShownArea() const;

    Theme::SurfaceStyle _style;
};

/// An image that stays empty, rather than white, while it has no sprite.
class IconImage final : public Engine::Image {
private:
    void OnPopulateMesh(Engine::VertexHelper& mesh) override;
};

/// A rectangle that blends from its colour at the top to another at the bottom.
class GradientImage final : public Engine::Graphic {
public:
    Engine::Color bottomColor;

private:
    void OnPopulateMesh(Engine::VertexHelper& mesh) override;
};

} // namespace Zavrinto::Content

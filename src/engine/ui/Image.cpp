/*
 * Builds the mesh of a sprite or a plain rectangle. OnPopulateMesh first settles the drawn area,
 * then picks a radial fan, nine slices or a single quad; a straight fill crops the last two
 * through AddCropped. Setters mark the mesh dirty, and those that can alter PreferredSize mark the
 * layout as well.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

namespace {

/// The four cuts of a sliced sprite along one axis.
struct Slices {
    std::array<float, 4> Position;
    std::array<float, 4> Uv;
};

// The border holds the low sides in its first two components and the high sides in the last two.
// An area from 0 to 100 with borders 10 and 20 is cut at 0, 10, 80 and 100; if the sprite is 40
// wide, the picture is cut at 0, 0.25, 0.5 and 1.
Slices Slice(const Rect& area, int axis, Vector4 border, Vector4 uvBorder)
{
    const float low = area.Min()[axis];
    const float high = area.Max()[axis];
    return {{low, low + border[axis], high - border[axis + 2], high}, {0, uvBorder[axis], 1 - uvBorder[axis + 2], 1}};
}

/// Borders that do not fit shrink along both axes, so that round corners stay round.
Vector4 FitBorder(Vector4 border, Vector2 size)
{
    float scale = 1;
    for (const int axis : {0, 1}) {
        const float both = border[axis] + border[axis + 2];
        if (both > size[axis])
            scale = std::min(scale, size[axis] / both);
    }
    return border * scale;
}

void AddCropped(VertexHelper& mesh, const Rect& area, const Rect& uv, const Rect& visible, Color color)
{
    // Cuts the picture along with the shape instead of squeezing it: if the left quarter of the
    // area is visible, the picture runs from 0 to 0.25. Leaving early on an empty part also drops
    // cells of a border that is 0 and keeps uvAt from dividing by an empty area.
    const Rect shown = area.Intersection(visible);
    if (shown.Width <= 0 || shown.Height <= 0)
        return;
    const auto uvAt = [&](Vector2 point) { return uv.Min() + (point - area.Min()) / area.Size() * uv.Size(); };
    mesh.AddQuad(shown, Rect::FromMinMax(uvAt(shown.Min()), uvAt(shown.Max())), color);
}

Rect FilledPart(Rect area, FillMethod method, float amount)
{
    if (method == FillMethod::FromRight)
        area.X += area.Width * (1 - amount);
    if (method == FillMethod::FromTop)
        area.Y += area.Height * (1 - amount);
    (method == FillMethod::FromLeft || method == FillMethod::FromRight ? area.Width : area.Height) *= amount;
    return area;
}

} // namespace

void Image::SetSprite(SpritePtr sprite)
{
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetType(ImageType type)
{
    _type = type;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetPreserveAspect(bool preserve)
{
    _preserveAspect = preserve;
    // PreferredSize does not depend on this, so the layout is left alone.
    SetVerticesDirty();
}

void Image::SetBorderScale(float scale)
{
    _borderScale = scale;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetFillMethod(FillMethod method)
{
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount)
{
    // Both sides are clamped, so setting 1.5 on a full image rebuilds nothing.
    if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount))
        SetVerticesDirty();
}

void Image::SetNativeSize()
{
    if (!_sprite)
        return;
    for (const int axis : {0, 1})
        GetRectTransform().SetSizeWithCurrentAnchors(axis, _sprite->Size()[axis]);
}

float Image::PreferredSize(int axis) const
{
    if (!_sprite)
        return 0;
    const Vector4 border = _sprite->Border() * _borderScale;
    // Sliced borders of 10 and 20 at a scale of 0.5 ask for 15, just enough to show both without
    // shrinking them.
    return IsSliced() ? border[axis] + border[axis + 2] : _sprite->Size()[axis];
}

bool Image::IsSliced() const
{
    // Holds for Filled as well as Sliced. Without a sprite or a border both are drawn as one
    // stretched quad.
    return _type != ImageType::Simple && _sprite && _sprite->Border() != Vector4(0);
}

Rect Image::DrawnArea() const
{
    const Rect rect = GetRectTransform().GetRect();
    if (!_preserveAspect || !_sprite || IsSliced())
        return rect;
    // A sprite of 50 x 50 in 200 x 100 has room for 4 and 2 times its size; the smaller keeps it
    // inside, at 100 x 100. The pivot is the origin of the local space, so at a pivot of 0.5 the
    // area starts at -50.
    const Vector2 room = rect.Size() / _sprite->Size();
    const Vector2 size = _sprite->Size() * std::min(room.x, room.y);
    const Vector2 min = -size * GetRectTransform().Pivot();
    return Rect::FromMinMax(min, min + size);
}

void Image::OnPopulateMesh(VertexHelper& mesh)
{
    const Rect area = DrawnArea();
    if (area.Width <= 0 || area.Height <= 0)
        return;
    const bool filled = _type == ImageType::Filled;
    // Radial fills go first because they draw the sprite stretched whole, without regard to its
    // border.
    if (filled && (_fillMethod == FillMethod::Clockwise || _fillMethod == FillMethod::CounterClockwise))
        return AddRadialFill(mesh, area);

    const Rect visible = filled ? FilledPart(area, _fillMethod, _fillAmount) : area;
    if (IsSliced())
        AddSlices(mesh, area, visible);
    else
        AddCropped(mesh, area, {0, 0, 1, 1}, visible, GetColor());
}

void Image::AddSlices(VertexHelper& mesh, const Rect& area, const Rect& visible) const
{
    const Vector4 border = FitBorder(_sprite->Border() * _borderScale, area.Size());
    // Taken from the sprite's unscaled border, since scaling or shrinking changes where the cuts
    // fall on screen but not where they lie in the picture.
    const Vector4 uvBorder = _sprite->Border() / Vector4(_sprite->Size(), _sprite->Size());
    const Slices x = Slice(area, 0, border, uvBorder);
    const Slices y = Slice(area, 1, border, uvBorder);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell =
                Rect::FromMinMax({x.Position[column], y.Position[row]}, {x.Position[column + 1], y.Position[row + 1]});
            const Rect uv = Rect::FromMinMax({x.Uv[column], y.Uv[row]}, {x.Uv[column + 1], y.Uv[row + 1]});
            AddCropped(mesh, cell, uv, visible, GetColor());
        }
    }
}

void Image::AddRadialFill(VertexHelper& mesh, const Rect& area) const
{
    const float direction = _fillMethod == FillMethod::Clockwise ? 1 : -1;
    const auto vertexAt = [&](Vector2 uv) {
        return UiVertex{.Position = {area.Min() + area.Size() * uv, 0}, .Color = GetColor(), .Uv0 = uv};
    };
    const auto onEdge = [&](float turns) {
        // Angles past the fill amount are held at it, so the last quad ends exactly there: at 0.3
        // the second quad spans only 0.25 to 0.3.
        const float angle = std::min(turns, _fillAmount) * glm::two_pi<float>();
        const Vector2 ray{std::sin(angle) * direction, std::cos(angle)};
        // Dividing by the larger component pushes the ray out to the edge of the unit square.
        // Clockwise, 0.125 turns gives equal components and so lands on the corner (1, 1),
        // whatever the rectangle's proportions.
        return vertexAt(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // A quad for each quarter: its middle is the rectangle's corner.
    for (float start = 0; start < _fillAmount; start += 0.25f)
        mesh.AddQuad({vertexAt({0.5f, 0.5f}), onEdge(start), onEdge(start + 0.125f), onEdge(start + 0.25f)});
}

} // namespace Engine

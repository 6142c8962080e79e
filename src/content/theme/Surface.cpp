/*
 * Draws the theme's rounded shapes as meshes of stretched disc sprites. Surface lays shadow, rim,
 * lip, face and gloss over one another in that order, shrinking the area as it goes. The image's
 * current colour gives the face, the lip is derived from it, and its alpha fades the other layers,
 * so recolouring needs no new style. The two smaller graphics only adjust the ordinary mesh.
 */
#include "content/theme/Surface.h"

#include "content/theme/Shapes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Zavrinto::Content {

using namespace Engine;

namespace {

constexpr Color ShadowColor = Color::Hex(0x1B1208, 0.34f);
constexpr float GlossAlpha = 0.2f;

enum class Middle { Drawn, Covered };

Color LipOf(Color face)
{
    // Paper would only turn grey in the shade.
    constexpr Color PaperShade{0.92f, 0.83f, 0.68f, 1};
    // Judged by the darkest channel: Sand, with a blue of about 0.73, counts as paper, while Grey,
    // with a red of about 0.66, is deepened.
    const bool isPaper = std::min({face.R, face.G, face.B}) > 0.7f;
    return isPaper ? face * PaperShade : Theme::Deepened(face, 0.5f);
}

Rect Inset(const Rect& area, float margin)
{
    return Rect::FromMinMax(area.Min() + margin, area.Max() - margin);
}

/// The quarters of a round picture in the corners, and its centre lines stretched between them.
void AddSliced(VertexHelper& mesh, const Rect& area, float radius, const Sprite& round, Color color, Middle middle)
{
    constexpr std::array Uv{0.0f, 0.5f, 0.5f, 1.0f};
    // A 100 by 40 area with radius 20 is cut at 0, 20, 80, 100 across and 0, 20, 20, 40 up; its
    // middle row has no height and is skipped, which leaves six quads.
    const std::array<Vector2, 4> cuts{area.Min(), area.Min() + radius, area.Max() - radius, area.Max()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::FromMinMax({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            const bool covered = middle == Middle::Covered && row == 1 && column == 1;
            if (covered || cell.Width <= 0 || cell.Height <= 0)
                continue;
            const Rect uv = Rect::FromMinMax({Uv[column], Uv[row]}, {Uv[column + 1], Uv[row + 1]});
            mesh.AddQuad(cell, uv, color, {.Picture = &round});
        }
    }
}

float FitRadius(const Rect& area, float radius)
{
    return Clamp(radius, 1.0f, std::min(area.Width, area.Height) / 2);
}

void AddRounded(VertexHelper& mesh, const Rect& area, float radius, Color color, Middle middle = Middle::Drawn)
{
    radius = FitRadius(area, radius);
    AddSliced(mesh, area, radius, *Shapes::Disc(radius), color, middle);
}

void AddShadow(VertexHelper& mesh, Rect area, float radius, float reach, float alpha)
{
    // A negative margin grows the area. With a reach of 44 the shadow ends up standing out by 44
    // at the sides, about 62 below and 26 above.
    area = Inset(area, -reach);
    area.Y -= reach * 0.4f;
    const Color color = ShadowColor.WithAlpha(ShadowColor.A * alpha);
    AddSliced(mesh, area, FitRadius(area, radius + reach * 1.5f), *Shapes::ShadowDisc(), color, Middle::Covered);
}

} // namespace

void Surface::SetStyle(const Theme::SurfaceStyle& style)
{
    _style = style;
    SetColor(style.Fill);
    // Asked for separately, since a new radius or lip can come with the same fill.
    SetVerticesDirty();
}

void Surface::OnPopulateMesh(VertexHelper& mesh)
{
    if (GetSprite())
        return Image::OnPopulateMesh(mesh);
    Rect area = ShownArea();
    if (area.Width <= 0 || area.Height <= 0)
        return;

    // The layers below the face leave out what it covers: pixels are what drawing costs.
    const Color color = GetColor();
    float radius = FitRadius(area, _style.Radius);
    if (_style.Shadow > 0)
        AddShadow(mesh, area, radius, _style.Shadow, color.A);
    if (_style.Rim > 0) {
        AddRounded(mesh, area, radius, _style.RimColor.WithAlpha(_style.RimColor.A * color.A), Middle::Covered);
        area = Inset(area, _style.Rim);
        radius -= _style.Rim;
    }
    if (_style.Lip > 0) {
        // Just high enough for the strip's upper corners to hide behind the face. With radius 52
        // and lip 14 it is 118 high: its upper corners start at 66, where the lower corners of the
        // face, raised by 14, end.
        const float height = std::min(area.Height, 2 * radius + _style.Lip);
        AddRounded(mesh, {area.X, area.Y, area.Width, height}, radius, LipOf(color));
        area = Rect::FromMinMax({area.X, area.Y + _style.Lip}, area.Max());
    }
    AddRounded(mesh, area, radius, color);
    if (_style.Gloss) {
        const float margin = std::min(8.0f, area.Height / 8);
        const Rect upperHalf = Rect::FromMinMax({area.X + margin, area.Center().y}, area.Max() - margin);
        if (radius < area.Width / 2 - 1)
            AddRounded(mesh, upperHalf, radius - margin, Theme::White.WithAlpha(GlossAlpha * color.A));
    }
}

Rect Surface::ShownArea() const
{
    const Rect whole = GetRectTransform().GetRect();
    if (Type() != ImageType::Filled)
        return whole;
    // A sliver becomes a dot, so that it stays inside the round end of its track.
    const float width = whole.Width * FillAmount();
    // At a twentieth of a 400 by 52 track the width is 20, so the height drops to 20 too. An empty
    // bar has no width, and OnPopulateMesh then draws nothing.
    const float height = std::min(whole.Height, width);
    return {whole.X, whole.Center().y - height / 2, width, height};
}

void IconImage::OnPopulateMesh(VertexHelper& mesh)
{
    if (GetSprite())
        Image::OnPopulateMesh(mesh);
}

void GradientImage::OnPopulateMesh(VertexHelper& mesh)
{
    Graphic::OnPopulateMesh(mesh);
    const float middle = GetRectTransform().GetRect().Center().y;
    for (UiVertex& vertex : mesh.Vertices()) {
        // Drawing blends between the two rows of vertices. This colour is taken as it stands, so
        // the graphic's own colour and alpha reach only the top.
        if (vertex.Position.y < middle)
            vertex.Color = bottomColor;
    }
}

} // namespace Zavrinto::Content

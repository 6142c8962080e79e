/*
 * Draws building parts by moving pens about and adding boxes, panels and prisms through them.
 * Walls makes a Block, the roofs build on its top, and the details go on the wall pens it hands
 * out. Most drawing calls return a pen that the next call continues from, which is how layers
 * stack without coordinates being repeated. The functions keep no state, so their order matters
 * only where one needs another's pen or Block.
 */
#include "content/kit/Architecture.h"

#include "content/kit/Lettering.h"

namespace Zavrinto::Content::Kit {

using namespace Palette;

namespace {

constexpr float Eaves = 0.7f;
constexpr float FrameWidth = 0.25f;

/// Clockwise, from the left end over the top.
std::vector<Vector2> HalfEllipse(Vector2 radii, int segments, float baseline = 0)
{
    // Gives segments + 1 points. The minus before the cosine starts the curve at the left: with 4
    // segments and radii of 1 it runs from (-1, 0) over (0, 1) to (1, 0).
    std::vector<Vector2> points;
    for (int step = 0; step <= segments; ++step) {
        const float angle = glm::radians(180 * float(step) / float(segments));
        points.emplace_back(-radii.x * std::cos(angle), baseline + radii.y * std::sin(angle));
    }
    return points;
}

void Pane(Pen wall, Vector2 size)
{
    // The glint is a triangle in the upper left corner. On a pane of 1.8 by 2.2 it starts 0.22
    // below the middle on the left edge and ends 0.45 right of the middle on the top edge.
    const Vector2 half = size / 2.0f;
    wall.Panel(size.x, size.y, Glass)
        .Shape({{-half.x, -half.y * 0.2f}, {-half.x, half.y}, {half.x * 0.5f, half.y}}, Glint);
}

/// One side of a roof, from the ridge down to +x, in courses of tiles.
void Slope(Pen ridge, float run, float rise, float length, Color tiles)
{
    constexpr int Courses = 4;
    constexpr float Thickness = 0.4f;
    // The overhang is added to the slope's own length. A run of 4 and a rise of 3 give (5 + 0.7) /
    // 4 = 1.425 a course.
    const float course = (std::hypot(run, rise) + Eaves) / Courses;
    const Pen slope = ridge.Rolled(-glm::degrees(std::atan2(rise, run)));
    // The box is centred on its pen, so moving it by half its length puts its upper edge at the
    // ridge.
    const Pen top =
        slope.At(course * Courses / 2, 0).Box({course * Courses, Thickness, length}, tiles.Shaded(0.85f), tiles);
    // Only courses 1 and 3 get a strip, and the box's top colour shows between them.
    for (int row = 1; row < Courses; row += 2)
        top.At(Spread(row, Courses, course), Pen::Layer).Floor(course, length, tiles.Shaded(0.93f));
}

} // namespace

float Spread(int index, int count, float spacing)
{
    // Three items 2 apart lie at -2, 0 and 2, and four at -3, -1, 1 and 3.
    return (float(index) - float(count - 1) / 2) * spacing;
}

Block Walls(Pen pen, Vector3 size, Color color)
{
    pen.Box(size, color);
    return {pen, size};
}

void Band(const Block& block, float y, float height, Color color)
{
    block.Base.At(0, y).Box({block.Size.x + 0.4f, height, block.Size.z + 0.4f}, color);
}

Pen FlatRoof(const Block& block, Color parapet, Color deck)
{
    constexpr float Thickness = 0.6f;
    constexpr float Height = 0.8f;
    const float width = block.Size.x;
    const float depth = block.Size.z;
    // The front and back pieces cover the corners, and the side pieces fit between them without
    // overlapping. On a block of 10 by 8 they are 10.6 and 7.4 long.
    for (const float side : {-0.5f, 0.5f}) {
        block.Top(0, side * depth).Box({width + Thickness, Height, Thickness}, parapet);
        block.Top(side * width, 0).Box({Thickness, Height, depth - Thickness}, parapet);
    }
    return block.Top().At(0, Pen::Layer).Floor(width, depth, deck);
}

void GableRoof(const Block& block, float height, Color tiles, Color gable)
{
    const float run = block.Size.x / 2;
    const float length = block.Size.z + 2 * Eaves;
    // The gable is only as deep as the walls, while the slopes reach past it by Eaves at both
    // ends.
    block.Top().Prism({{-run, 0}, {0, height}, {run, 0}}, block.Size.z, gable);
    const Pen ridge = block.Top().At(0, height);
    Slope(ridge, run, height, length, tiles);
    Slope(ridge.Turned(180), run, height, length, tiles);
    ridge.Box({0.7f, 0.5f, length + 0.2f}, tiles.Shaded(0.85f));
}

void PitchedRoof(const Block& block, float height, Color tiles, Color gable)
{
    // Swapping width and depth makes up for the quarter turn, so the roof still covers the same
    // walls.
    GableRoof({block.Base.Turned(90), {block.Size.z, block.Size.y, block.Size.x}}, height, tiles, gable);
}

Pen HipRoof(const Block& block, float height, Color tiles)
{
    const Vector2 eaves(block.Size.x + 2 * Eaves, block.Size.z + 2 * Eaves);
    // Taking the shorter side off both gives all four slopes the same pitch. A block of 10 by 6
    // has eaves of 11.4 by 7.4 and a ridge 4 long and 0 wide, and a square one comes to a point.
    const Vector2 ridge = eaves - std::min(eaves.x, eaves.y);
    const Vector2 middle = (eaves + ridge) / 2.0f;
    return block.Top()
        .Box({eaves.x, 0.35f, eaves.y}, White)
        .Taper(eaves, middle, height / 2, tiles.Shaded(0.94f))
        .Taper(middle, ridge, height / 2, tiles);
}

void VaultedRoof(const Block& block, float height, Color sheets, Color ends)
{
    constexpr int Segments = 8;
    const float radius = block.Size.x / 2;
    block.Top().Prism(HalfEllipse({radius + 0.4f, height}, Segments), block.Size.z + 0.6f, sheets, sheets.Shaded(0.9f));
    // Lies on the front end of the barrel, which reaches 0.3 past the wall. Being smaller than the
    // barrel, it leaves a rim of sheets round it.
    block.Top(0, -block.Size.z / 2 - 0.3f).Shape(HalfEllipse({radius - 0.3f, height - 0.6f}, Segments), ends);
}

void Window(Pen wall, Vector2 size, Color frame)
{
    // The size is that of the glass, and the frame adds to it: 1.8 by 2.2 becomes 2.3 by 2.7.
    Pane(wall.Panel(size.x + 2 * FrameWidth, size.y + 2 * FrameWidth, frame), size);
}

void Windows(Pen wall, Vector2Int count, Vector2 spacing, Vector2 size, Color frame)
{
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column)
            Window(wall.At(Spread(column, count.x, spacing.x), Spread(row, count.y, spacing.y)), size, frame);
    }
}

void Glazing(Pen wall, Vector2 size, int panes, Color frame)
{
    // Only one FrameWidth is added across, because every pane also gives up half of one at each
    // side. A width of 6 in 3 panes makes panes of 1.75 with bars and edges of 0.25.
    const Pen backing = wall.Panel(size.x + FrameWidth, size.y + 2 * FrameWidth, frame);
    const float spacing = size.x / float(panes);
    for (int pane = 0; pane < panes; ++pane)
        Pane(backing.At(Spread(pane, panes, spacing), 0), {spacing - FrameWidth, size.y});
}

Pen Arch(Pen wall, Vector2 size, Color color)
{
    const float radius = size.x / 2;
    // The half circle is lowered by its radius so that its top meets the panel's. At 2 by 3 it
    // springs from 0.5 and peaks at 1.5. The height has to be at least half the width, or it would
    // spring from below the foot.
    std::vector<Vector2> outline = HalfEllipse({radius, radius}, 4, size.y / 2 - radius);
    outline.emplace_back(radius, -size.y / 2);
    outline.emplace_back(-radius, -size.y / 2);
    return wall.Shape(outline, color);
}

void ArchedWindow(Pen wall, Vector2 size, Color frame)
{
    Arch(Arch(wall, size + 2 * FrameWidth, frame), size, Glass).Panel(size.x, 0.2f, frame);
}

void Sign(Pen wall, std::string_view text, float letterHeight, Color board, Color letters)
{
    constexpr float Depth = 0.4f;
    const Vector3 size(LetteringWidth(text, letterHeight) + letterHeight * 0.6f, letterHeight * 1.8f, Depth);
    // Walls stand on their foot, so the pen goes down by half the height to centre the board. It
    // also moves out by half the depth, which puts the board's back against the wall.
    const Block panel = Walls(wall.At(0, -size.y / 2, -Depth / 2), size, board);
    Lettering(panel.Front(0, size.y / 2), text, letterHeight, letters);
}

void ClockFace(Pen wall, float radius)
{
    // Scaling by the radius lets the dial and the hands below be given as shares of it.
    const Pen face = wall.Scaled({radius, radius, 1}).Dial(1, Gold).Dial(0.82f, White);
    face.Stroke({0, 0}, {0, 0.58f}, 0.16f, Ink);
    face.Stroke({0, 0}, {0.38f, -0.16f}, 0.16f, Ink);
}

void Star(Pen wall, float radius, Color color)
{
    constexpr int Corners = 10;
    std::vector<Vector2> outline{{0, 0}};
    // Even corners are tips and odd ones notches, starting from the top. The last corner repeats
    // the first to close the ring round the centre point.
    for (int corner = 0; corner <= Corners; ++corner) {
        const float angle = glm::radians(360 * float(corner) / Corners);
        outline.push_back(Vector2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? radius : radius * 0.48f));
    }
    wall.Shape(outline, color);
}

void Bulbs(Pen wall, float width, int count)
{
    for (int bulb = 0; bulb < count; ++bulb)
        wall.At(Spread(bulb, count, width / float(count)), 0).Rolled(45).Panel(0.34f, 0.34f, Lamplight);
}

void Door(Pen wall, Color color, Vector2 size)
{
    const Pen leaf = wall.At(0, size.y / 2)
                         .Panel(size.x + 2 * FrameWidth, size.y + 2 * FrameWidth, White)
                         .Panel(size.x, size.y, color);
    leaf.At(0, size.y * 0.2f).Panel(size.x * 0.6f, size.y * 0.35f, Glint);
    leaf.At(size.x * 0.3f, size.y * -0.12f).Panel(0.25f, 0.25f, Gold);
}

void Steps(Pen wall, float width, int count, Color color)
{
    constexpr float Rise = 0.35f;
    constexpr float Tread = 0.7f;
    for (int step = 0; step < count; ++step) {
        // Each step reaches back to the wall, under those above it. Three steps are 2.1, 1.4 and
        // 0.7 deep.
        const float depth = float(count - step) * Tread;
        wall.At(0, float(step) * Rise, -depth / 2).Box({width, Rise, depth}, color.Shaded(0.88f), color);
    }
}

void Balcony(Pen wall, float width, Color color)
{
    constexpr float Depth = 1.3f;
    const Pen rim = wall.At(0, 0, -Depth / 2).Box({width, 1, Depth}, color, White);
    rim.At(0, Pen::Layer, 0.12f).Floor(width - 0.5f, Depth - 0.25f, color.Shaded(0.6f));
}

void Awning(Pen wall, float width, Color color, Color stripes)
{
    constexpr float Reach = 1.7f;
    constexpr float Drop = 0.9f;
    constexpr float Hem = Drop + 0.35f;
    // The count is odd, so both outer stripes have the main colour: a width of 6 gives 7 stripes.
    const int count = int(width / 2) * 2 + 1;
    const float half = width / float(count) / 2;
    for (int stripe = 0; stripe < count; ++stripe) {
        const Pen cloth = wall.At(Spread(stripe, count, 2 * half), 0);
        const Color dye = stripe % 2 == 0 ? color : stripes;
        cloth.Polygon({{-half, -Drop, -Reach}, {-half, 0, 0}, {half, 0, 0}, {half, -Drop, -Reach}}, dye);
        cloth.At(0, 0, Pen::Layer - Reach)
            .Shape({{-half, -Hem}, {-half, -Drop}, {half, -Drop}, {half, -Hem}, {0, -Hem - 0.25f}}, dye);
    }
    // The two ends list their corners in opposite directions, so that each faces outwards.
    wall.At(width / 2, 0).Polygon({{0, -Drop, -Reach}, {0, 0, 0}, {0, -Drop, 0}}, color);
    wall.At(-width / 2, 0).Polygon({{0, -Drop, -Reach}, {0, -Drop, 0}, {0, 0, 0}}, color);
}

void Column(Pen pen, float height, Color color)
{
    constexpr float Cap = 0.4f;
    pen.Box({1.4f, Cap, 1.4f}, color)
        .Lathe({{0.58f, 0}, {0.48f, height - 2 * Cap}}, {color}, 6)
        .Box({1.3f, Cap, 1.3f}, color);
}

void Chimney(Pen pen, float height, Color color)
{
    pen.Box({1.3f, height, 1.3f}, color).Box({1.7f, 0.4f, 1.7f}, Cream).At(0, Pen::Layer).Floor(0.9f, 0.9f, Ink);
}

void AirConditioner(Pen pen)
{
    pen.Box({2, 1.1f, 2}, Pavement, White).At(0, Pen::Layer).Disc(0.75f, Slate, 8);
}

void Flag(Pen pen, float height, Color color)
{
    pen.Box({0.2f, height, 0.2f}, White).Turned(-30).Prism({{0, -1.3f}, {0, 0}, {2.1f, -0.65f}}, 0.1f, color);
}

void Crate(Pen pen, Color contents)
{
    pen.Box({1.6f, 0.9f, 1.3f}, Wood).Taper({1.4f, 1.1f}, {0.8f, 0.5f}, 0.4f, contents);
}

void PottedPlant(Pen pen, Color leaves)
{
    pen.Taper({0.7f, 0.7f}, {1, 1}, 0.8f, Terracotta).At(0, 0.6f).Blob(0.85f, leaves);
}

void PicketFence(Pen pen, float length, Color color)
{
    // The spacing is then stretched to fit: a length of 10 gives 9 pickets about 1.11 apart.
    const int count = std::max(2, int(length / 1.1f));
    pen.At(0, 0.7f, 0.15f).Box({length, 0.3f, 0.15f}, color.Shaded(0.9f));
    for (int picket = 0; picket < count; ++picket) {
        const Pen board = pen.At(Spread(picket, count, length / float(count)), 0);
        const std::vector<Vector2> outline{{-0.3f, 0}, {-0.3f, 1.4f}, {0, 1.8f}, {0.3f, 1.4f}, {0.3f, 0}};
        board.Shape(outline, color);
        // Drawn again from behind, so that the picket shows from both sides.
        board.Turned(180).Shape(outline, color);
    }
}

void RailFence(Pen pen, float length, Color color)
{
    const int spans = std::max(1, int(length / 6));
    pen.At(0, 0.9f).Box({length, 0.35f, 0.25f}, color);
    // One post more than there are spans puts a post at each end: a length of 13 has posts at
    // -6.5, 0 and 6.5.
    for (int post = 0; post <= spans; ++post)
        pen.At(Spread(post, spans + 1, length / float(spans)), 0).Box({0.5f, 1.6f, 0.5f}, color.Shaded(0.9f));
}

void Wheels(Pen pen, float track, float radius)
{
    for (const float turn : {-90.0f, 90.0f}) {
        // The hub sits one radius up, so that the wheel touches the ground, and the pitch lays the
        // upright cylinder on its side.
        const Pen hub = pen.At(0, radius).Turned(turn).At(0, 0, 0.3f - track / 2).Pitched(-90);
        hub.Cylinder(radius, 0.4f, Ink, 6).At(0, Pen::Layer).Disc(radius * 0.5f, Pavement, 4);
    }
}

} // namespace Zavrinto::Content::Kit

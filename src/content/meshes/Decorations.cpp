/*
 * Composes small scenes from Scenery parts and lists them as named models. Each scene function
 * offsets, turns or scales the one Pen it is given, and the result is a new pen, so parts can be
 * moved or reordered without disturbing one another. DecorationModels pairs the names with these
 * functions and with four that Scenery draws itself.
 */
#include "content/meshes/Models.h"
#include "content/meshes/Scenery.h"

namespace Zavrinto::Content {

using namespace Scenery;

namespace {

void Grove(Pen pen)
{
    RoundTree(pen.At(-2.6f, 0, 2.4f).Scaled(1.2f));
    PoplarTree(pen.At(3, 0, 3));
    RoundTree(pen.At(-1.4f, 0, -3.4f).Scaled(0.85f), Palette::Lime);
    Flowers(pen.At(3, 0, -2.4f));
}

void Pines(Pen pen)
{
    PineTree(pen.At(-2.4f, 0, 2.6f).Scaled(1.25f));
    PineTree(pen.At(2.8f, 0, 2));
    PineTree(pen.At(-2.4f, 0, -2.6f).Scaled(0.8f));
    Rocks(pen.At(2.4f, 0, -3));
}

void Orchard(Pen pen)
{
    BlossomTree(pen.At(-2.8f, 0, -1.8f));
    BlossomTree(pen.At(2.4f, 0, 2.8f).Turned(50).Scaled(1.1f));
    Bench(pen.At(2.4f, 0, -2.8f));
    Flowers(pen.At(-3, 0, 3.4f), Palette::Yellow);
}

void Palms(Pen pen)
{
    PalmTree(pen.At(-2.8f, 0, -1).Scaled(1.1f));
    PalmTree(pen.At(2.6f, 0, 2.6f).Turned(60).Scaled(0.85f));
    Rocks(pen.At(1.4f, 0, -2));
}

void Garden(Pen pen)
{
    // The paving is lifted by two layers so that it does not share a plane with ground at height
    // 0, where the two would flicker.
    pen.At(0, 2 * Pen::Layer).Disc(4.2f, Palette::Paving);
    Hedge(pen.At(0, 0, 4.8f), 9);
    Bench(pen.At(0, 0, 2.6f));
    StreetLamp(pen.At(-3.4f, 0, 2.8f));
    FlowerBed(pen.At(-2.6f, 0, -2.6f));
    FlowerBed(pen.At(3.8f, 0, -0.6f).Turned(90), Palette::Yellow);
}

void Market(Pen pen)
{
    pen.At(0, 2 * Pen::Layer).Disc(5.9f, Palette::Paving, 8);
    MarketStall(pen.At(-2.2f, 0, -2.4f), Palette::Red);
    MarketStall(pen.At(2.2f, 0, 2.8f), Palette::Blue);
    Person(pen.At(3.2f, 0, -0.6f), Palette::Green);
}

void Cottage(Pen pen)
{
    SmallHouse(pen.At(0, 0, 1), 0);
    FlowerBed(pen.At(1.8f, 0, -3.8f));
}

void Townhouse(Pen pen)
{
    // Variant 1 gives the tall house, with walls 7 high and a hip roof. The cottage's variant 0
    // gives walls of 4.2 and a gable.
    SmallHouse(pen.At(0, 0, 1), 1);
    Bush(pen.At(2.2f, 0, -3.8f));
}

void Beach(Pen pen)
{
    Parasol(pen.At(0, 0, 1.6f).Scaled(1.3f));
    DeckChair(pen.At(-2, 0, -0.6f));
    DeckChair(pen.At(2, 0, -0.6f), Palette::Yellow);
    pen.At(3.6f, 0.6f, -3.8f).Ball(0.6f, Palette::Pink, 6);
}

} // namespace

const std::vector<Model>& DecorationModels()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The windmill's extra field keeps the sails apart from the tower, so that they can
    // spin about WindmillHub.
    static const std::vector<Model> models{
        {"grove", Grove},         {"pines", Pines},
        {"orchard", Orchard},     {"palms", Palms},
        {"garden", Garden},       {"fountain", Fountain},
        {"pond", Pond},           {"playground", Playground},
        {"market", Market},       {"cottage", Cottage},
        {"townhouse", Townhouse}, {"windmill", Windmill, MovingPart{WindmillSails, Motion::Spin, WindmillHub}},
        {"beach", Beach},
    };
    return models;
}

} // namespace Zavrinto::Content

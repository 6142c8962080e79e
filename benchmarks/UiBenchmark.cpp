/*
 * Measures a canvas holding 1,000 cells, each with a panel and a label. It first times frames in
 * which nothing changes and counts their draw calls. Then it changes single labels to see how much
 * geometry is rebuilt and how many bytes are sent. The steps share one engine, canvas and draw
 * list, so their order matters.
 */
#include "benchmarks/Budget.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/drawing/CanvasRenderer.h"
#include "tests/engine/support/CanvasRig.h"

using namespace Engine;

namespace {

constexpr int Columns = 20;
constexpr int Rows = 50;
constexpr Vector2 CellSize{54, 38};

/// A screen full of cells, each a sliced panel with a label, in rows that have a group, a mask and a material.
std::vector<Text*> FillScreen(const Testing::CanvasRig& rig)
{
    const SpritePtr panel = Sprite::Painted("Panel", {32, 32}, nullptr, {.Border = Vector4(8)});
    std::vector<Text*> labels;
    for (int row = 0; row < Rows; ++row) {
        // Rows are centred around zero: row 0 lies at -25 * 38 = -950 and row 49 at 912. The width
        // of 1080 is exactly 20 columns of 54.
        SceneObject& line = rig.Add<RectMask>("Row", {0, (row - Rows / 2) * CellSize.y}, {1080, CellSize.y}).Object();
        line.AddComponent<CanvasGroup>();
        const MaterialPtr material = UiMaterials::Desaturation();
        for (int column = 0; column < Columns; ++column) {
            // The half shifts an even number of columns to the centre, with middles running from
            // -513 to 513.
            auto& cell = rig.Add<Image>("Cell", {(column - Columns / 2 + 0.5f) * CellSize.x, 0}, CellSize, &line);
            cell.SetSprite(panel);
            cell.SetType(ImageType::Sliced);
            cell.SetMaterial(material);
            Text& label = rig.Add<Text>("Label", {}, CellSize, &cell.Object());
            label.SetFontSize(24);
            // The text is the label's own index, since the size is read before the label is added.
            label.SetText(std::to_string(labels.size()));
            labels.push_back(&label);
        }
    }
    return labels;
}

} // namespace

KESTRO_BENCHMARK(UiCanvas)
{
    Testing::TestEngine engine;
    const Testing::CanvasRig rig;
    const std::vector<Text*> labels = FillScreen(rig);
    auto& renderer = Global<CanvasRenderer>();
    DrawList list;
    const auto frame = [&] {
        engine.Step();
        // Clearing first leaves only the latest frame in the list, which is what the draw call
        // figure counts later.
        list.Clear();
        renderer.Collect(nullptr, list);
    };

    // The first frame builds everything, so it is drawn before timing starts and the measured ones
    // find nothing changed.
    frame();
    Bench::AtMost("UI: a frame with 2,000 unchanged graphics", Bench::NanosecondsPerCall(frame) / 1e6, 0.5, "ms");
    Bench::AtMost("UI: draw calls for them", static_cast<double>(list.Entries().size()), 1, "calls");

    // The counter runs on, so the cost of the change is the difference from this value.
    const auto builds = renderer.GeometryBuilds();
    labels.front()->SetText("42");
    frame();
    Bench::AtMost("UI: graphics rebuilt when one label changes",
                  static_cast<double>(renderer.GeometryBuilds() - builds), 1, "");

    // A label that counts on keeps its number of letters, so the canvas's store keeps its size.
    Graphics::CaptureScreen();
    // Label 500 reads "500" until now, so both texts have three digits.
    labels.at(500)->SetText("501");
    engine.Step();
    Graphics::CaptureScreen();
    Bench::AtMost("UI: bytes sent when one label changes among them",
                  static_cast<double>(Graphics::Statistics().GeometryBytesSent), 2048, "bytes");
}

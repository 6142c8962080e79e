/*
 * Measures drawing a town of 289 towers, a ground and a moving cube at three levels of quality.
 * The town is built once, and every frame moves the cube and the camera before it draws. The
 * settings are switched off one after another and stay off, so each figure drops one more effect
 * than the last.
 */
#include "benchmarks/Budget.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace Engine;

// 30 frames a second leave about 33.3 ms for each.
constexpr double FrameBudgetMilliseconds = 1000.0 / 30;
constexpr int BlocksPerSide = 17;
constexpr float BlockSpacing = 12;

/// A stepped tower of about 170 triangles.
MeshPtr BuildTower()
{
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> triangles;
    for (int part = 0; part < 14; ++part) {
        const bool isLedge = part % 2 == 1;
        // The integer division narrows the tower by one after every four parts: walls are 7 wide
        // in parts 0 to 3 and 4 wide in part 12.
        const float side = (isLedge ? 7.6f : 7.0f) - static_cast<float>(part / 4);
        const Vector3 size(side, isLedge ? 0.25f : 1.2f, side);
        // With a cube of side one, walls 1.2 high sit at 0.6, 1.8 and so on and stack without
        // gaps, while the thin ledges between them cover the joints.
        const Vector3 center(0, 0.6f * static_cast<float>(part + 1), 0);
        // The cube's indices start at zero, so they are shifted by the vertices already present.
        // This must happen before this part's own vertices are added.
        for (const std::uint32_t index : Mesh::Cube()->Triangles())
            triangles.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
        // Taken by value, because the cube's mesh is shared and only the copy may be moved and
        // coloured.
        for (MeshVertex vertex : Mesh::Cube()->Vertices()) {
            vertex.Position = center + vertex.Position * size;
            vertex.Color = Color::Hex(isLedge ? 0xE8604C : 0xFFF1D6).Packed();
            vertices.push_back(vertex);
        }
    }
    return Mesh::Create("Tower", std::move(vertices), std::move(triangles));
}

/// A town as full as the drawing budget allows, under a panning camera, with one thing that always moves.
struct Town {
    Town()
    {
        Sun.Object().SetRotation(Light::DefaultRotation());
        View.orthographic = true;
        View.orthographicSize = 60;
        View.Object().SetRotation(Euler(35, -45, 0));

        auto& ground = *MeshRenderer::CreateCube().GetComponent<MeshRenderer>();
        ground.Object().SetPosition({0, -0.5f, 0});
        ground.Object().SetLocalScale({600, 1, 600});
        ground.shadowCastingMode = ShadowCastingMode::Off;
        ground.SharedMaterial()->SetColor("_Color", Color::Hex(0x8CCB5E));

        // All towers share this one mesh and one material.
        const MeshPtr tower = BuildTower();
        const MaterialPtr material = Material::Create("Standard");
        for (int block = 0; block < BlocksPerSide * BlocksPerSide; ++block) {
            // With 17 blocks a side, half is 8 in whole numbers, so cells run from -8 to 8 and the
            // town spans -96 to 96 around the origin.
            const Vector3 cell(block % BlocksPerSide - BlocksPerSide / 2, 0, block / BlocksPerSide - BlocksPerSide / 2);
            SceneObject::Create("Tower")
                .AddComponent<MeshRenderer>(tower, material)
                .Object()
                .SetPosition(cell * BlockSpacing);
        }
    }

    void DrawFrame()
    {
        // The sine swings between -10 and 10 and repeats after about 188 frames.
        const float sway = 10 * std::sin(static_cast<float>(++Frame) / 30);
        // Half a spacing is 6, which puts the cube midway between the tower rows at 0 and 12.
        Car.SetPosition({sway, 0.5f, BlockSpacing / 2});
        // The camera slides sideways with the sway and stays 200 behind along its view, so the
        // picture differs from frame to frame.
        View.Object().SetPosition(View.Object().Right() * sway - View.Object().Forward() * 200.0f);
        // Reading the picture back waits for the device, as showing it would.
        Graphics::CaptureScreen();
    }

    double MillisecondsPerFrame()
    {
        constexpr int FramesToSettle = 60;
        for (int frame = 0; frame < FramesToSettle; ++frame)
            DrawFrame();
        return Bench::NanosecondsPerCall([this] { DrawFrame(); }) / 1e6;
    }

    // These members are initialised before the constructor's body runs, which relies on the sun
    // and the camera being there.
    Light& Sun = SceneObject::Create("Sun").AddComponent<Light>();
    Camera& View = SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject& Car = MeshRenderer::CreateCube();
    // Never reset, so the motion carries on from one measurement into the next.
    int Frame = 0;
};

} // namespace

KESTRO_BENCHMARK(WorldDrawing)
{
    const Runtime runtime({.PersistentDataPath = std::filesystem::temp_directory_path()});
    Town town;
    Bench::AtMost("full town, smooth edges and shadows", town.MillisecondsPerFrame(), FrameBudgetMilliseconds, "ms");
    Graphics::Settings().AntiAliasing = false;
    Bench::AtMost("full town, shadows", town.MillisecondsPerFrame(), FrameBudgetMilliseconds, "ms");
    // Antialiasing is still off from the step before, so this last figure has neither effect.
    town.Sun.shadows = LightShadows::None;
    Bench::AtMost("full town, plain", town.MillisecondsPerFrame(), FrameBudgetMilliseconds, "ms");
}

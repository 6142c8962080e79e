#include "engine/render/ShadowMap.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/VertexBuffer.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>
#include <boost/container_hash/hash.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

constexpr int Resolutions[] = {512, 1024, 1536, 2048};
/// How much wider than needed a new map is, and how much wider it may become as the camera zooms in.
constexpr float Margin = 1.2f;
constexpr float MaxMargin = 1.6f;
/// How far towards the sun casters are looked for.
constexpr float CasterReach = 150;
/// Keeps the map sharp for a camera that looks to the horizon.
constexpr float MaxDepthOfView = 500;
/// A caster settles once drawing it over and over has cost about as much as redrawing the kept layer would when it
/// moves again. So a house settles within a few frames, and a car that waits at a crossing does not.
constexpr int TrianglesToSettle = 8000;

std::size_t HashOf(std::span<const Matrix4x4> matrices)
{
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(matrices.data()), matrices.size_bytes()});
}

std::size_t SignatureOf(const DrawCall& call)
{
    // Instances with a version are told apart by it, without reading them.
    std::size_t signature = call.InstancesVersion != 0
                                ? std::hash<std::uint64_t>()(call.InstancesVersion)
                                : HashOf(call.Instances.empty() ? std::span(&call.Transform, 1) : call.Instances);
    boost::hash_combine(signature, call.Geometry->Version());
    boost::hash_combine(signature, call.FirstIndex);
    return signature;
}

int TrianglesOf(const DrawCall& call)
{
    // A call has a cost of its own, about that of this many triangles.
    constexpr int Overhead = 30;
    return Overhead + call.IndexCount / 3 * std::max(static_cast<int>(call.Instances.size()), 1);
}

/// The box, in the sun's space, around the part of the view that lies at the receivers' heights.
Bounds ViewBetweenHeights(const Camera& camera, Quaternion worldToSun, float low, float high)
{
    std::optional<Bounds> box;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
        const Ray ray = camera.ViewportPointToRay(corner);
        const float descent = std::max(-ray.Direction.y, 1e-3f);
        const float start = ray.Direction.y < 0 ? std::max((ray.Origin.y - high) / descent, 0.0f) : 0;
        const float end = Clamp((ray.Origin.y - low) / descent, start, start + MaxDepthOfView);
        for (const float distance : {start, end}) {
            const Vector3 point = worldToSun * ray.GetPoint(std::min(distance, camera.farClipPlane));
            box = box.value_or(Bounds{point, Vector3(0)});
            box->Encapsulate(point);
        }
    }
    return *box;
}

Bounds Overlap(const Bounds& a, const Bounds& b)
{
    const Vector3 min = glm::max(a.Min(), b.Min());
    // Never flat, so that there is a projection for it.
    return Bounds::FromMinMax(min, glm::max(glm::min(a.Max(), b.Max()), min + 1.0f));
}

} // namespace

void ShadowMap::Layer::Bind(int resolution)
{
    if (!Framebuffer) {
        Depth = Gl::Object(Gl::Object::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, Depth.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        Framebuffer = Gl::Object(Gl::Object::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Depth.Name(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Name());
}

void ShadowMap::Fit(const Camera& camera, const Light& sun, const Bounds& receivers)
{
    const int resolution = Resolutions[Clamp(static_cast<int>(sun.shadowResolution), 0, 3)];
    if (std::exchange(_resolution, resolution) != resolution) {
        _settled = {};
        _combined = {};
        _volume = {};
    }

    // Lining the map up with the view wastes the least of it.
    const Quaternion rotation = LookRotation(sun.Object().Forward(), glm::cross(camera.Object().Right(), Axis::Up));
    const Quaternion worldToSun = glm::conjugate(rotation);
    const Bounds needed = Overlap(ViewBetweenHeights(camera, worldToSun, receivers.Min().y, receivers.Max().y),
                                  receivers.Transformed(glm::mat4_cast(worldToSun)));
    const bool sameRotation = std::abs(glm::dot(rotation, _rotation)) > 1 - 1e-6f;
    const bool sharpEnough = _volume.Size.x <= needed.Size.x * MaxMargin && _volume.Size.y <= needed.Size.y * MaxMargin;
    if (sameRotation && sharpEnough && _volume.Contains(needed.Min()) && _volume.Contains(needed.Max()))
        return;

    // While the camera only pans, the texels keep their size and their grid, so that shadow edges stand still.
    const bool largeEnough = glm::all(glm::greaterThan(_volume.Size, needed.Size * (1 + Margin) / 2.0f));
    if (!sharpEnough || !largeEnough)
        _volume.Size = needed.Size * Margin;
    const Vector3 texel = _volume.Size / static_cast<float>(_resolution);
    _volume.Center = glm::round(needed.Center / texel) * texel;
    _rotation = rotation;
    _settledIsValid = false;
}

Matrix4x4 ShadowMap::WorldToClip() const
{
    const Vector3 min = _volume.Min();
    const Vector3 max = _volume.Max();
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z - CasterReach, max.z) *
           glm::mat4_cast(glm::conjugate(_rotation));
}

void ShadowMap::Update(const std::vector<ShadowCaster>& casters, DrawStatistics& statistics)
{
    if (!_material)
        _material = Material::Create("ShadowCaster");

    // The casters by signature, walked beside last picture's ages, which are sorted too.
    _bySignature.clear();
    for (std::size_t index = 0; index < casters.size(); ++index)
        _bySignature.emplace_back(SignatureOf(casters[index].Call), index);
    std::ranges::sort(_bySignature);
    _signatures.resize(casters.size());
    _casterAges.resize(casters.size());
    _nextAges.clear();
    auto before = _ages.begin();
    for (const auto& [signature, index] : _bySignature) {
        if (_nextAges.empty() || _nextAges.back().first != signature) {
            before = std::ranges::lower_bound(before, _ages.end(), signature, {}, &std::pair<Signature, int>::first);
            const bool seen = before != _ages.end() && before->first == signature;
            _nextAges.emplace_back(signature, seen ? std::min(before->second + 1, TrianglesToSettle) : 0);
        }
        _signatures[index] = signature;
        _casterAges[index] = _nextAges.back().second;
    }
    std::swap(_ages, _nextAges);

    const bool allStillThere = std::ranges::includes(_ages, _settledCasters, {}, &std::pair<Signature, int>::first);
    const bool redraw = !_settledIsValid || !_settled.Framebuffer || !allStillThere;
    if (redraw)
        _settledCasters.clear();

    const Frustum covered = Frustum::FromMatrix(WorldToClip());
    _settling.Clear();
    _moving.Clear();
    for (std::size_t index = 0; index < casters.size(); ++index) {
        const auto settled = std::ranges::lower_bound(_settledCasters, _signatures[index]);
        if ((settled != _settledCasters.end() && *settled == _signatures[index]) ||
            !covered.Intersects(casters[index].WorldBounds))
            continue;
        DrawCall call = casters[index].Call;
        call.Surface = _material.get();
        call.ReceiveShadows = false;
        const bool settles = std::int64_t{_casterAges[index]} * TrianglesOf(call) >= TrianglesToSettle;
        (settles ? _settling : _moving).Add(call);
        if (settles)
            _settledCasters.insert(settled, _signatures[index]);
    }

    // A kept layer that gains nothing is left alone.
    if (redraw || !_settling.Entries().empty()) {
        _settled.Bind(_resolution);
        if (redraw)
            glClear(GL_DEPTH_BUFFER_BIT);
        Draw(_settling, statistics);
    }
    _settledIsValid = true;

    _hasMovingCasters = !_moving.Entries().empty();
    if (_hasMovingCasters) {
        CopySettledLayer();
        Draw(_moving, statistics);
    }
}

void ShadowMap::CopySettledLayer()
{
    _combined.Bind(_resolution);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _settled.Framebuffer.Name());
    glBlitFramebuffer(0, 0, _resolution, _resolution, 0, 0, _resolution, _resolution, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void ShadowMap::Draw(const DrawList& list, DrawStatistics& statistics) const
{
    const Gl::PassView view{.ViewProjection = WorldToClip(), .TargetSize = Vector2(_resolution)};
    Gl::Painter painter(view);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    for (const DrawList::Entry& entry : list.Entries())
        painter.Draw(entry.Call);
    glDisable(GL_POLYGON_OFFSET_FILL);
    statistics.ShadowDrawCalls += painter.DrawCalls();
    statistics.ShadowTriangles += painter.Triangles();
    statistics.GeometryBytesSent += painter.GeometryBytesSent();
}

void ShadowMap::ApplyTo(Gl::PassView& view) const
{
    view.ShadowTexture = (_hasMovingCasters ? _combined : _settled).Depth.Name();
    view.WorldToShadow = Trs(Vector3(0.5f), NoRotation, Vector3(0.5f)) * WorldToClip();
    view.ShadowTexel = Vector2(1, std::max(_volume.Size.x, _volume.Size.y)) / static_cast<float>(_resolution);
}

} // namespace Engine

/*
 * Tints each vertex by a colour sampled at its place along one axis of the mesh's own extent.
 * Subclasses only turn a fraction from 0 to 1 into a colour.
 */
#include "game/ui/effects/UiGradients.h"

#include "engine/math/Numbers.h"
#include "game/ui/effects/MeshExtent.h"

namespace Zavrinto::Game {

using namespace Engine;

void UiGradientBase::ModifyMesh(VertexHelper& mesh)
{
    if (mesh.VertexCount() < 2)
        return;
    const int axis = direction == EDirection::Horizontal ? 0 : 1;
    const MeshExtent extent = MeshExtent::Of(mesh, &UiVertex::Position);
    for (UiVertex& vertex : mesh.Vertices())
        vertex.Color = vertex.Color * GetColor(extent.FractionOf(vertex.Position)[axis]);
}

Color UiGradientSimple::GetColor(float fraction) const
{
    return Lerp(colorB, colorA, fraction);
}

void UiGradient::SetGradient(Engine::Gradient gradient)
{
    _gradient = std::move(gradient);
    NotifyDirty();
}

void UiGradientSwitchable::SetGradientIdx(int index)
{
    // `at` throws before anything has changed. The base setter is named outright, since the
    // override would reset the index to Invalid.
    UiGradient::SetGradient(gradients.at(index));
    _gradientIdx = index;
}

void UiGradientSwitchable::SetGradient(Engine::Gradient gradient)
{
    UiGradient::SetGradient(std::move(gradient));
    _gradientIdx = Invalid;
}

} // namespace Zavrinto::Game

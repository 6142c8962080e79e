/*
 * Moves an element past the camera's corner and checks how the number of visible corners decides
 * visibility. Partial visibility needs at least two corners, full visibility all four.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/support/TestEngine.h"
#include "zavcore/automation/RendererExtensionMethods.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Core::RendererExtensionMethods;
using AutomationVisibilityTest = EngineTest;

TEST_F(AutomationVisibilityTest, OneCornerIsNotEvenPartlyVisible)
{
    const Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    RectTransform& element = RectTransform::Of(SceneObject::Create("Element"));
    const std::pair<Vector2, int> cases[] = {{{0, 0}, 1}, {{100, 0}, 2}, {{100, 100}, 4}};
    for (const auto& [centre, corners] : cases) {
        element.SetAnchoredPosition(centre);
        EXPECT_EQ(GetNumberVisibleVertices(element, camera), corners);
        EXPECT_EQ(IsVisible(element, camera, true), corners > 1);
        EXPECT_EQ(IsVisible(element, camera, false), corners == 4);
    }
    // The element still has four visible corners from the last case, so this overload's false
    // answer does not come from counting corners.
    EXPECT_FALSE(IsVisible(element.Object(), camera));
}

} // namespace

} // namespace Testing

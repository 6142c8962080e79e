/*
 * Gives control and layout tests a bare canvas, a simulated hand and helpers that place boxes and
 * compare screen rectangles. Without a scaler on the canvas, the numbers passed to Box are also
 * the pixels that OnScreen reports and the hand touches.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/support/TestEngine.h"
#include "tests/engine/support/TestInput.h"

#include <gmock/gmock.h>

namespace Testing {

/// An overlay canvas on which one unit is one pixel.
class ControlFixture : public EngineTest {
protected:
    ControlFixture() { canvas.AddComponent<Engine::Canvas>(); }

    /// A child that pointers hit, placed from its parent's lower left corner.
    static Engine::SceneObject& Box(Engine::SceneObject& parent, Engine::Rect area = {0, 0, 100, 100})
    {
        Engine::SceneObject& box = parent.CreateChild("Box");
        Engine::RectTransform& rect = box.AddComponent<Engine::HitArea>().GetRectTransform();
        // Offsets are measured from the anchors, so both anchors go to the corner before the area
        // is applied.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetOffsets(area.Min(), area.Max());
        return box;
    }

    static Engine::Rect OnScreen(Engine::SceneObject& object) { return Engine::RectTransform::Of(object).ScreenRect(); }

    Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
    TestInput hand{*this};
};

// Matches the four fields of a rectangle in declaration order, each within 0.05 pixels.
inline testing::Matcher<Engine::Rect> IsRect(float x, float y, float width, float height)
{
    const auto near = [](float value) { return testing::FloatNear(value, 0.05f); };
    return testing::FieldsAre(near(x), near(y), near(width), near(height));
}

} // namespace Testing

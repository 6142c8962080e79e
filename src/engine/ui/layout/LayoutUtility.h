#pragma once

namespace Engine {

class SceneObject;

/// How much room an object wants along one axis.
struct LayoutSizes {
    float Min = 0;
    /// Never below Min.
    float Preferred = 0;
    /// Its share of the room that is left over.
    float Flexible = 0;
};

namespace LayoutUtility {

/// The joint opinion of the object's enabled layout elements; zero where they have none.
LayoutSizes GetSizes(const SceneObject& object, int axis);
bool IgnoresLayout(const SceneObject& object);

} // namespace LayoutUtility

} // namespace Engine

/*
 * Merges the answers of an object's enabled layout elements into one set of sizes. Minimum,
 * preferred and flexible size are polled separately, so one element may decide the minimum while
 * another decides the preferred size.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"

#include <limits>

namespace Engine {

namespace {

/// The largest answer among those of the highest priority.
float Poll(const std::vector<ILayoutElement*>& elements, float (ILayoutElement::*question)(int) const, int axis)
{
    float result = 0;
    int topPriority = std::numeric_limits<int>::min();
    for (const ILayoutElement* element : elements) {
        const int priority = element->LayoutPriority();
        if (priority < topPriority)
            continue;
        const float answer = (element->*question)(axis);
        // This check has to come before topPriority is raised, or an element without an opinion
        // would shut out those of lower priority.
        if (answer < 0)
            continue;
        // Answers of 80 and 30 at priority 0 give 80. A later 50 at priority 1 replaces that,
        // although it is smaller.
        result = priority > topPriority ? answer : std::max(result, answer);
        topPriority = priority;
    }
    return result;
}

} // namespace

LayoutSizes LayoutUtility::GetSizes(const SceneObject& object, int axis)
{
    auto elements = object.GetComponents<ILayoutElement>();
    std::erase_if(elements, [](ILayoutElement* element) { return !dynamic_cast<Component&>(*element).IsEnabled(); });

    const float min = Poll(elements, &ILayoutElement::MinSize, axis);
    return {.Min = min,
            .Preferred = std::max(min, Poll(elements, &ILayoutElement::PreferredSize, axis)),
            .Flexible = Poll(elements, &ILayoutElement::FlexibleSize, axis)};
}

bool LayoutUtility::IgnoresLayout(const SceneObject& object)
{
    const auto* element = object.GetComponent<LayoutElement>();
    return element && element->IsEnabled() && element->IgnoreLayout();
}

} // namespace Engine

/*
 * Turns dirty rectangles into a list of layout roots and rebuilds each of them. A rebuild measures
 * from the innermost groups outwards, then arranges from the root inwards, and finishes the width
 * before it starts on the height. Flush runs in the Layout phase or on demand through the Force
 * functions.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <unordered_set>

namespace Engine {

namespace {

// A rebuild resizes rectangles, which marks them again. Layouts that fight each other carry on in the next frame.
constexpr int MaxPassesPerFlush = 8;

LayoutGroup* ActiveGroup(const SceneObject* object)
{
    LayoutGroup* group = object ? object->GetComponent<LayoutGroup>() : nullptr;
    return group && group->IsActiveAndEnabled() ? group : nullptr;
}

void Measure(const SceneObject& object, int axis)
{
    LayoutGroup* group = ActiveGroup(&object);
    if (!group)
        return;
    // Children go first, because a group may add up the sizes that nested groups have just stored.
    for (int index = 0; index < object.ChildCount(); ++index)
        Measure(object.Child(index), axis);
    group->Measure(axis);
}

void Arrange(const SceneObject& object, int axis)
{
    // Fitters come first, since a group shares out the size that they decide.
    LayoutGroup* group = ActiveGroup(&object);
    for (LayoutController* controller : object.GetComponents<LayoutController>()) {
        if (controller != group && controller->IsActiveAndEnabled())
            controller->SetLayout(axis);
    }
    // Below an object without an active group nothing is arranged from here. Layouts further down
    // are roots of their own and run when they are marked themselves.
    if (!group)
        return;
    group->SetLayout(axis);
    for (const SceneObject* child : object.Children())
        Arrange(*child, axis);
}

void Rebuild(const SceneObject& root)
{
    // A flexible grid counts its columns from the width set in the first round, and its height in
    // the second round depends on that count.
    for (int axis = 0; axis < 2; ++axis) {
        Measure(root, axis);
        Arrange(root, axis);
    }
}

/// The outermost object whose layout a change of `object` can affect.
SceneObject& LayoutRoot(SceneObject& object)
{
    // If group A holds group B and B holds C, a change of C climbs to A. An ignored child stops
    // the climb and is its own root.
    const bool isArranged = ActiveGroup(object.Parent()) && !LayoutUtility::IgnoresLayout(object);
    return isArranged ? LayoutRoot(*object.Parent()) : object;
}

int Depth(const SceneObject& object)
{
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

/// Outer ones first, because they decide how much room the inner ones have.
std::vector<SceneObject*> TakeDirtyRoots(LayoutQueue& queue)
{
    std::vector<SceneObject*> roots;
    std::unordered_set<const SceneObject*> seen;
    for (const Handle<RectTransform>& rect : queue.Take()) {
        if (!rect)
            continue;
        SceneObject& root = LayoutRoot(rect->Object());
        // Several dirty rectangles can share a root, which needs only one rebuild per pass.
        if (root.IsActiveInHierarchy() && root.GetComponent<LayoutController>() && seen.insert(&root).second)
            roots.push_back(&root);
    }
    std::ranges::stable_sort(roots, {}, [](const SceneObject* root) { return Depth(*root); });
    return roots;
}

} // namespace

LayoutRebuilder::LayoutRebuilder()
{
    Runtime::Current().On(FramePhase::Layout).Add(this, &LayoutRebuilder::Flush);
}

void LayoutRebuilder::EnsureRunning()
{
    // The constructor subscribes Flush, so asking for the global is enough.
    Global<LayoutRebuilder>();
}

void LayoutRebuilder::ForceUpdateLayouts()
{
    Global<LayoutRebuilder>().Flush();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    rect.MarkLayoutDirty();
    ForceUpdateLayouts();
}

void LayoutRebuilder::Flush()
{
    // A layout that forces an update while it is being rebuilt returns here, and what it marked is
    // left to the outer loop.
    if (_flushing)
        return;
    _flushing = true;
    auto& queue = Global<LayoutQueue>();
    for (int pass = 0; pass < MaxPassesPerFlush && !queue.IsEmpty(); ++pass) {
        // Each root is guarded separately, so one that throws neither stops the others nor leaves
        // _flushing set.
        for (SceneObject* root : TakeDirtyRoots(queue))
            RunGuarded([&] { Rebuild(*root); }, root);
    }
    _flushing = false;
}

} // namespace Engine

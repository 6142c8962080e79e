/*
 * Flattens the hierarchy below the root canvases into sheets of graphics, each holding indices
 * into shared lists of groups and masks. Add, Remove and Invalidate only set flags; the walk
 * itself waits for the next Refresh, and the list of roots for the next FitToScreen, which runs in
 * two phases of the frame. Refresh then resolves alpha, clips and cameras and sorts the sheets.
 * GroupOf and ClipOf read what the last Refresh resolved, so they are meant to be called after it,
 * with items from its sheets.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

template <class T>
T* Running(const SceneObject& object)
{
    T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// Camera and distance come from the root canvas, so nested sheets share those of their root.
// Without a camera a world space canvas is hidden, while any other is still shown, as an overlay.
void ResolveView(CanvasTree::Sheet& sheet)
{
    const Canvas& root = sheet.Source->RootCanvas();
    const bool inWorld = root.GetRenderMode() == RenderMode::WorldSpace;
    sheet.View = root.EventCamera();
    sheet.Shown = !inWorld;
    if (!sheet.View)
        return;
    sheet.Distance = sheet.View->WorldToViewportPoint(root.Object().Position()).z;
    sheet.Shown = !inWorld || sheet.View->SeesLayer(root.Object().Layer());
}

auto DrawOrder(const CanvasTree::Sheet* sheet)
{
    // Compared from left to right: sheets with a camera come before overlays, which thus end up in
    // front. Then follow camera depth and sorting order, and last the negated distance, so that a
    // sheet at 10 is drawn before one at 5.
    const Camera* view = sheet->View;
    return std::tuple(!view, view ? view->depth : 0, sheet->Source->SortingOrder(), view ? -sheet->Distance : 0);
}

} // namespace

CanvasTree::CanvasTree()
{
    // Early for a resized window, and late for a camera that has moved.
    Runtime::Current().On(FramePhase::Input).Add(this, &CanvasTree::FitToScreen);
    Runtime::Current().On(FramePhase::Canvas).Add(this, &CanvasTree::FitToScreen);
}

void CanvasTree::Invalidate()
{
    // Without a tree there is nothing to mark, since a new one starts with both flags set.
    if (auto* tree = TryGlobal<CanvasTree>())
        tree->_stale = tree->_rootsStale = true;
}

void CanvasTree::Add(Canvas& canvas)
{
    _canvases.push_back(&canvas);
    _stale = _rootsStale = true;
}

void CanvasTree::Remove(Canvas& canvas)
{
    std::erase(_canvases, &canvas);
    // Also taken out of the roots at once, because FitToScreen may run through them before they
    // are next filtered.
    std::erase(_roots, &canvas);
    _stale = _rootsStale = true;
}

std::vector<const CanvasTree::Sheet*> CanvasTree::Refresh()
{
    if (std::exchange(_stale, false))
        Rebuild();
    // Done on every call, not just after a rebuild: a group's alpha or a rectangle can change
    // without the hierarchy being invalidated.
    ResolveGroups();
    ResolveMasks();

    std::vector<const Sheet*> shown;
    for (Sheet& sheet : _sheets) {
        if (sheet.Items.empty())
            continue;
        ResolveView(sheet);
        if (sheet.Shown)
            shown.push_back(&sheet);
    }
    // Stable, so that sheets with equal keys keep the order in which the walk met them.
    std::ranges::stable_sort(shown, {}, DrawOrder);
    return shown;
}

std::optional<Rect> CanvasTree::ClipOf(const Item& item) const
{
    return item.Mask == None ? std::nullopt : std::optional(_masks[item.Mask].Clip);
}

void CanvasTree::FitToScreen()
{
    // Only root canvases are fitted, and finding one walks up to the top of its tree.
    if (std::exchange(_rootsStale, false)) {
        _roots.clear();
        std::ranges::copy_if(_canvases, std::back_inserter(_roots), &Canvas::IsRootCanvas);
    }
    // By index, since whoever hears of a new size may switch canvases on or off.
    for (std::size_t i = 0; i < _roots.size(); ++i)
        _roots[i]->FitToScreen();
}

void CanvasTree::Rebuild()
{
    _sheets.clear();
    _groups.clear();
    _masks.clear();
    for (const Canvas* canvas : _canvases) {
        // Nested canvases are reached by the walk from their root; starting at them too would list
        // their graphics twice.
        if (canvas->IsRootCanvas())
            Collect(canvas->Object(), None, {});
    }
}

void CanvasTree::Collect(const SceneObject& object, int sheet, Item inherited)
{
    if (!object.IsActiveInHierarchy())
        return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        // A canvas that is switched off hides its whole branch, nested canvases included.
        if (!canvas->IsActiveAndEnabled())
            return;
        if (sheet == None || canvas->OverrideSorting()) {
            sheet = static_cast<int>(_sheets.size());
            _sheets.push_back({.Source = canvas});
            // A new sheet escapes the masks around it, but it stays in its surrounding groups and
            // still fades with them.
            inherited.Mask = None;
        }
    }
    if (const auto* group = Running<CanvasGroup>(object)) {
        // A parent is stored before its children, and the index refers back to it. ResolveGroups
        // and ResolveMasks rely on this order to finish in a single forward pass.
        _groups.push_back({group, inherited.Group});
        inherited.Group = static_cast<int>(_groups.size()) - 1;
    }
    if (Running<RectMask>(object)) {
        _masks.push_back({object.GetComponent<RectTransform>(), inherited.Mask});
        inherited.Mask = static_cast<int>(_masks.size()) - 1;
    }
    // Added before the children are visited, so that an object lies behind what is below it, and
    // later siblings lie in front of earlier ones.
    if (auto* graphic = Running<Graphic>(object))
        _sheets[sheet].Items.push_back({graphic, inherited.Group, inherited.Mask});

    for (int index = 0; index < object.ChildCount(); ++index)
        Collect(object.Child(index), sheet, inherited);
}

void CanvasTree::ResolveGroups()
{
    for (GroupNode& node : _groups) {
        // Ignoring the parents starts again from full alpha and open to pointers. Otherwise a
        // group at 0.5 inside another at 0.5 comes to 0.25.
        const bool outermost = node.Parent == None || node.Group->IgnoreParentGroups();
        const GroupState outer = outermost ? GroupState{} : _groups[node.Parent].State;
        node.State = {outer.Alpha * node.Group->Alpha(), outer.BlocksRaycasts && node.Group->CatchesPointers()};
    }
}

void CanvasTree::ResolveMasks()
{
    for (MaskNode& node : _masks) {
        const Rect own = node.Area->ScreenRect();
        node.Clip = node.Parent == None ? own : own.Intersection(_masks[node.Parent].Clip);
    }
}

} // namespace Engine

#pragma once

#include "engine/core/Owner.h"
#include "engine/math/Geometry.h"

#include <vector>

namespace Engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;

/// The enabled canvases flattened into lists of graphics, for drawing and for hits. A Global. The hierarchy is walked
/// only after it has changed; what this hands out is valid until the next change.
class CanvasTree final : public Owner {
public:
    static constexpr int None = -1;

    struct Item {
        Graphic* Target = nullptr;
        /// Indices of the innermost group and mask.
        int Group = None;
        int Mask = None;
    };

    /// What is sorted as one: a root canvas, or a nested one that overrides the sorting.
    struct Sheet {
        Canvas* Source = nullptr;
        /// Null for an overlay.
        Camera* View = nullptr;
        /// In front of its camera.
        float Distance = 0;
        bool Shown = false;
        /// From back to front.
        std::vector<Item> Items;
    };

    /// A group together with those around it.
    struct GroupState {
        float Alpha = 1;
        bool BlocksRaycasts = true;
    };

    CanvasTree();

    /// Called when a canvas, graphic, group or mask has come, gone or moved in the hierarchy.
    static void Invalidate();
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Brings everything up to date, and gives the sheets that are shown, from back to front.
    std::vector<const Sheet*> Refresh();
    GroupState GroupOf(const Item& item) const { return item.Group == None ? GroupState{} : _groups[item.Group].State; }
    /// In screen pixels; nothing when no mask applies.
    std::optional<Rect> ClipOf(const Item& item) const;

private:
    struct GroupNode {
        const CanvasGroup* Group;
        int Parent;
        GroupState State;
    };

    struct MaskNode {
        const RectTransform* Area;
        int Parent;
        Rect Clip;
    };

    void FitToScreen();
    void Rebuild();
    void Collect(const SceneObject& object, int sheet, Item inherited);
    void ResolveGroups();
    void ResolveMasks();

    std::vector<Canvas*> _canvases;
    std::vector<Canvas*> _roots;
    std::vector<Sheet> _sheets;
    std::vector<GroupNode> _groups;
    std::vector<MaskNode> _masks;
    bool _stale = true;
    bool _rootsStale = true;
};

} // namespace Engine

#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/TestEngine.h"

namespace Testing {

/// An overlay canvas of 1080 by 1920 units, so two to a pixel on the default screen. It needs a running engine.
class CanvasRig {
public:
    CanvasRig() : _canvas(&Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>())
    {
        Root().AddComponent<Engine::CanvasScaler>().ScaleWithScreenSize({1080, 1920});
    }

    Engine::Canvas& GetCanvas() const { return *_canvas; }
    Engine::SceneObject& Root() const { return _canvas->Object(); }

    /// A new object with a T, placed from the centre of its parent.
    template <class T>
    T& Add(std::string name, Engine::Vector2 position = {}, Engine::Vector2 size = {100, 100},
           Engine::SceneObject* parent = nullptr) const
    {
        auto& rect = Engine::RectTransform::Of((parent ? *parent : Root()).CreateChild(std::move(name)));
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect.Object().AddComponent<T>();
    }

private:
    Engine::Handle<Engine::Canvas> _canvas;
};

} // namespace Testing

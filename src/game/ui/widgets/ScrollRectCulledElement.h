#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Engine {
class ScrollView;
}

namespace Zavrinto::Game {

/// For a component on the same object as a ScrollRectCulledElement.
class IScrollRectCullNotificationReceiver {
public:
    virtual ~IScrollRectCullNotificationReceiver() = default;
    virtual void CullStatusChanged(bool isVisible) = 0;
};

/// Switches off the children of a list entry while it is scrolled out of sight, and all of them on again afterwards.
/// So give the entry a fixed size, and a single child that holds its content.
class ScrollRectCulledElement final : public Engine::Component {
public:
    bool ActiveState() const { return _activeState; }

protected:
    void OnEnable() override { StartCoroutine(FindListAfterLayout()); }
    void OnDisable() override;

private:
    Engine::Routine FindListAfterLayout();
    void CheckVisibilityStatusOnScrollRect();
    void SetChildrenActive(bool active);

    Engine::Handle<Engine::ScrollView> _scrollRectParent;
    bool _activeState = true;
};

} // namespace Zavrinto::Game

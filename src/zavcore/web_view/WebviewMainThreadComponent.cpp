#include "zavcore/web_view/WebviewMainThreadComponent.h"

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Core {

void WebviewMainThreadComponent::SetAction(Engine::Callback<> action)
{
    _pendingActions.push_back(std::move(action));
    Object().SetActive(true);
}

void WebviewMainThreadComponent::Update()
{
    if (!_pendingActions.empty()) {
        const Engine::Callback<> action = std::move(_pendingActions.front());
        _pendingActions.pop_front();
        action();
    }
    if (_pendingActions.empty())
        Object().SetActive(false);
}

} // namespace Zavrinto::Core

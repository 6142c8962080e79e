#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "game/features/ads/AdsMessages.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Modules {
class ITickProvider;
}

namespace Zavrinto::Game {

struct BuffVO;

/// One of the three looks of a tab in the bottom bar.
class BottomMenuBaseItemStateView : public Engine::Component {
public:
    virtual void SetActive(bool active);
};

/// A look of the ads tab that shows the time left of the ad boost, or else the tab's title.
/// From its first showing on it keeps itself up to date, shown or not.
class BottomAdItemStateView : public BottomMenuBaseItemStateView {
public:
    Engine::Handle<Engine::Text> textComponent;

    void SetActive(bool active) override;

protected:
    /// `activeAdBuff` is null while there is no boost.
    virtual void UpdateAdState(const BuffVO* activeAdBuff, Engine::DateTime now);

private:
    void Start() override;
    void OnDestroy() override;
    void OnAdClosed(const AdsMessages::AdClosedMessage& message);
    void UpdateView();

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<Modules::ITickProvider> _tickProvider;
};

/// The ads tab's usable look: the time left of the boost, or a mark that invites the player to start one.
class BottomAdItemActiveStateView final : public BottomAdItemStateView {
public:
    Engine::Handle<Engine::SceneObject> exclamation;

private:
    void UpdateAdState(const BuffVO* activeAdBuff, Engine::DateTime now) override;
};

} // namespace Zavrinto::Game
